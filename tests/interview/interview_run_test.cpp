// SPDX-License-Identifier: GPL-3.0-or-later
// The 2025 interview's run, driven as its page drives it, with scripted or seeded draws.
#include "interview_run.h"

#include "test_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>

using namespace oathmark;
using oathmark::data::CivicsQuestion2025;
using oathmark::data::CivicsQuestions2025;
using oathmark::test::TTestRandom;
using TThen = TTestRandom::TThen;

namespace {

// Answers the run's questions as a string of R (accepted) and W (not accepted) says, going on
// after each; stops early if the run finishes.
void Answer(TInterviewRun &run, const std::string &script)
{
    for (char c : script) {
        ASSERT_TRUE(run.Running());
        run.Judge(c == 'R' ? TVerdict::Accepted : TVerdict::NotAccepted);
        run.Next();
    }
}

std::vector<int> Numbers(const TInterviewRun &run)
{
    std::vector<int> numbers;
    for (const TAskedQuestion &q : run.Asked())
        numbers.push_back(q.number);
    return numbers;
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

} // namespace

TEST(InterviewRun, The2025TestStopsAtTwelveRightNineWrongOrTwenty)
{
    struct Case {
        const char *name;
        std::string script; // the run must end exactly after its last answer
        TRunEnd end;
    };
    const Case cases[] = {
        {"12 right first", Repeat('R', 12), TRunEnd::Passed},
        {"9 wrong first", Repeat('W', 9), TRunEnd::NotPassed},
        {"9 wrong after 8 right", Repeat('R', 8) + Repeat('W', 9), TRunEnd::NotPassed},
        {"12 right after 8 wrong", "RWRWRWRWRWRWRWRW" + Repeat('R', 4), TRunEnd::Passed},
        {"20 reached on the 12th right", Repeat('W', 8) + Repeat('R', 12), TRunEnd::Passed},
        {"20 reached on the 9th wrong", Repeat('R', 11) + Repeat('W', 9), TRunEnd::NotPassed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestRandom random{TThen::First};
        TInterviewRun run(CivicsQuestions2025(), random);
        run.Start(TInterviewMode::Test2025);
        EXPECT_EQ(run.MostQuestions(), 20);
        Answer(run, c.script.substr(0, c.script.size() - 1));
        ASSERT_TRUE(run.Running()) << "ended before its last answer";
        run.Judge(c.script.back() == 'R' ? TVerdict::Accepted : TVerdict::NotAccepted);
        EXPECT_TRUE(run.EndReached());
        run.Next();
        ASSERT_TRUE(run.Finished());
        const TRunResult result = run.Result();
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.right + result.wrong, static_cast<int>(c.script.size()));
        EXPECT_EQ(result.right, static_cast<int>(std::count(c.script.begin(), c.script.end(), 'R')));
        EXPECT_EQ(run.Asked().size(), c.script.size());
    }
}

TEST(InterviewRun, The6520TestAsksAllTenMarkedQuestionsAndPassesWithSix)
{
    struct Case {
        const char *name;
        std::string script;
        TRunEnd end;
    };
    const Case cases[] = {
        {"6 right", "RWRWRWRWRR", TRunEnd::Passed},
        {"5 right", "RWRWRWRWRW", TRunEnd::NotPassed},
        {"6 right first, then all asked", "RRRRRRWWWW", TRunEnd::Passed},
        {"5 wrong first, then all asked", "WWWWWRRRRR", TRunEnd::NotPassed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestRandom random(6520);
        TInterviewRun run(CivicsQuestions2025(), random);
        run.Start(TInterviewMode::Test6520);
        EXPECT_EQ(run.MostQuestions(), 10);
        Answer(run, c.script);
        ASSERT_TRUE(run.Finished());
        EXPECT_EQ(run.Result().end, c.end);
        const std::vector<int> asked = Numbers(run);
        EXPECT_EQ(asked.size(), 10u);
        EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 10u);
        for (int n : asked)
            EXPECT_TRUE(CivicsQuestion2025(n).mark6520) << n;
    }
}

TEST(InterviewRun, DrawsWithoutRepetitionReseedingBeforeEachDraw)
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        TTestRandom random(seed);
        TInterviewRun run(CivicsQuestions2025(), random);
        run.Start(TInterviewMode::Test2025);
        Answer(run, Repeat('R', 11) + Repeat('W', 9));
        const std::vector<int> asked = Numbers(run);
        ASSERT_EQ(asked.size(), 20u);
        EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 20u) << "seed " << seed;
        EXPECT_TRUE(std::all_of(asked.begin(), asked.end(), [](int n) { return n >= 1 && n <= 128; }));
    }
    // Each draw is one reseed and one number below the questions still left.
    TTestRandom random(TThen::First, {127, 126, 0});
    TInterviewRun run(CivicsQuestions2025(), random);
    run.Start(TInterviewMode::Test2025);
    Answer(run, "RR");
    EXPECT_EQ(Numbers(run), (std::vector<int>{128, 127, 1}));
    EXPECT_EQ(random.reseeds, 3);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(random.lastCount, 126);
}

TEST(InterviewRun, EveryQuestionInListOrderNeverStopsAndKeepsATally)
{
    TTestRandom random{TThen::First};
    TInterviewRun run(CivicsQuestions2025(), random);
    run.Start(TInterviewMode::EveryQuestion);
    EXPECT_EQ(run.MostQuestions(), 128);
    Answer(run, Repeat('W', 20)); // far past the 2025 test's stop
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(run.WrongCount(), 20);
    EXPECT_EQ(run.Current().number, 21);
    Answer(run, Repeat('R', 108));
    ASSERT_TRUE(run.Finished());
    std::vector<int> inOrder(128);
    for (int k = 0; k < 128; ++k)
        inOrder[static_cast<std::size_t>(k)] = k + 1;
    EXPECT_EQ(Numbers(run), inOrder);
    EXPECT_EQ(random.draws, 0);
    const TRunResult result = run.Result();
    EXPECT_EQ(result.end, TRunEnd::Done);
    EXPECT_EQ(result.right, 108);
    EXPECT_EQ(result.wrong, 20);
    EXPECT_EQ(result.missed.size(), 20u);
}

TEST(InterviewRun, EveryQuestionShuffledIsTheSameOrderForTheSameSeed)
{
    auto shuffled = [](std::uint64_t seed) {
        TTestRandom random(seed);
        TInterviewRun run(CivicsQuestions2025(), random);
        run.Start(TInterviewMode::EveryQuestion, TQuestionOrder::Shuffled);
        Answer(run, Repeat('R', 128));
        EXPECT_TRUE(run.Finished());
        return Numbers(run);
    };
    const std::vector<int> first = shuffled(2025);
    EXPECT_EQ(first, shuffled(2025));
    EXPECT_NE(first, shuffled(2026));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::set<int>(sorted.begin(), sorted.end()).size(), 128u);
    EXPECT_EQ(sorted.front(), 1);
    EXPECT_EQ(sorted.back(), 128);
    EXPECT_NE(first, sorted);
}

TEST(InterviewRun, OverruleChangesTheTallyAndTheEnd)
{
    TTestRandom random{TThen::First};
    TInterviewRun run(CivicsQuestions2025(), random);
    run.Start(TInterviewMode::Test2025);

    run.Judge(TVerdict::Accepted);
    run.Count(TCount::Wrong);
    EXPECT_EQ(run.RightCount(), 0);
    EXPECT_EQ(run.WrongCount(), 1);
    EXPECT_TRUE(run.Current().Overruled());
    run.Count(TCount::Right); // changed again, back to the judge's verdict
    EXPECT_FALSE(run.Current().Overruled());
    run.Next();
    EXPECT_EQ(run.Asked()[0].count, TCount::Right);

    // The 9th wrong would end the run; counting it right keeps it going.
    Answer(run, Repeat('W', 8));
    run.Judge(TVerdict::NotAccepted);
    EXPECT_TRUE(run.EndReached());
    run.Count(TCount::Right);
    EXPECT_FALSE(run.EndReached());
    run.Next();
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(run.Asked()[9].count, TCount::Right); // the next question leaves it as counted
    EXPECT_EQ(run.RightCount(), 2);
    EXPECT_EQ(run.WrongCount(), 8);

    // Counting a not-accepted answer right can bring the end: 12 right.
    run.Start(TInterviewMode::Test2025);
    Answer(run, Repeat('R', 11));
    run.Judge(TVerdict::NotAccepted);
    EXPECT_FALSE(run.EndReached());
    run.Count(TCount::Right);
    EXPECT_TRUE(run.EndReached());
    run.Next();
    ASSERT_TRUE(run.Finished());
    EXPECT_EQ(run.Result().end, TRunEnd::Passed);
    EXPECT_EQ(run.Result().right, 12);
    EXPECT_THROW(run.Count(TCount::Wrong), std::logic_error); // the result is shown: too late
}

TEST(InterviewRun, OwnAnswersAndOrderOfOperations)
{
    TTestRandom random(TThen::First, {22}); // question 23, a senator of the learner's state
    TInterviewRun run(CivicsQuestions2025(), random);
    EXPECT_THROW(run.Judge(TVerdict::Accepted), std::logic_error);
    EXPECT_THROW(run.Current(), std::logic_error);
    EXPECT_THROW(run.TryAgain(), std::logic_error);
    EXPECT_THROW(run.Start(TInterviewMode::Missed), std::logic_error);

    run.Start(TInterviewMode::Test2025);
    ASSERT_EQ(run.Current().number, 23);
    EXPECT_THROW(run.Next(), std::logic_error); // not answered yet
    run.Judge(TVerdict::OwnAnswer);
    EXPECT_EQ(run.Current().count, TCount::None);
    EXPECT_THROW(run.Next(), std::logic_error); // the learner has not said yet
    run.Count(TCount::Right);
    EXPECT_FALSE(run.Current().Overruled());
    EXPECT_THROW(run.Judge(TVerdict::NotAccepted), std::logic_error); // no second check
    EXPECT_THROW(run.Count(TCount::None), std::logic_error);
    run.Next();

    // Shown answer, learner's own count without any check.
    run.Count(TCount::Wrong);
    EXPECT_FALSE(run.Current().verdict.has_value());
    EXPECT_EQ(run.WrongCount(), 1);
    EXPECT_THROW(run.Result(), std::logic_error);
}

TEST(InterviewRun, ANotSureVerdictCountsOnlyWhenTheLearnerChooses)
{
    TTestRandom random{TThen::First};
    TInterviewRun run(CivicsQuestions2025(), random);
    run.Start(TInterviewMode::Test2025);
    // GIVEN eight wrong, WHEN the judge is not sure of the ninth
    Answer(run, Repeat('W', 8));
    run.Judge(TVerdict::NotSure);
    // THEN nothing is counted and the run cannot go on until the learner chooses
    EXPECT_EQ(run.Current().count, TCount::None);
    EXPECT_EQ(run.WrongCount(), 8);
    EXPECT_FALSE(run.EndReached());
    EXPECT_THROW(run.Next(), std::logic_error);
    // WHEN the learner counts it wrong THEN that choice brings the stop rule's end, and it is no
    // overrule of a judge that said neither
    run.Count(TCount::Wrong);
    EXPECT_TRUE(run.EndReached());
    EXPECT_FALSE(run.Current().Overruled());
    run.Count(TCount::Right);
    EXPECT_FALSE(run.EndReached());
    EXPECT_FALSE(run.Current().Overruled());
    run.Next();
    EXPECT_EQ(run.Asked()[8].count, TCount::Right);
    EXPECT_EQ(run.Asked()[8].verdict, TVerdict::NotSure) << "the record keeps what the judge said and the choice";
}

TEST(InterviewRun, PractiseTheMissedOnesThenTryAgain)
{
    TTestRandom random{TThen::First};
    TInterviewRun run(CivicsQuestions2025(), random);
    run.Start(TInterviewMode::Test2025);
    EXPECT_THROW(run.PractiseMissed(), std::logic_error); // not finished
    Answer(run, "RWRRWWRWWWWWW"); // 4 right, then the 9th wrong: questions 1-13 in list order
    ASSERT_TRUE(run.Finished());
    const std::vector<int> missed{2, 5, 6, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(run.Result().missed, missed);

    run.PractiseMissed();
    EXPECT_EQ(run.Mode(), TInterviewMode::Missed);
    EXPECT_EQ(run.MostQuestions(), 9);
    Answer(run, "WWWWWWRRR"); // no stop at a number wrong: all 9 asked, in the order missed
    ASSERT_TRUE(run.Finished());
    EXPECT_EQ(Numbers(run), missed);
    EXPECT_EQ(run.Result().end, TRunEnd::Done);
    EXPECT_EQ(run.Result().missed, (std::vector<int>{2, 5, 6, 8, 9, 10}));

    run.TryAgain(); // the same nine again, not just the last misses
    EXPECT_EQ(run.Mode(), TInterviewMode::Missed);
    EXPECT_EQ(run.MostQuestions(), 9);
    EXPECT_EQ(run.Current().number, 2);
    EXPECT_EQ(run.RightCount() + run.WrongCount(), 0);

    Answer(run, Repeat('R', 9));
    EXPECT_THROW(run.PractiseMissed(), std::logic_error); // nothing missed
}

TEST(InterviewRun, AReviewAsksItsQuestionsInTheirOrderWithoutStop)
{
    TTestRandom random{TThen::First};
    TInterviewRun run(CivicsQuestions2025(), random);
    EXPECT_THROW(run.Start(TInterviewMode::Review), std::logic_error);
    EXPECT_THROW(run.StartReview({}), std::logic_error);
    EXPECT_THROW(run.StartReview({5, 129}), std::logic_error);
    const std::vector<int> plan{40, 3, 128, 77, 1, 2, 4, 5, 6, 9, 10};
    run.StartReview(plan);
    EXPECT_EQ(run.Mode(), TInterviewMode::Review);
    EXPECT_EQ(run.MostQuestions(), 11);
    Answer(run, Repeat('W', 11)); // no stop at 9 wrong
    ASSERT_TRUE(run.Finished());
    EXPECT_EQ(Numbers(run), plan);
    EXPECT_EQ(run.Result().end, TRunEnd::Done);
    run.TryAgain();
    EXPECT_EQ(run.Current().number, 40);
    run.StartReview({12}); // one question from the map
    Answer(run, "R");
    EXPECT_TRUE(run.Finished());
}

TEST(InterviewRun, TryAgainStartsAFreshRunOfTheSameMode)
{
    TTestRandom random(7);
    TInterviewRun run(CivicsQuestions2025(), random);
    run.Start(TInterviewMode::Test6520);
    Answer(run, Repeat('R', 10));
    ASSERT_TRUE(run.Finished());
    run.TryAgain();
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(run.Mode(), TInterviewMode::Test6520);
    EXPECT_EQ(run.Asked().size(), 1u);
    EXPECT_TRUE(CivicsQuestion2025(run.Current().number).mark6520);
    EXPECT_EQ(run.RightCount(), 0);

    // Starting another mode midway drops the run in progress.
    run.Start(TInterviewMode::EveryQuestion);
    EXPECT_EQ(run.Current().number, 1);
    EXPECT_EQ(run.Asked().size(), 1u);
}

TEST(InterviewRun, EndingEarlyKeepsWhatWasCountedAndNoPassMark)
{
    TTestRandom random{TThen::First};
    TInterviewRun run(CivicsQuestions2025(), random);
    EXPECT_THROW(run.EndEarly(), std::logic_error); // no run
    run.Start(TInterviewMode::Test2025);
    Answer(run, "RWR"); // questions 1 to 3; question 4 on display, not answered
    run.EndEarly();
    ASSERT_TRUE(run.Finished());
    EXPECT_FALSE(run.Running());
    TRunResult result = run.Result();
    EXPECT_EQ(result.end, TRunEnd::EndedEarly);
    EXPECT_EQ(result.right, 2);
    EXPECT_EQ(result.wrong, 1);
    EXPECT_EQ(result.missed, std::vector<int>{2});
    EXPECT_EQ(Numbers(run), (std::vector<int>{1, 2, 3})); // the unanswered one is not kept
    EXPECT_THROW(run.EndEarly(), std::logic_error);       // finished already

    // A question answered but not gone on from counts; the missed ones can be practised.
    run.TryAgain();
    Answer(run, "RR");
    run.Judge(TVerdict::NotAccepted);
    run.EndEarly();
    result = run.Result();
    EXPECT_EQ(result.right, 2);
    EXPECT_EQ(result.wrong, 1);
    run.PractiseMissed();
    EXPECT_EQ(run.MostQuestions(), 1);
    run.EndEarly(); // nothing answered
    EXPECT_EQ(run.Result().right + run.Result().wrong, 0);
    EXPECT_EQ(run.Result().end, TRunEnd::EndedEarly);
    EXPECT_TRUE(run.Asked().empty());
    EXPECT_THROW(run.Current(), std::logic_error);
}
