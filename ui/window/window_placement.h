// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace oathmark::ui {

// Where a window whose frame has the given size goes when it should open at wanted: there,
// when the whole frame fits the available area; otherwise moved just far enough to fit, and
// where it cannot fit, with its top-left corner at the area's top-left corner.
QPoint FittedWindowPosition(const QRect &available, const QSize &frame, const QPoint &wanted);

// Puts a top-level window at wanted, and when it is first shown, fits it to the available area
// of the screen there; once the desktop has framed it (the frame is known only then), fits it
// again with its frame.
void OpenOnScreen(QWidget *window, const QPoint &wanted);

} // namespace oathmark::ui
