// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_judge.h"

namespace oathmark::judge {

// In a file of its own: a program that judges only questions it holds itself links no list.
namespace {

const TAnswerJudge &BuiltInJudge()
{
    static const TAnswerJudge judge(data::CivicsQuestions2025());
    return judge;
}

} // namespace

TVerdict JudgeAnswer(int questionNumber, std::string_view typed)
{
    return BuiltInJudge().Judge(data::CivicsQuestion2025(questionNumber), typed);
}

TJudgement JudgeAnswerWithReason(int questionNumber, std::string_view typed)
{
    return BuiltInJudge().JudgeWithReason(data::CivicsQuestion2025(questionNumber), typed);
}

} // namespace oathmark::judge
