// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace oathmark::ui {

QSize FittedWindowSize(const QSize &wanted, const QSize &available, const QSize &frame)
{
    return {std::max(1, std::min(wanted.width(), available.width() - frame.width())),
            std::max(1, std::min(wanted.height(), available.height() - frame.height()))};
}

void FitToScreen(QWidget *window, QScrollArea *scroller, const QSize &wanted)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    QSize size = FittedWindowSize(wanted, window->screen()->availableGeometry().size(), frame);
    // Cut in one direction, the scroll bar takes room in the other: make room for it where the
    // screen has room, so that the other direction need not scroll too.
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    const QSize most = FittedWindowSize(wanted + QSize(bar, bar), window->screen()->availableGeometry().size(), frame);
    if (size.width() < wanted.width())
        size.setHeight(most.height());
    if (size.height() < wanted.height())
        size.setWidth(most.width());
    window->setFixedSize(size);
    scroller->setGeometry(0, 0, size.width(), size.height());
}

} // namespace oathmark::ui
