// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace oathmark {

// Text that arrives as bytes meant to be UTF-8 (an error's message, a file's name) as it is
// shown to the user: as UTF-8, with every byte that is not valid UTF-8 written as \xNN.
QString ShownText(QByteArrayView bytes);

// Text the user typed or pasted, for a label of one line: every run of line breaks (of any
// kind, and the blanks around them) becomes one blank.
QString OnOneLine(const QString &text);

} // namespace oathmark
