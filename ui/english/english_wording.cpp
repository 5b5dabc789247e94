// SPDX-License-Identifier: GPL-3.0-or-later
#include "english_wording.h"

#include "page_palette.h"
#include "writing_judge.h"

#include <QStringList>

namespace oathmark::ui {

QString EnglishExemptionLine()
{
    return QStringLiteral("Applicants who qualify as 50/20, 55/15 or 65/20 take no English test and need not practise it.");
}

QString ReadingRule()
{
    return QStringLiteral("Read every word that carries meaning; you may drop short words like \u201Cthe\u201D, "
                          "but do not change a word or stop for long.");
}

QString WritingRule()
{
    return QStringLiteral("Write every word you hear; spelling and capital slips are forgiven, a shortened or "
                          "different word is not.");
}

QString NoDictationNote(const QString &why)
{
    return QStringLiteral("Writing practice cannot read the sentences to you: %1 Reading practice works without it. "
                          "To add speech, install the package qt6-speech-flite-plugin.")
        .arg(why);
}

QString MarkedSentence(std::string_view written, const english::TWritingVerdict &verdict)
{
    // Each difference underlined and numbered where it stands; a word left out shows as a mark.
    QString marked;
    std::size_t at = 0;
    int number = 0;
    for (const auto &difference : verdict.differences) {
        ++number;
        const bool placed = !difference.written.empty() || !difference.dictated.empty();
        if (!placed || difference.writtenEnd > written.size() || difference.writtenBegin < at)
            continue;
        marked += QString::fromUtf8(written.data() + at, qsizetype(difference.writtenBegin - at)).toHtmlEscaped();
        // Forgiven in green, not allowed in red: both readable on every page background.
        const QString color = (difference.forgiven ? kDeepGreen : kDeepRed).name();
        const QString piece = QString::fromUtf8(written.data() + difference.writtenBegin,
                                                qsizetype(difference.writtenEnd - difference.writtenBegin))
                                  .toHtmlEscaped();
        marked += QStringLiteral("<span style=\"color:%1\"><u>%2</u><sup>%3</sup></span>")
                      .arg(color, piece.isEmpty() ? QStringLiteral("\u2038") : piece)
                      .arg(number);
        at = difference.writtenEnd;
    }
    if (at <= written.size())
        marked += QString::fromUtf8(written.data() + at, qsizetype(written.size() - at)).toHtmlEscaped();
    return marked;
}

QString NamedDifferences(const english::TWritingVerdict &verdict)
{
    if (verdict.differences.empty())
        return QStringLiteral("No differences.");
    QStringList lines;
    int number = 0;
    for (const auto &difference : verdict.differences)
        lines << QStringLiteral("%1. %2").arg(++number).arg(QString::fromStdString(english::DescribeDifference(difference)));
    return lines.join(QLatin1Char('\n'));
}

} // namespace oathmark::ui
