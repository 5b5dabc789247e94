// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_source.h"

#include <gtest/gtest.h>

#include <array>

using namespace oathmark;

TEST(RandomSource, ClockSourceDrawsEveryValueInRangeAndNothingElse)
{
    TClockRandomSource source;
    std::array<int, 96> seen{};
    for (int i = 0; i < 20000; ++i) {
        source.Reseed();
        const std::int32_t r = source.Below(96);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 96);
        ++seen[static_cast<std::size_t>(r)];
    }
    // Uniform: about 208 each; a stuck or biased generator falls far outside this band.
    for (int count : seen) {
        EXPECT_GT(count, 100);
        EXPECT_LT(count, 330);
    }
}

TEST(RandomSource, SplitMixIsTheReferenceSequence)
{
    TSplitMix64 generator(1234567);
    EXPECT_EQ(generator(), 6457827717110365317ull);
    EXPECT_EQ(generator(), 3203168211198807973ull);
}
