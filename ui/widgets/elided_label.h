// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace oathmark::ui {

// A label of one line that shows as much of its text as its width holds, ending in "…" where it
// cuts, and never widens its row; a screen reader hears the whole text (its accessible name,
// which the owner may word otherwise).
class TElidedLabel final : public QLabel {
public:
    explicit TElidedLabel(QWidget *parent);

    void SetFullText(const QString &text);
    QString FullText() const { return full_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Elide();

    QString full_;
};

} // namespace oathmark::ui
