// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace oathmark::ui {

// What the "2025 Interview" page tells the learner to do next, where the focus is, so that a
// screen reader says it with the control.

// Said when Enter or Check finds no answer typed.
QString NothingTypedHint();
// What the answer box says of itself: the question, after the hint when it is shown.
QString AnswerBoxDescription(const QString &question, bool hintShown);
// Said where the focus waits while the learner must count an answer themselves.
QString CountYourselfCue(const QString &verdict);
// The caption of the button that goes on: the next question, or the result once the counts
// decide the run.
QString GoOnCaption(bool endReached);

} // namespace oathmark::ui
