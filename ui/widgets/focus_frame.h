// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace oathmark::ui {

// Draws a frame in the highlight colour around widget while it holds the keyboard focus. Our
// style shows the focus on buttons and lists, but not on views and text boxes, so a keyboard
// user could not tell that Tab had reached one.
void ShowFocusFrame(QWidget *widget);

} // namespace oathmark::ui
