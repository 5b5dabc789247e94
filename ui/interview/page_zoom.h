// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QObject>

#include <utility>

class QTextBrowser;
class QWidget;

namespace oathmark {
class TViewZoom;
}

namespace oathmark::ui {

// Zooms the texts and views of a page together, with the keys a view zooms by (Ctrl+plus,
// Ctrl+minus, Ctrl+0, and Ctrl+wheel over a view), wherever the focus is on the page. The step
// holds while the page lives.
class TPageZoom final : public QObject {
    Q_OBJECT
public:
    TPageZoom(QWidget *page, const QList<QWidget *> &texts, const QList<QTextBrowser *> &views);

    int Step() const { return step_; }
    void Zoom(int direction);

private:
    int step_ = 0;
    QList<std::pair<QWidget *, QFont>> texts_; // with the font each was given
    QList<TViewZoom *> views_;
};

} // namespace oathmark::ui
