// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box_text.h"

namespace oathmark::ui {

QString WithBreakOpportunities(const QString &message)
{
    constexpr QChar kZeroWidthSpace(0x200B);
    QString text;
    text.reserve(message.size() + message.size() / kUnbrokenRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        text += c;
        run = c.isSpace() ? 0 : run + 1;
        // Never between the halves of a surrogate pair, nor at the very end.
        if (run >= kUnbrokenRun && !c.isHighSurrogate() && i + 1 < message.size()) {
            text += kZeroWidthSpace;
            run = 0;
        }
    }
    return text;
}

} // namespace oathmark::ui
