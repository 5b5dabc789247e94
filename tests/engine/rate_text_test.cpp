// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_text.h"

#include <gtest/gtest.h>

using namespace oathmark;

TEST(RateText, ExtendedPrecisionThenFifteenSignificantDigits)
{
    const struct {
        int correct, asked;
        const char *text;
    } cases[] = {
        {3, 3, "100 %"}, {2, 3, "66.6666666666667 %"}, {1, 8, "12.5 %"}, {0, 5, "0 %"}, {1, 96, "1.04166666666667 %"},
        // Pairs where plain double arithmetic would give another last digit.
        {14, 27, "51.8518518518519 %"}, {27, 35, "77.1428571428571 %"}, {17, 37, "45.9459459459459 %"},
        {19, 37, "51.3513513513514 %"}, {32, 39, "82.0512820512821 %"}, {5, 52, "9.61538461538461 %"},
        {43, 65, "66.1538461538462 %"}, {62, 79, "78.4810126582279 %"}, {47, 91, "51.6483516483516 %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RateText(SuccessRate(c.correct, c.asked), "."), c.text) << c.correct << " of " << c.asked;
}

TEST(RateText, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(RateText(SuccessRate(2, 3), ","), "66,6666666666667 %");
    EXPECT_EQ(RateText(SuccessRate(1, 8), "\xD9\xAB"), "12\xD9\xAB" "5 %"); // Arabic decimal separator
    EXPECT_EQ(RateText(SuccessRate(5, 5), ","), "100 %");
}

TEST(RateText, RunWithoutAnswersScoresZero)
{
    EXPECT_EQ(RateText(SuccessRate(0, 0), "."), "0 %");
}
