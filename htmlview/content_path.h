// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace oathmark {

// A program-relative content name ("study/1.html", "result.html") made absolute against the
// current working folder, with "." and ".." resolved. Absolute names are only cleaned.
QString ResolveContentPath(const QString &relative);

} // namespace oathmark
