// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"
#include "interview_run.h"

#include <QDate>
#include <QString>

#include <vector>

namespace oathmark::ui {

// The words of the "2025 Interview" page: plain sentences for people whose first language may
// not be English.

// An answer typed or pasted, for a label of one line: every run of line breaks (of any kind,
// and the blanks around them) becomes one blank.
QString OnOneLine(const QString &text);

// The rule of a way to practise, in one line.
QString ModeRule(TInterviewMode mode);
// Where the question stands on the official list: "Question 23 of the 2025 list".
QString ListPosition(int number);
// The counts so far and how far the run is: "3 right, 1 wrong — question 5 of up to 20".
QString Progress(const TInterviewRun &run);
// The end in plain words: "Passed", "Not passed", or that every question was asked.
QString ResultHeading(TInterviewMode mode, const TRunResult &result);
// The counts at the end and the rule they were held against.
QString ResultCounts(TInterviewMode mode, const TRunResult &result);

// What the learner must give for a question about where they live, and where to find it.
QString OwnAnswerHtml(const data::TCivicsQuestion &question);
// Every accepted answer of a question, how many to give, and its notes.
QString AcceptedAnswersHtml(const data::TCivicsQuestion &question);
// Every missed question with its accepted answers and a link to it in its study guide; for an
// office that may have changed by today, where to check it in place of the answers.
QString MissedQuestionsHtml(const std::vector<int> &missed, const QDate &today);

// The link MissedQuestionsHtml gives question number, and the number a link leads to (0 for
// any other link).
QString GuideLink(int number);
int GuideLinkQuestion(const QString &link);

} // namespace oathmark::ui
