// SPDX-License-Identifier: GPL-3.0-or-later
#include "written_words.h"

#include <gtest/gtest.h>

namespace oathmark::english {
namespace {

std::vector<std::string> Keys(std::string_view sentence)
{
    std::vector<std::string> keys;
    for (const TWord &word : SplitWords(sentence))
        keys.push_back(word.number ? "#" + std::to_string(*word.number) + (word.ordinal ? "th" : "") : word.key);
    return keys;
}

TEST(WrittenWordsTest, SplitsIntoWordsAndNumbers)
{
    struct TRow { const char *sentence; std::vector<std::string> keys; };
    const TRow rows[] = {
        {"The flag is red, white, and blue.", {"the", "flag", "is", "red", "white", "and", "blue"}},
        {"Washington, D.C.", {"washington", "dc"}},
        {"Presidents\xE2\x80\x99 Day", {"presidents", "day"}},
        {"one hundred Senators", {"#100", "senators"}},
        {"one-hundred and fifty", {"#100", "and", "#50"}},
        {"fifty five 100 1st second", {"#55", "#100", "#1th", "#2th"}},
        {"one one", {"#1", "#1"}},
        {"$1 bill & more", {"#1", "$", "bill", "&", "more"}},
        {"Wash.D.C.", {"wash", "dc"}},
        {"  ...  ", {}},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(Keys(row.sentence), row.keys) << row.sentence;
}

TEST(WrittenWordsTest, KeepsWhereEachWordStandsAndHowItEnds)
{
    const std::string sentence = "We pay \xE2\x80\x9Ctaxes\xE2\x80\x9D, Wash. D.C.";
    const auto words = SplitWords(sentence);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(sentence.substr(words[2].begin, words[2].end - words[2].begin), "taxes");
    EXPECT_TRUE(words[3].endsWithPeriod);
    EXPECT_EQ(words[3].text, "Wash");
    EXPECT_TRUE(words[4].initials);
    EXPECT_EQ(words[4].text, "D.C.");
}

TEST(WrittenWordsTest, AnyBytesAreSafeAndTheWorkIsBounded)
{
    std::string noise;
    for (int i = 0; i < 5000; ++i)
        noise += char((i * 37) % 256);
    EXPECT_LE(SplitWords(noise).size(), kJudgedWords);
    std::string words;
    for (int i = 0; i < 500; ++i)
        words += "a ";
    EXPECT_LE(SplitWords(words).size(), kJudgedWords);
    EXPECT_LE(SplitWords(std::string(100000, '9')).size(), 1u);
}

} // namespace
} // namespace oathmark::english
