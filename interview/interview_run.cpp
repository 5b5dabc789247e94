// SPDX-License-Identifier: GPL-3.0-or-later
#include "interview_run.h"

#include "random_source.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace oathmark {

TInterviewRun::TInterviewRun(std::span<const data::TCivicsQuestion> questions, TRandomSource &random)
    : questions_(questions), random_(random)
{
}

void TInterviewRun::Start(TInterviewMode mode, TQuestionOrder order)
{
    std::vector<int> pool;
    for (const data::TCivicsQuestion &q : questions_)
        if (mode != TInterviewMode::Test6520 || q.mark6520)
            pool.push_back(q.number);
    const int available = static_cast<int>(pool.size());
    switch (mode) {
    case TInterviewMode::Test2025:
        Begin(mode, TQuestionOrder::Shuffled, std::move(pool), std::min(kMostAsked2025, available));
        break;
    case TInterviewMode::Test6520:
        Begin(mode, TQuestionOrder::Shuffled, std::move(pool), std::min(kAsked6520, available));
        break;
    case TInterviewMode::EveryQuestion:
        Begin(mode, order, std::move(pool), available);
        break;
    case TInterviewMode::Missed:
        throw std::logic_error("a run of missed questions starts from a finished run");
    case TInterviewMode::Review:
        throw std::logic_error("a review starts from its questions");
    }
}

void TInterviewRun::TryAgain()
{
    if (state_ == TState::Idle)
        throw std::logic_error("no run to try again");
    if (mode_ == TInterviewMode::Missed || mode_ == TInterviewMode::Review)
        Begin(mode_, TQuestionOrder::ListOrder, plan_, static_cast<int>(plan_.size()));
    else
        Start(mode_, order_);
}

void TInterviewRun::PractiseMissed()
{
    if (state_ != TState::Finished)
        throw std::logic_error("no finished run to practise the missed questions of");
    std::vector<int> missed = Result().missed;
    if (missed.empty())
        throw std::logic_error("the finished run missed no question");
    plan_ = missed;
    const int most = static_cast<int>(missed.size());
    Begin(TInterviewMode::Missed, TQuestionOrder::ListOrder, std::move(missed), most);
}

void TInterviewRun::StartReview(std::vector<int> questions)
{
    for (const int number : questions)
        if (number < 1 || number > static_cast<int>(questions_.size()))
            throw std::logic_error("no question " + std::to_string(number) + " to review");
    plan_ = questions;
    const int most = static_cast<int>(questions.size());
    Begin(TInterviewMode::Review, TQuestionOrder::ListOrder, std::move(questions), most);
}

void TInterviewRun::Begin(TInterviewMode mode, TQuestionOrder order, std::vector<int> pool, int most)
{
    if (most < 1)
        throw std::logic_error("no question to ask");
    mode_ = mode;
    order_ = order;
    pool_ = std::move(pool);
    most_ = most;
    asked_.clear();
    state_ = TState::Asking;
    endedEarly_ = false;
    AskNext();
}

void TInterviewRun::AskNext()
{
    std::size_t pick = 0;
    if (order_ == TQuestionOrder::Shuffled) {
        random_.Reseed();
        pick = static_cast<std::size_t>(random_.Below(static_cast<std::int32_t>(pool_.size())));
        if (pick >= pool_.size())
            throw std::logic_error("the random source drew " + std::to_string(pick) + " of " +
                                   std::to_string(pool_.size()));
    }
    TAskedQuestion next;
    next.number = pool_[pick];
    asked_.push_back(next);
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(pick));
}

TAskedQuestion &TInterviewRun::Open(const char *operation)
{
    if (state_ != TState::Asking)
        throw std::logic_error(std::string(operation) + " with no question on display");
    return asked_.back();
}

void TInterviewRun::Judge(TVerdict verdict)
{
    TAskedQuestion &q = Open("Judge");
    if (q.count != TCount::None)
        throw std::logic_error("question " + std::to_string(q.number) + " is counted already");
    q.verdict = verdict;
    if (verdict == TVerdict::Accepted)
        q.count = TCount::Right;
    else if (verdict == TVerdict::NotAccepted)
        q.count = TCount::Wrong;
}

void TInterviewRun::Count(TCount count)
{
    if (count == TCount::None)
        throw std::logic_error("a question is counted right or wrong");
    Open("Count").count = count;
}

void TInterviewRun::Next()
{
    const TAskedQuestion &q = Open("Next");
    if (q.count == TCount::None)
        throw std::logic_error("question " + std::to_string(q.number) + " is not counted yet");
    if (EndReached())
        state_ = TState::Finished;
    else
        AskNext();
}

void TInterviewRun::EndEarly()
{
    if (state_ != TState::Asking)
        throw std::logic_error("no run in progress to end");
    if (!asked_.empty() && asked_.back().count == TCount::None)
        asked_.pop_back();
    state_ = TState::Finished;
    endedEarly_ = true;
}

const TAskedQuestion &TInterviewRun::Current() const
{
    if (asked_.empty())
        throw std::logic_error("no question asked");
    return asked_.back();
}

int TInterviewRun::Tally(TCount count) const
{
    return static_cast<int>(
        std::count_if(asked_.begin(), asked_.end(), [&](const TAskedQuestion &q) { return q.count == count; }));
}

bool TInterviewRun::EndReached() const
{
    if (asked_.empty() || asked_.back().count == TCount::None)
        return false;
    if (mode_ == TInterviewMode::Test2025 &&
        (RightCount() >= kRightToPass2025 || WrongCount() >= kWrongToFail2025))
        return true;
    return static_cast<int>(asked_.size()) >= most_;
}

TRunResult TInterviewRun::Result() const
{
    if (state_ != TState::Finished)
        throw std::logic_error("the run has not finished");
    TRunResult result;
    result.right = RightCount();
    result.wrong = WrongCount();
    for (const TAskedQuestion &q : asked_)
        if (q.count == TCount::Wrong)
            result.missed.push_back(q.number);
    if (endedEarly_)
        result.end = TRunEnd::EndedEarly;
    else if (mode_ == TInterviewMode::Test2025)
        result.end = result.right >= kRightToPass2025 ? TRunEnd::Passed : TRunEnd::NotPassed;
    else if (mode_ == TInterviewMode::Test6520)
        result.end = result.right >= kRightToPass6520 ? TRunEnd::Passed : TRunEnd::NotPassed;
    else
        result.end = TRunEnd::Done;
    return result;
}

} // namespace oathmark
