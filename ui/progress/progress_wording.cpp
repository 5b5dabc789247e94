// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_wording.h"

#include <QLocale>

#include <cmath>

namespace oathmark::ui {

QString LongDate(const QDate &date)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d, yyyy"));
}

QString ShortDate(const QDate &date)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d"));
}

QChar StandingLetter(progress::TStanding standing)
{
    switch (standing) {
    case progress::TStanding::New:
        return QLatin1Char('N');
    case progress::TStanding::Learning:
        return QLatin1Char('L');
    case progress::TStanding::Known:
        return QLatin1Char('K');
    case progress::TStanding::Due:
        return QLatin1Char('D');
    }
    return QLatin1Char('?');
}

QString StandingWord(progress::TStanding standing)
{
    switch (standing) {
    case progress::TStanding::New:
        return QStringLiteral("new");
    case progress::TStanding::Learning:
        return QStringLiteral("learning");
    case progress::TStanding::Known:
        return QStringLiteral("known");
    case progress::TStanding::Due:
        return QStringLiteral("due for review");
    }
    return {};
}

QString SquareName(int question, progress::TStanding standing, const QDate &nextReview, bool marked)
{
    QString name = QStringLiteral("Question %1: %2").arg(question).arg(StandingWord(standing));
    if (standing == progress::TStanding::Learning || standing == progress::TStanding::Known)
        name += QStringLiteral("; next review ") + ShortDate(nextReview);
    if (marked)
        name += QStringLiteral("; one of the 20 questions of the 65/20 test");
    return name;
}

QString DueLine(int due)
{
    if (due == 0)
        return QStringLiteral("Nothing due: come back tomorrow, or practise anyway.");
    return due == 1 ? QStringLiteral("1 question is due for review today.")
                    : QStringLiteral("%1 questions are due for review today.").arg(due);
}

QString ChanceText(const QDate &interview, double chance)
{
    return QStringLiteral("Chance of passing on %1: %2 %").arg(LongDate(interview)).arg(std::floor(chance * 100.0), 0, 'f', 0);
}

QString OutlookText(const TOutlook &outlook)
{
    const qint64 left = outlook.today.daysTo(outlook.interview);
    if (left < 0)
        return QStringLiteral("Your interview date, %1, has passed.").arg(LongDate(outlook.interview));
    const QString days = left == 0 ? QStringLiteral("Your interview is today.")
                         : left == 1 ? QStringLiteral("1 day left.")
                                     : QStringLiteral("%1 days left.").arg(left);
    const QString of = outlook.test6520 ? QStringLiteral(" of the 20") : QString();
    const QString counts = QStringLiteral("%1%2 not yet seen, %3 due before then.")
                               .arg(outlook.unseen)
                               .arg(of)
                               .arg(outlook.dueBefore);
    const QString chance = outlook.unseen > 0
                               ? QStringLiteral("Answer every question once to see your chance of passing: %1 still "
                                                "unseen.")
                                     .arg(outlook.unseen)
                               : ChanceText(outlook.interview, outlook.chance);
    return days + QLatin1Char(' ') + counts + QLatin1Char(' ') + chance;
}

} // namespace oathmark::ui
