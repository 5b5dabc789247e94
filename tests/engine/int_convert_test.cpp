// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"
#include "int_convert.h"

#include <gtest/gtest.h>

using namespace oathmark;

TEST(StrToInt, AcceptsDecimalAndHexadecimalForms)
{
    const struct {
        const char *text;
        std::int32_t value;
    } cases[] = {
        {"$60", 96},         {" 5", 5},          {"+7", 7},           {"0x1F", 31},
        {"x1f", 31},         {"X10", 16},        {"0X10", 16},        {"-2147483648", -2147483648},
        {"2147483647", 2147483647}, {"$FFFFFFFF", -1}, {"$80000000", -2147483647 - 1},
        {"-$10", -16},       {"   -42", -42},    {"007", 7},          {"0", 0},
        {"-0", 0},           {"96", 96},         {"$0000000F", 15},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsEverythingElseQuotingTheText)
{
    const char *cases[] = {
        "",   " ",  "5 ", "1.5", "-", "+-1", "$", "0x", "2147483648", "-2147483649",
        "$123456789", "\xEF\xBC\x91" /* fullwidth one */, "\t5", "5x", "0x-1", "$G", "++1", "1e3",
        "99999999999999999999",
    };
    for (const char *text : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError &error) {
            EXPECT_EQ(std::string(error.what()), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt, TextWithEmbeddedNulIsRejected)
{
    EXPECT_THROW(StrToInt(std::string_view("5\0", 2)), EConvertError);
}

TEST(IntToStr, PlainDigitsWithMinus)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(1234567), "1234567");
}
