// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace oathmark::ui {

// The program file's name without folder and without everything from its first full stop,
// first character as it is, every later letter in lower case: "/opt/x/OathMark.Bin" -> "Oathmark".
QString ApplicationTitle(const QString &programPath);

// The error box's message: a full stop is added when the last character sorts after ".".
QString ErrorBoxMessage(const QString &message);

} // namespace oathmark::ui
