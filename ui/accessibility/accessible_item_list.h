// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QListWidget;

namespace oathmark::ui {

// A list of items as a screen reader should see it: the focus item is focused only while the
// list holds the keyboard focus (the toolkit's own items keep saying "focused" when the list
// is on a page that is not shown), and items are invisible while the list is not on screen or
// scrolled away from them. Each item is selected as the list shows it, and its press action
// chooses it as a click does.
QAccessibleInterface *ItemListAccessible(QListWidget *list);

} // namespace oathmark::ui
