// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_page.h"

#include <QVBoxLayout>

namespace oathmark::ui {

TDeferredPage::TDeferredPage(Factory factory, TErrorReporter reportError, QWidget *parent)
    : QWidget(parent)
    , TGuardedHandlers(std::move(reportError))
    , factory_(std::move(factory))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWidget *TDeferredPage::EnsureBuilt()
{
    if (!page_) {
        page_ = factory_();
        layout()->addWidget(page_);
        if (isVisible())
            page_->show();
    }
    return page_;
}

void TDeferredPage::showEvent(QShowEvent *event)
{
    // Building a page reads built-in data; whatever fails there must not reach the toolkit.
    RunGuarded([this] { EnsureBuilt(); });
    QWidget::showEvent(event);
}

} // namespace oathmark::ui
