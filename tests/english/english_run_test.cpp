// SPDX-License-Identifier: GPL-3.0-or-later
#include "english_run.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace oathmark::english {
namespace {

const std::vector<std::string> kPool{"A.", "B.", "C.", "D."};

TEST(EnglishRunTest, StopsAtTheFirstRightSentenceOrAfterThree)
{
    struct TRow { std::vector<bool> answers; TEnglishRun::TState end; std::size_t lastNumber; };
    const TRow rows[] = {
        {{true}, TEnglishRun::TState::Passed, 1},
        {{false, true}, TEnglishRun::TState::Passed, 2},
        {{false, false, true}, TEnglishRun::TState::Passed, 3},
        {{false, false, false}, TEnglishRun::TState::NotPassed, 3},
        {{false, false, false, true}, TEnglishRun::TState::NotPassed, 3}, // over: no more answers
        {{false}, TEnglishRun::TState::Asking, 2},
    };
    for (const TRow &row : rows) {
        TEnglishRun run(kPool, [](std::size_t) { return 0; });
        for (bool right : row.answers)
            run.Answer(right);
        EXPECT_EQ(run.State(), row.end);
        EXPECT_EQ(run.Number(), row.lastNumber);
    }
}

TEST(EnglishRunTest, AsksThreeDifferentSentences)
{
    std::size_t draw = 0;
    TEnglishRun run(kPool, [&](std::size_t count) { return (draw++ * 7 + 3) % count; });
    std::set<std::string> asked;
    for (int k = 0; k < 3; ++k) {
        asked.insert(run.Sentence());
        run.Answer(false);
    }
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_THROW(TEnglishRun({"A.", "B."}, [](std::size_t) { return 0; }), std::invalid_argument);
}

} // namespace
} // namespace oathmark::english
