// SPDX-License-Identifier: GPL-3.0-or-later
#include "fsrs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace oathmark::progress {
namespace {

// Review histories with what FSRS-6 makes of them, worked out by hand from the formulas of
// open-spaced-repetition's "The Algorithm" and py-fsrs 6 (its 21 default parameters, desired
// retention 0.9, no learning steps, no fuzz) by fsrs_reference.py beside this file, which
// shares nothing with the scheduler: after the last answer, the stability and difficulty, the
// recall predicted at the moment of that answer, the next interval, and the recall 10 days on.
struct TReferenceRow {
    const char *name;
    std::vector<std::pair<int, TGrade>> answers; // day, grade
    double stability;
    double difficulty;
    double recallAtLastAnswer;
    int interval;
    double recallTenDaysOn;
};

const std::vector<TReferenceRow> kReference = {
    {"first Again", {{0, TGrade::Again}}, 0.212000000, 6.413300000, 0.000000000, 1, 0.551845498},
    {"first Hard", {{0, TGrade::Hard}}, 1.293100000, 5.112170706, 0.000000000, 1, 0.717869655},
    {"first Good", {{0, TGrade::Good}}, 2.306500000, 2.118103970, 0.000000000, 2, 0.774366917},
    {"first Easy", {{0, TGrade::Easy}}, 8.295600000, 1.000000000, 0.000000000, 8, 0.886657220},
    {"Good on each due day", {{0, TGrade::Good}, {2, TGrade::Good}, {13, TGrade::Good}, {59, TGrade::Good}, {222, TGrade::Good}, {719, TGrade::Good}}, 1345.528777543, 2.083724126, 0.900061777, 1346, 0.998881205},
    {"Good then Again when due", {{0, TGrade::Good}, {2, TGrade::Again}}, 0.607580106, 7.394502741, 0.909493256, 1, 0.645258957},
    {"forgotten then relearnt", {{0, TGrade::Good}, {2, TGrade::Again}, {3, TGrade::Good}, {5, TGrade::Good}}, 5.939814195, 7.370182641, 0.912040622, 6, 0.860446150},
    {"twice on the first day", {{0, TGrade::Good}, {0, TGrade::Good}}, 2.306500000, 2.111214236, 1.000000000, 2, 0.774366917},
    {"Again twice on the first day", {{0, TGrade::Again}, {0, TGrade::Again}}, 0.083356717, 8.806304469, 1.000000000, 1, 0.478818914},
    {"Hard on the first day after Good", {{0, TGrade::Good}, {0, TGrade::Hard}}, 1.333378717, 4.752858489, 1.000000000, 1, 0.720870267},
    {"late by a month", {{0, TGrade::Good}, {30, TGrade::Good}}, 37.420638389, 2.111214236, 0.667526334, 37, 0.964756471},
    {"early, the next day", {{0, TGrade::Good}, {1, TGrade::Good}}, 7.315300744, 2.111214236, 0.946847499, 7, 0.877128357},
    {"Hard when due", {{0, TGrade::Good}, {2, TGrade::Hard}}, 7.513320367, 4.752858489, 0.909493256, 8, 0.879187747},
    {"Easy when due", {{0, TGrade::Good}, {2, TGrade::Easy}}, 18.521754182, 1.000000000, 0.909493256, 19, 0.936594197},
    {"Again after months", {{0, TGrade::Good}, {2, TGrade::Good}, {12, TGrade::Good}, {60, TGrade::Again}}, 2.902824377, 7.389975788, 0.893800821, 3, 0.796392702},
};

TEST(Fsrs, FollowsTheReferenceHistories)
{
    const TFsrs fsrs;
    for (const TReferenceRow &row : kReference) {
        SCOPED_TRACE(row.name);
        TMemory memory;
        double recallAtAnswer = 0;
        for (const auto &[day, grade] : row.answers) {
            recallAtAnswer = fsrs.Retrievability(memory, day);
            memory = fsrs.Review(memory, grade, day);
        }
        const int lastDay = row.answers.back().first;
        EXPECT_NEAR(memory.stability, row.stability, 1e-6 * row.stability);
        EXPECT_NEAR(memory.difficulty, row.difficulty, 1e-6);
        EXPECT_NEAR(recallAtAnswer, row.recallAtLastAnswer, 1e-6);
        EXPECT_EQ(memory.dueDay - lastDay, row.interval);
        EXPECT_EQ(memory.lastDay, lastDay);
        EXPECT_EQ(memory.reviews, static_cast<int>(row.answers.size()));
        EXPECT_NEAR(fsrs.Retrievability(memory, lastDay + 10), row.recallTenDaysOn, 1e-6);
    }
}

TEST(Fsrs, RecallIsZeroForAQuestionNeverAnsweredAndOneOnTheDayOfAnAnswer)
{
    const TFsrs fsrs;
    EXPECT_EQ(fsrs.Retrievability(TMemory{}, 20000), 0.0);
    const TMemory memory = fsrs.Review(TMemory{}, TGrade::Good, 20000);
    EXPECT_DOUBLE_EQ(fsrs.Retrievability(memory, 20000), 1.0);
    // A clock set back counts no time, and the stability is the day on which recall is 90 %.
    EXPECT_DOUBLE_EQ(fsrs.Retrievability(memory, 19990), 1.0);
    const TMemory held{10.0, 5.0, 0, 10, 1};
    EXPECT_NEAR(fsrs.Retrievability(held, 10), 0.9, 1e-12);
}

TEST(Fsrs, IntervalsAreWholeDaysFromOneToAHundredYears)
{
    const TFsrs fsrs;
    EXPECT_EQ(fsrs.NextInterval(0.001), 1);
    EXPECT_EQ(fsrs.NextInterval(10.0), 10); // at retention 0.9 the interval is the stability
    EXPECT_EQ(fsrs.NextInterval(1e9), TFsrs::kLongestInterval);
    // A higher desired retention reviews sooner.
    EXPECT_LT(TFsrs(TFsrs::kDefaultParameters, 0.95).NextInterval(10.0), 10);
}

} // namespace
} // namespace oathmark::progress
