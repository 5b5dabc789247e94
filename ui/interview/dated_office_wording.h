// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"

#include <QDate>
#include <QString>

namespace oathmark::ui {

// The words of the "2025 Interview" page for a question about who holds an office now. Before
// the day the office can next change, the list's name is the answer; from that day on the page
// cannot know who holds it, so the learner checks and judges their own answer.

// Whether the office holder may have changed by today (an invalid date counts as changed).
bool HolderMayHaveChanged(const data::TCivicsQuestion &question, const QDate &today);

// Who held the office when the list was checked, and when it can change or that it may have,
// with where to check. Empty for a question about no office.
QString HolderHtml(const data::TCivicsQuestion &question, const QDate &today);

// The answers to show for the question: the accepted answers with the holder's words, or, once
// the office may have changed, the holder's words in place of the answers.
QString DatedAnswersHtml(const data::TCivicsQuestion &question, const QDate &today);

// The answers of a missed question, in one paragraph as the list of missed questions shows them;
// empty for a question whose office has not changed (its answers are shown as any other's).
QString DatedMissedAnswersHtml(const data::TCivicsQuestion &question, const QDate &today);

} // namespace oathmark::ui
