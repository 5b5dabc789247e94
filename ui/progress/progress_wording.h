// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_states.h"

#include <QDate>
#include <QString>

#include <optional>

namespace oathmark::ui {

// The words of the learner's progress on the 2025 Interview page.

// "February 9, 2027" and "January 9", whatever the desktop's language: the page is English.
QString LongDate(const QDate &date);
QString ShortDate(const QDate &date);

// The letter a square of the map shows beside its colour, and the word for it.
QChar StandingLetter(progress::TStanding standing);
QString StandingWord(progress::TStanding standing);
// What a screen reader says of a square: "Question 12: known; next review January 9".
QString SquareName(int question, progress::TStanding standing, const QDate &nextReview, bool marked);

// The line beside Review: how many are due, or that nothing is.
QString DueLine(int due);

// What the interview date means today: days left, questions unseen and due before it, and
// "Chance of passing on <date>: N %" once every question of the test has been answered.
struct TOutlook {
    QDate today;
    QDate interview;
    int unseen = 0;
    int dueBefore = 0;
    double chance = 0;
    bool test6520 = false;
};
QString OutlookText(const TOutlook &outlook);
QString ChanceText(const QDate &interview, double chance);

} // namespace oathmark::ui
