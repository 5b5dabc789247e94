// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace oathmark::ui {

// A tab's place holder that builds its page the first time the page is shown or asked for,
// so that pages with nothing to do at start cost start-up nothing.
class TDeferredPage : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    explicit TDeferredPage(Factory factory, QWidget *parent = nullptr);

    // The page, built now if it was not yet.
    QWidget *EnsureBuilt();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Factory factory_;
    QWidget *page_ = nullptr;
};

} // namespace oathmark::ui
