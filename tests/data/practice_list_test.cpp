// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_list.h"

#include <gtest/gtest.h>

using oathmark::data::kPracticeItems;

TEST(PracticeList, HundredNumberedItemsInOrderWithTheirOwnSpelling)
{
    ASSERT_EQ(kPracticeItems.size(), 100u);
    for (std::size_t i = 0; i < kPracticeItems.size(); ++i)
        EXPECT_EQ(kPracticeItems[i].rfind(std::to_string(i + 1) + ". ", 0), 0u) << kPracticeItems[i];
    EXPECT_EQ(kPracticeItems.front(), "1. WHAT ARE THE COLORS OF OUR FLAG?");
    EXPECT_EQ(kPracticeItems.back(), "100. HOW MANY STATES ARE THERE IN THE UNITED STATES?");
    EXPECT_EQ(kPracticeItems[66], "67. WHAT IS THE HIGHEST COURT IN THE UNTIED STATES?");
    EXPECT_EQ(kPracticeItems[90], "91. WHAT IS THE NAME OF THE PRESIDENT\x92S OFFICIAL HOME?");
}
