// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_run.h"

#include "int_convert.h"
#include "question_bank.h"
#include "random_source.h"
#include "rate_text.h"
#include "success_rate.h"
#include "test_view.h"

#include <algorithm>

namespace oathmark {
namespace {

constexpr const char *kDefaultLength = "5";

} // namespace

TTestRun::TTestRun(const TQuestionBank &bank, ITestView &view, TRandomSource &random)
    : bank_(bank)
    , view_(view)
    , random_(random)
{
}

void TTestRun::Submit(std::string_view lengthText, std::int32_t selectedOption)
{
    if (askedCount_ > 0) {
        if (selectedOption == 0) {
            view_.SetSubmitCaption(SelectOptionCaption);
            return;
        }
        view_.SetSubmitCaption(SubmitCaption);
    }

    const std::int32_t length = StrToInt(lengthText);

    // A new run counts from nothing as soon as its first question is drawn, so that answers
    // given before its Start (from the keyboard, behind the covering panel) count in it and the
    // last run's count cannot leak into it.
    if (askedCount_ == 0)
        correctCount_ = 0;
    ++askedCount_;
    view_.SetPosition(IntToStr(askedCount_) + " of " + IntToStr(length));

    bool drawn = false;
    if (askedCount_ <= length && Draw()) {
        const std::int32_t q = drawnQuestion_[askedCount_];
        view_.ShowQuestion(bank_.Line(currentLine_), bank_.Line(currentLine_ + 1), bank_.Line(currentLine_ + 2),
                           bank_.Line(currentLine_ + 3), bank_.Line(currentLine_ + 4));
        correctOption_[askedCount_] = bank_.CorrectOption(q);
        drawn = true;
    }

    if (askedCount_ > 1) {
        chosenOption_[askedCount_ - 1] = selectedOption;
        if (selectedOption == correctOption_[askedCount_ - 1])
            ++correctCount_;
        view_.SetCorrectSoFar(IntToStr(correctCount_));
    } else {
        view_.SetCorrectSoFar("0");
    }

    view_.ClearChoice();

    // Nothing left to ask: the length has been reached (or set below the answers already
    // recorded), or every bank question has been asked in this run.
    if (!drawn)
        Finish();
}

bool TTestRun::Draw()
{
    const std::int32_t alreadyAsked = askedCount_ - 1;
    if (alreadyAsked >= TQuestionBank::QuestionCount)
        return false;

    const auto asked = std::span(drawnQuestion_).subspan(1, static_cast<std::size_t>(alreadyAsked));
    random_.Reseed();
    std::int32_t q = 0;
    do {
        q = random_.Below(TQuestionBank::QuestionCount) + 1;
    } while (std::find(asked.begin(), asked.end(), q) != asked.end());

    drawnQuestion_[askedCount_] = q;
    currentLine_ = TQuestionBank::FirstLine(q);
    return true;
}

void TTestRun::Finish()
{
    view_.ShowFinished();
    const std::int32_t asked = askedCount_ - 1;
    const std::int32_t incorrect = asked - correctCount_;
    successRate_ = oathmark::SuccessRate(correctCount_, asked);
    view_.SetSummary(asked, correctCount_, incorrect, RateText(successRate_, decimalSeparator_));

    // Whatever happens to the report, the run is over: the next Start begins afresh.
    try {
        report_.Build(TRunRecord{asked, correctCount_, drawnQuestion_, correctOption_, chosenOption_}, bank_);
        view_.ShowReport(report_.Save());
    } catch (...) {
        ResetForNextRun();
        throw;
    }
    ResetForNextRun();
}

void TTestRun::ResetForNextRun()
{
    askedCount_ = 0;
    view_.HideNote();
    chosenOption_.fill(0);
    correctOption_.fill(0);
    drawnQuestion_.fill(0);
}

void TTestRun::Start(std::string_view lengthText)
{
    // Never a running page with no question on it.
    if (askedCount_ == 0)
        Submit(lengthText, 0);
    if (askedCount_ == 0)
        return;
    // Answers already recorded in this run (given before the click) keep their count.
    if (askedCount_ <= 1)
        correctCount_ = 0;
    // A request for an option made before this run (a Submit without one, then End, or the
    // Start button's focus arriving twice) is not this run's.
    view_.SetSubmitCaption(SubmitCaption);
    view_.ShowRunning();
}

void TTestRun::EndTest()
{
    view_.ShowIdle();
    askedCount_ = 0;
    correctCount_ = 0;
}

void TTestRun::CheckLength(std::string_view lengthText)
{
    std::string_view text = lengthText;
    const auto replace = [&] {
        text = kDefaultLength;
        view_.SetLengthText(std::string(text));
    };
    if (text.empty())
        replace();
    if (StrToInt(text) < 1)
        replace();
    if (StrToInt(text) > TQuestionBank::QuestionCount)
        replace();
    // Every Submit reads the length again: a question on display (the first one, drawn by the
    // Start button's focus) shows the length the run now has.
    if (askedCount_ > 0)
        view_.SetPosition(IntToStr(askedCount_) + " of " + IntToStr(StrToInt(text)));
}

} // namespace oathmark
