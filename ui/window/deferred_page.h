// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"

#include <QWidget>

#include <functional>

namespace oathmark::ui {

// A tab's place holder that builds its page the first time the page is shown or asked for,
// so that pages with nothing to do at start cost start-up nothing.
class TDeferredPage : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    // What fails while the page is built goes to reportError.
    TDeferredPage(Factory factory, TErrorReporter reportError, QWidget *parent = nullptr);

    // The page, built now if it was not yet.
    QWidget *EnsureBuilt();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Factory factory_;
    QWidget *page_ = nullptr;
};

} // namespace oathmark::ui
