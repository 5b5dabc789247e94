// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_day.h"
#include "question_states.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace oathmark::progress {
namespace {

TAnswer On(int day, int question, bool right, THow how = THow::Typed)
{
    return {DateText(day) + "T10:00:00", day, question, right, how, TPractice::Every};
}

std::vector<int> All()
{
    std::vector<int> pool(128);
    std::iota(pool.begin(), pool.end(), 1);
    return pool;
}

TEST(QuestionStates, GradesAsTheLearnerAnswered)
{
    const struct {
        bool right;
        THow how;
        TGrade grade;
    } rows[] = {{true, THow::Typed, TGrade::Good},  {true, THow::Own, TGrade::Good},
                {true, THow::Shown, TGrade::Hard},  {true, THow::Overruled, TGrade::Hard},
                {false, THow::Typed, TGrade::Again}, {false, THow::Shown, TGrade::Again},
                {false, THow::Overruled, TGrade::Again}, {false, THow::Own, TGrade::Again}};
    for (const auto &row : rows)
        EXPECT_EQ(GradeOf(On(0, 1, row.right, row.how)), row.grade) << row.right << static_cast<int>(row.how);
}

TEST(QuestionStates, StandingsAndTheOrderOfReview)
{
    const int monday = DayNumber(2026, 12, 14);
    TLearnerProgress progress;
    progress.AddAll({On(monday, 10, true), On(monday, 11, false), On(monday, 12, true, THow::Shown),
                     On(monday - 40, 13, true), On(monday - 38, 13, true), On(monday - 27, 13, true)});
    const int tuesday = monday + 1;
    EXPECT_EQ(progress.Standing(1, tuesday), TStanding::New);
    EXPECT_EQ(progress.Standing(10, tuesday), TStanding::Learning); // Good: due in 2 days
    EXPECT_EQ(progress.Standing(11, tuesday), TStanding::Due);      // Again: due the next day
    EXPECT_EQ(progress.Standing(12, tuesday), TStanding::Due);      // Hard: due the next day
    EXPECT_EQ(progress.Standing(13, tuesday), TStanding::Known);
    EXPECT_EQ(progress.Standing(10, monday + 2), TStanding::Due);
    EXPECT_EQ(progress.Recall(1, tuesday), 0.0);

    const std::vector<int> pool = All();
    EXPECT_EQ(progress.DueCount(pool, tuesday), 2);
    EXPECT_EQ(progress.UnseenCount(pool), 124);
    EXPECT_EQ(progress.DueBy(pool, monday + 2), 3);
    // Due first (the least remembered first), then the most likely forgotten, then new in order.
    const std::vector<int> order = progress.ReviewOrder(pool, tuesday, 6);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 13, 10, 1, 2}));
    EXPECT_LT(progress.Recall(11, tuesday), progress.Recall(12, tuesday));
    EXPECT_LT(progress.Recall(13, tuesday), progress.Recall(10, tuesday)); // a month old, not a day
    const std::vector<int> marked = {13, 20, 11};
    EXPECT_EQ(progress.ReviewOrder(marked, tuesday, 10), (std::vector<int>{11, 13, 20}));
}

TEST(QuestionStates, TheChanceOfPassingFollowsWhatIsRemembered)
{
    const int day = DayNumber(2026, 12, 15);
    TLearnerProgress progress;
    const std::vector<int> pool = All();
    EXPECT_EQ(progress.PassChanceOn(pool, kRule2025, day), 0.0); // nothing answered: forgotten
    for (int q = 1; q <= 128; ++q)
        progress.Add(On(day, q, true));
    EXPECT_NEAR(progress.PassChanceOn(pool, kRule2025, day), 1.0, 1e-12); // all just recalled
    const double soon = progress.PassChanceOn(pool, kRule2025, day + 3);
    const double later = progress.PassChanceOn(pool, kRule2025, day + 60);
    EXPECT_GT(soon, later);
    EXPECT_GT(later, 0.0);
    progress.Clear();
    EXPECT_EQ(progress.UnseenCount(pool), 128);
    EXPECT_THROW(progress.Memory(129), std::out_of_range);
}

} // namespace
} // namespace oathmark::progress
