// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace oathmark {

// Where a file really is, every link followed, when that is inside the working folder's
// study/ or answers/ folder (themselves after their links), or is the working folder's
// result.html when the report is allowed too; empty otherwise. A file that does not exist is
// judged by where its folder really is, so that a missing page can still be named.
QByteArray RealPathInContentFolders(const QByteArray &nativePath, bool orReport = false);

} // namespace oathmark
