// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_1252.h"

#include <gtest/gtest.h>

using oathmark::Windows1252ToUtf8;

TEST(Windows1252, MapsEveryByteRangeToItsCharacter)
{
    const struct {
        std::string_view in;
        const char *out;
    } cases[] = {
        {"PRESIDENT\x92S", "PRESIDENT\u2019S"},
        {"\x80", "\u20AC"},
        {"\x93quoted\x94", "\u201Cquoted\u201D"},
        {"\x9F", "\u0178"},
        {"\x81", "\u0081"},                // undefined in the code page: kept as the C1 control
        {"caf\xE9 \xA0\xFF", "caf\u00E9 \u00A0\u00FF"}, // the Latin-1 half
    };
    for (const auto &c : cases)
        EXPECT_EQ(Windows1252ToUtf8(c.in), c.out);
}
