// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace oathmark {

// Text that arrives as bytes meant to be UTF-8 (an error's message, a file's name) as it is
// shown to the user: as UTF-8, with every byte that is not valid UTF-8 written as \xNN.
QString ShownText(QByteArrayView bytes);

} // namespace oathmark
