// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_bank.h"
#include "errors.h"
#include "question_bank.h"
#include "recording_view.h"
#include "support/test_random.h"
#include "test_run.h"
#include "working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace oathmark;
using oathmark::testing::RecordingView;
using oathmark::test::TTestRandom;
using TThen = TTestRandom::TThen;
namespace fs = std::filesystem;

namespace {

// A run against a recording view, in a fresh working folder where the report lands.
class TestRun : public oathmark::testing::InFreshWorkingFolder {
protected:
    const TQuestionBank &bank = BuiltInQuestionBank();
    RecordingView view;
    TTestRandom random{TThen::CountUp};
    TTestRun run{bank, view, random};

    // The option the shown question counts as right.
    std::int32_t Right() const { return bank.CorrectOption(run.DrawnQuestion()[run.AskedCount()]); }
    std::int32_t Wrong() const { return Right() % 4 + 1; }

    // Start as the page does it: the Start button's focus, then its click.
    void Begin(const std::string &length)
    {
        run.Submit(length, 0);
        run.Start(length);
    }

    static std::string Report() { return ReadFile("result.html"); }
};

} // namespace

TEST_F(TestRun, SingleQuestionRun)
{
    random = TTestRandom(TThen::CountUp, {41});
    Begin("1");
    EXPECT_EQ(view.position, "1 of 1");
    EXPECT_EQ(view.correctSoFar, "0");
    EXPECT_EQ(view.question, bank.Question(42));
    EXPECT_EQ(view.options[3], bank.Option(42, 4));
    EXPECT_EQ(run.CurrentLine(), 7 * 42 + 1);
    EXPECT_EQ(view.state, "running");
    EXPECT_EQ(random.reseeds, 1);

    run.Submit("1", Right());
    EXPECT_EQ(view.state, "finished");
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(view.correct, 1);
    EXPECT_EQ(view.incorrect, 0);
    EXPECT_EQ(view.rateText, "100 %");
    EXPECT_EQ(view.reportPath, "result.html");
    EXPECT_EQ(run.AskedCount(), 0);
    EXPECT_EQ(run.CorrectCount(), 1);
    EXPECT_TRUE(view.noteHidden);
    EXPECT_EQ(view.questionsShown, 1); // the finishing Submit draws nothing
    const std::string report = Report();
    EXPECT_NE(report.find(">Congratulation, all of your answers were correct.<"), std::string::npos);
    EXPECT_EQ(report.find("\r\n"), report.size() - 2);
}

TEST_F(TestRun, FullRunAsksEveryBankQuestionOnce)
{
    random = TTestRandom(TThen::CountUp); // walks 0, 1, 2, ... and so retries on every repeat
    Begin("96");
    std::set<std::int32_t> asked;
    int right = 0;
    for (int k = 1; k <= 96; ++k) {
        EXPECT_EQ(view.position, std::to_string(k) + " of 96");
        asked.insert(run.DrawnQuestion()[k]);
        const bool answerRight = k % 3 != 0;
        right += answerRight;
        run.Submit("96", answerRight ? Right() : Wrong());
    }
    EXPECT_EQ(asked.size(), 96u);
    EXPECT_EQ(view.questionsShown, 96);
    EXPECT_EQ(random.reseeds, 96);
    EXPECT_EQ(view.asked, 96);
    EXPECT_EQ(view.correct, right);
    EXPECT_EQ(view.incorrect, 96 - right);
    EXPECT_EQ(view.rateText, "66.6666666666667 %");
    const std::string report = Report();
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1 + 32 * 10);
    EXPECT_EQ(run.DrawnQuestion(), TTestRun::Positions{});
}

TEST_F(TestRun, SubmitWithoutAnOptionOnlyAsksForOne)
{
    Begin("5");
    const std::string question = view.question, position = view.position;
    run.Submit("5", 0);
    EXPECT_EQ(view.submitCaption, TTestRun::SelectOptionCaption);
    EXPECT_EQ(run.AskedCount(), 1);
    EXPECT_EQ(run.CorrectCount(), 0);
    EXPECT_EQ(view.question, question);
    EXPECT_EQ(view.position, position);
    run.Submit("5", Right());
    EXPECT_EQ(view.submitCaption, "Submit");
    EXPECT_EQ(view.position, "2 of 5");
    EXPECT_EQ(view.correctSoFar, "1");
}

TEST_F(TestRun, EndMidRunThenANewRunStartsAtZero)
{
    random = TTestRandom(TThen::CountUp, {0, 1, 2});
    Begin("5");
    run.Submit("5", Right());
    run.Submit("5", 0); // caption now asks for an option
    run.EndTest();
    EXPECT_EQ(view.state, "idle");
    EXPECT_EQ(run.AskedCount(), 0);
    EXPECT_EQ(run.CorrectCount(), 0);

    random = TTestRandom(TThen::CountUp, {0, 1}); // the abandoned run's questions are free again
    Begin("2");
    EXPECT_EQ(view.submitCaption, "Submit"); // a new run never opens asking for an option
    EXPECT_EQ(view.position, "1 of 2");
    EXPECT_EQ(view.correctSoFar, "0");
    EXPECT_EQ(run.DrawnQuestion()[1], 1);
    run.Submit("2", Wrong());
    EXPECT_EQ(view.submitCaption, "Submit");
    EXPECT_EQ(run.DrawnQuestion()[2], 2);
    run.Submit("2", Wrong());
    EXPECT_EQ(view.asked, 2);
    EXPECT_EQ(view.correct, 0);
    EXPECT_EQ(view.rateText, "0 %");
}

TEST_F(TestRun, NonIntegerLengthFailsBeforeAnythingChanges)
{
    EXPECT_THROW(run.Submit("abc", 0), EConvertError);
    EXPECT_EQ(run.AskedCount(), 0);
    EXPECT_EQ(view.questionsShown, 0);
    try {
        run.Start("abc"); // never a running page with nothing drawn
        FAIL();
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    EXPECT_NE(view.state, "running");
    EXPECT_EQ(run.AskedCount(), 0);
    EXPECT_EQ(view.questionsShown, 0);
}

TEST_F(TestRun, StartDrawsTheFirstQuestionWhenTheFocusDidNot)
{
    EXPECT_THROW(run.Submit("x", 0), EConvertError); // the focus met a bad length
    run.Start("7");                                   // the length was mended before the click
    EXPECT_EQ(view.state, "running");
    EXPECT_EQ(run.AskedCount(), 1);
    EXPECT_EQ(view.position, "1 of 7");
    EXPECT_EQ(view.questionsShown, 1);
}

TEST_F(TestRun, LengthIsReadAtEverySubmit)
{
    Begin("5");
    EXPECT_EQ(view.position, "1 of 5");
    run.Submit("2", Right());
    EXPECT_EQ(view.position, "2 of 2");
    run.Submit("2", Right());
    EXPECT_EQ(view.asked, 2);
}

TEST_F(TestRun, StartOpensWithTheSubmitCaption)
{
    run.Submit("5", 0);
    run.Submit("5", 0); // the Start button's focus again, with the first question drawn
    EXPECT_EQ(view.submitCaption, TTestRun::SelectOptionCaption);
    run.Start("5");
    EXPECT_EQ(view.submitCaption, "Submit");
    EXPECT_EQ(view.state, "running");
}

TEST_F(TestRun, LengthChangedAfterTheFirstDrawShowsInThePosition)
{
    run.CheckLength("7"); // nothing drawn: no position to correct
    EXPECT_EQ(view.position, "");
    run.Submit("7", 0);
    EXPECT_EQ(view.position, "1 of 7");
    const struct {
        const char *typed;
        const char *position;
    } cases[] = {{"2", "1 of 2"}, {"$A", "1 of 10"}, {"0", "1 of 5"}, {"96", "1 of 96"}, {"", "1 of 5"}};
    for (const auto &c : cases) {
        run.CheckLength(c.typed);
        EXPECT_EQ(view.position, c.position) << c.typed;
    }
    EXPECT_THROW(run.CheckLength("x"), EConvertError);
    EXPECT_EQ(view.position, "1 of 5");
}

TEST_F(TestRun, CheckLengthReplacesEmptyAndOutOfRangeTexts)
{
    const struct {
        const char *typed;
        bool replaced;
    } cases[] = {{"0", true}, {"-3", true}, {"97", true}, {"", true}, {"$61", true},
                 {"96", false}, {"1", false}, {" 7", false}, {"$60", false}};
    for (const auto &c : cases) {
        view.lengthReplaced = 0;
        run.CheckLength(c.typed);
        EXPECT_EQ(view.lengthReplaced > 0, c.replaced) << c.typed;
        if (c.replaced) {
            EXPECT_EQ(view.lengthText, "5") << c.typed;
        }
    }
    try {
        run.CheckLength("abc");
        FAIL();
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

TEST_F(TestRun, FailedReportStillEndsTheRun)
{
    fs::create_directory("result.html");
    Begin("2");
    run.Submit("2", Right());
    EXPECT_THROW(run.Submit("2", Wrong()), EFCreateError);
    EXPECT_EQ(view.state, "finished");
    EXPECT_EQ(view.asked, 2);
    EXPECT_EQ(view.reportPath, ""); // not shown
    EXPECT_EQ(run.AskedCount(), 0);
    EXPECT_EQ(run.DrawnQuestion(), TTestRun::Positions{});
    EXPECT_EQ(run.ChosenOption(), TTestRun::Positions{});
    EXPECT_EQ(run.CorrectOption(), TTestRun::Positions{});

    fs::remove("result.html");
    Begin("1");
    EXPECT_EQ(view.position, "1 of 1");
    run.Submit("1", Right());
    EXPECT_EQ(view.reportPath, "result.html");
}

TEST_F(TestRun, LengthBelowRecordedAnswersFinishesWithThoseAnswers)
{
    // Answers given behind the covering panel before Start, then a shorter length.
    run.Submit("10", 0);
    for (int k = 0; k < 4; ++k)
        run.Submit("10", Right());
    EXPECT_EQ(run.AskedCount(), 5);
    run.Submit("2", Wrong());
    EXPECT_EQ(view.state, "finished");
    EXPECT_EQ(view.asked, 5);
    EXPECT_EQ(view.correct, 4);
    EXPECT_EQ(view.incorrect, 1);
    EXPECT_EQ(view.rateText, "80 %");
    EXPECT_EQ(run.AskedCount(), 0);
}

TEST_F(TestRun, AnswersGivenBeforeStartCountInTheRun)
{
    run.Submit("4", 0); // the Start button's focus draws the first question
    run.Submit("4", Right());
    run.Submit("4", Wrong());
    run.Start("4"); // only now clicked
    EXPECT_EQ(run.CorrectCount(), 1);
    run.Submit("4", Right());
    run.Submit("4", Right());
    EXPECT_EQ(view.asked, 4);
    EXPECT_EQ(view.correct, 3);
    EXPECT_EQ(view.incorrect, 1);
}

TEST_F(TestRun, LastRunsCountNeverLeaksIntoTheNext)
{
    Begin("2");
    run.Submit("2", Right());
    run.Submit("2", Right());
    EXPECT_EQ(run.CorrectCount(), 2); // kept after the finish
    // The next run, answered from the keyboard before its Start is clicked.
    run.Submit("1", 0);
    EXPECT_EQ(view.correctSoFar, "0");
    run.Submit("1", Wrong());
    EXPECT_EQ(view.asked, 1);
    EXPECT_EQ(view.correct, 0);
    EXPECT_EQ(view.incorrect, 1);
    EXPECT_EQ(view.rateText, "0 %");
}

TEST_F(TestRun, NeverDrawsBeyondTheBank)
{
    // Driven directly (the page never allows it): a length beyond the bank's 96 questions.
    run.Submit("250", 0);
    for (int k = 1; k <= 96; ++k)
        run.Submit("250", Right());
    EXPECT_EQ(view.state, "finished");
    EXPECT_EQ(view.asked, 96);
    EXPECT_EQ(view.correct, 96);
    EXPECT_EQ(view.questionsShown, 96);
}

TEST_F(TestRun, NewRunFromFinishedGoesStraightToRunning)
{
    Begin("1");
    run.Submit("1", Wrong());
    EXPECT_EQ(view.correct, 0);
    view.calls.clear();
    Begin("1");
    EXPECT_EQ(view.calls, std::vector<std::string>{"running"});
    run.Submit("1", Right());
    EXPECT_EQ(view.rateText, "100 %");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"running", "finished", "report result.html", "hide note"}));
}
