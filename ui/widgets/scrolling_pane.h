// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScrollArea;
class QWidget;

namespace oathmark::ui {

// Puts a built pane in a frameless area that scrolls up and down only when the pane cannot fit
// (its texts zoomed large): the layout is the pane's own, and the control that takes the focus
// is scrolled into sight, whether by Tab or by the page.
QScrollArea *ScrollingPane(QWidget *pane);

} // namespace oathmark::ui
