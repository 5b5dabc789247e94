// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QTabBar;

namespace oathmark::ui {

// The tabs as a screen reader should see them: the front tab is selected, and focused only
// while the tab bar holds the keyboard focus (the toolkit's own tabs stay "focused" while the
// user works on the page, as though the focus were still on the tab). A tab that is not shown
// is invisible. Otherwise as the toolkit's: the tabs, then the scroll buttons, each tab with a
// press action that brings it to the front.
QAccessibleInterface *PageTabsAccessible(QTabBar *bar);

} // namespace oathmark::ui
