// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace oathmark {

// Reads a file a view shows (a page, a picture it pulls in, a style sheet), which anyone with
// access to the content folders may have replaced: only a regular file (after following
// links), its type checked before it is opened and opened without blocking, so that a pipe or
// a device can neither stall the window nor be set off, and only up to limit bytes. On failure bytes is empty and reason says why, as a sentence.
bool ReadContentFile(const QByteArray &nativePath, qint64 limit, QByteArray &bytes, QString &reason);

} // namespace oathmark
