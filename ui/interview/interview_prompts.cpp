// SPDX-License-Identifier: GPL-3.0-or-later
#include "interview_prompts.h"

namespace oathmark::ui {

QString NothingTypedHint()
{
    return QStringLiteral("Type your answer, or press Show answer");
}

QString AnswerBoxDescription(const QString &question, bool hintShown)
{
    return hintShown ? NothingTypedHint() + QStringLiteral(". ") + question : question;
}

QString CountYourselfCue(const QString &verdict)
{
    return verdict + QStringLiteral(" Count it right or wrong: press I got it right, or I got it wrong.");
}

QString GoOnCaption(bool endReached)
{
    return endReached ? QStringLiteral("&See the result") : QStringLiteral("&Next question");
}

} // namespace oathmark::ui
