// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_text.h"

#include "utf8.h"

#include <string_view>

namespace oathmark {

QString ShownText(QByteArrayView bytes)
{
    QString shown;
    shown.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto length = static_cast<qsizetype>(
            Utf8SequenceLength(std::string_view(bytes.data() + i, static_cast<std::size_t>(bytes.size() - i))));
        if (length > 0) {
            shown += QString::fromUtf8(bytes.sliced(i, length));
            i += length;
        } else {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            shown += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
        }
    }
    return shown;
}

} // namespace oathmark
