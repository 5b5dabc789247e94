// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace oathmark::ui {

// The inside size of a window that wants wanted on a screen whose available area is available,
// the desktop's frame taking frame more: all of it where it fits; else as much as fits, its
// contents then scrolling inside it.
QSize FittedWindowSize(const QSize &wanted, const QSize &available, const QSize &frame);

// Gives window the inside size that fits its screen for contents of wanted size, which scroll
// inside scroller (filling the window) where the screen is too small for them.
void FitToScreen(QWidget *window, QScrollArea *scroller, const QSize &wanted);

} // namespace oathmark::ui
