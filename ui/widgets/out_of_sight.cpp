// SPDX-License-Identifier: GPL-3.0-or-later
#include "out_of_sight.h"

#include <QWidget>

#include <algorithm>

namespace oathmark::ui {

void SetShownSize(QWidget *widget, const QSize &size)
{
    widget->resize(size);
    widget->setVisible(size.width() > 0);
}

void SetShownWidth(QWidget *widget, int width)
{
    SetShownSize(widget, {width, widget->height()});
}

void MoveFocusOutOf(const QList<QWidget *> &leaving, QWidget *target)
{
    const QWidget *focus = target->window()->focusWidget();
    if (!focus)
        return;
    const bool inLeaving = std::any_of(leaving.begin(), leaving.end(), [focus](const QWidget *widget) {
        return widget == focus || widget->isAncestorOf(focus);
    });
    if (inLeaving)
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace oathmark::ui
