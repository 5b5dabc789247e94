// SPDX-License-Identifier: GPL-3.0-or-later
#include "dated_office_wording.h"

#include "interview_wording.h"

#include <QLocale>

namespace oathmark::ui {
namespace {

// Where USCIS lists the names it accepts now.
constexpr const char *kTestUpdates = "uscis.gov/citizenship/testupdates";

QString FromData(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// US order, in English whatever the desktop's language: "January 3, 2027", "October 2026".
QString DayText(const data::TCivilDate &date)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate day(date.year, date.month, date.day == 0 ? 1 : date.day);
    return english.toString(day, date.day == 0 ? QStringLiteral("MMMM yyyy") : QStringLiteral("MMMM d, yyyy"));
}

QString NotesHtml(const data::TCivicsQuestion &question)
{
    QString html;
    for (const QString &paragraph :
         QString::fromUtf8(question.note.data(), static_cast<qsizetype>(question.note.size()))
             .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

QString WhereToCheck(const data::TOfficeHolder &holder)
{
    const QString usc = QLatin1String(kTestUpdates);
    return holder.check.empty() ? usc : usc + QStringLiteral(" or ") + FromData(holder.check);
}

} // namespace

bool HolderMayHaveChanged(const data::TCivicsQuestion &question, const QDate &today)
{
    if (question.holder.name.empty())
        return false;
    if (!today.isValid())
        return question.holder.changes.year != 0;
    return data::HolderMayHaveChanged(question, {today.year(), today.month(), today.day()});
}

QString HolderHtml(const data::TCivicsQuestion &question, const QDate &today)
{
    const data::TOfficeHolder &holder = question.holder;
    if (holder.name.empty())
        return {};
    const QString name = FromData(holder.name);
    const QString checked = DayText(holder.confirmed);
    if (HolderMayHaveChanged(question, today))
        return QStringLiteral("<p><b>This office may have changed since this list was made.</b></p>"
                              "<p>It could change on %1. When the list was checked, in %2, %3 held it.</p>"
                              "<p>Check the name now on %4. Then judge your own answer.</p>")
            .arg(DayText(holder.changes), checked, name, WhereToCheck(holder));
    const QString when = holder.changes.year == 0
                             ? QStringLiteral("No day is set for it to change.")
                             : QStringLiteral("It can change on %1.").arg(DayText(holder.changes));
    return QStringLiteral("<p>%1 holds this office. This list was checked in %2. %3</p>").arg(name, checked, when);
}

QString DatedAnswersHtml(const data::TCivicsQuestion &question, const QDate &today)
{
    if (HolderMayHaveChanged(question, today))
        return HolderHtml(question, today) + NotesHtml(question);
    return AcceptedAnswersHtml(question) + HolderHtml(question, today);
}

QString DatedMissedAnswersHtml(const data::TCivicsQuestion &question, const QDate &today)
{
    if (!HolderMayHaveChanged(question, today))
        return {};
    return QStringLiteral("<p style=\"margin-bottom: 0px\">This office may have changed since this list was made. "
                          "When the list was checked, %1 held it. Check the name on %2.</p>")
        .arg(FromData(question.holder.name), WhereToCheck(question.holder));
}

} // namespace oathmark::ui
