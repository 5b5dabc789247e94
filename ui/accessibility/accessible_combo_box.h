// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QComboBox;

namespace oathmark::ui {

// What a screen reader is told of a drop-down: its name is its label (its accessible name, or
// the label whose buddy it is) and its value the text it shows. The toolkit's own interface
// names it by its value on Linux, so a drop-down would be read as "5" and never as "Number of
// questions". Otherwise as the toolkit's: the list and the editor below it, and an action that
// opens the list.
QAccessibleInterface *ComboBoxAccessible(QComboBox *box);

} // namespace oathmark::ui
