// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_text.h"

namespace oathmark::ui {

QString WithoutMnemonic(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A marker is dropped; in "&&" the second one is the text.
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        text += caption.at(i);
    }
    return text;
}

QString LabelAsName(const QString &label)
{
    QString name = WithoutMnemonic(label).trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

} // namespace oathmark::ui
