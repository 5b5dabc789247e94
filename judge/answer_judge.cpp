// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_judge.h"

#include "answer_hearing.h"
#include "judge_model.h"
#include "plain_reason.h"

namespace oathmark::judge {

namespace {

TVerdict VerdictOf(judge::TReason reason)
{
    switch (reason) {
    case judge::TReason::Accepted:
        return TVerdict::Accepted;
    case judge::TReason::OwnAnswer:
        return TVerdict::OwnAnswer;
    case judge::TReason::UnplacedWord:
    case judge::TReason::NearName:
        return TVerdict::NotSure;
    default:
        return TVerdict::NotAccepted;
    }
}

} // namespace

TAnswerJudge::TAnswerJudge(std::span<const data::TCivicsQuestion> questions)
    : model_(std::make_unique<TModel>(questions))
{
}

TAnswerJudge::~TAnswerJudge() = default;

TVerdict TAnswerJudge::Judge(const data::TCivicsQuestion &question, std::string_view typed) const
{
    return VerdictOf(model_->Hear(question, typed).reason);
}

TJudgement TAnswerJudge::JudgeWithReason(const data::TCivicsQuestion &question, std::string_view typed) const
{
    const THearing hearing = model_->Hear(question, typed);
    return {VerdictOf(hearing.reason), PlainReason(question, hearing)};
}

TVerdict JudgeAnswer(const data::TCivicsQuestion &question, std::string_view typed)
{
    return TAnswerJudge({&question, 1}).Judge(question, typed);
}

} // namespace oathmark::judge
