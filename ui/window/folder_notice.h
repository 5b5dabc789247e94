// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace oathmark::ui {

// Set by the launcher when the program runs in a temporary folder that is deleted when the
// program ends: the user has no folder of their own to write in (an unwritable home).
inline constexpr const char *kFolderIsTemporaryVariable = "OATHMARK_FOLDER_IS_TEMPORARY";

// What the user is told once in that case.
QString TemporaryFolderNotice();

// If the launcher said the folder is temporary, tells the user in a box over window as soon as
// the event loop runs: a start from the menu has no terminal where the launcher's own message
// could be read. Clears the variable, so programs started from here do not inherit it.
void TellIfFolderIsTemporary(QWidget &window, const QString &title);

} // namespace oathmark::ui
