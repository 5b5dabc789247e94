// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing_judge.h"

#include "sentences.h"
#include "word_likeness.h"

#include <gtest/gtest.h>

#include <random>

namespace oathmark::english {
namespace {

struct TAttempt {
    const char *dictated;
    const char *written;
};

void ExpectVerdicts(std::initializer_list<TAttempt> attempts, bool passed)
{
    for (const TAttempt &attempt : attempts) {
        const TWritingVerdict verdict = JudgeWriting(attempt.dictated, attempt.written);
        std::string said;
        for (const auto &difference : verdict.differences)
            said += "\n  " + DescribeDifference(difference);
        EXPECT_EQ(verdict.passed, passed) << attempt.dictated << " | " << attempt.written << said;
        EXPECT_EQ(WritingPasses(attempt.dictated, attempt.written), passed);
    }
}

TEST(WritingJudgeTest, SlipsThatKeepTheSentencePass)
{
    ExpectVerdicts({
        // spelling
        {"Washington was the first President.", "Washington was the first Presidnet."},
        {"Thanksgiving is in November.", "Thanksgiveing is in Novembar"},
        {"Delaware was the first state.", "Deleware was the frist state"},
        {"Labor Day is in September.", "Labour Day is in Septembre."},
        {"Independence Day is in July.", "Indepence Day is in July."},
        // capitals and punctuation
        {"Congress meets in Washington, D.C.", "congress meets in washington dc"},
        {"Presidents' Day is in February.", "Presidents Day is in february"},
        {"Presidents' Day is in February.", "Presidents\xE2\x80\x99 Day is in February."},
        {"The flag is red, white, and blue.", "THE FLAG IS RED WHITE AND BLUE"},
        // words joined or split
        {"The President lives in the White House.", "The President lives in the Whitehouse."},
        {"Thanksgiving is in November.", "Thanks giving is in November."},
        {"The White House is in Washington, D.C.", "The White House is in Washington D. C."},
        // short words left out or changed, grammar
        {"Lincoln was the President during the Civil War.", "Lincoln was President during Civil War"},
        {"People come here to be free.", "People come here be free."},
        {"Congress meets in Washington, D.C.", "Congress meet on Washington, D.C."},
        {"The United States has fifty states.", "The United States have fifty state."},
        {"American Indians lived here first.", "American Indian lives here first."},
        {"The flag is red, white, and blue.", "The flag is the red, white, blue"},
        // numbers as digits or words
        {"The United States has fifty states.", "The United States has 50 states."},
        {"Congress has 100 Senators.", "Congress has one hundred Senators."},
        {"Congress has one hundred Senators.", "Congress has a hundred Senators."},
        {"Adams was the second President.", "Adams was the 2nd President."},
        {"Freedom of speech is one right.", "Freedom of speech is a right."},
        {"Washington was the first President.", "Washington was the firstPresident."},
        // a slip of the keys
        {"We pay taxes.", "We we pay taxes"},
    }, true);
}

TEST(WritingJudgeTest, AnotherSentenceOrAShortenedWordDoesNot)
{
    ExpectVerdicts({
        // a different word
        {"Washington was the first President.", "Lincoln was the first President."},
        {"Adams was the second President.", "Adams was the first President."},
        {"Thanksgiving is in November.", "Thanksgiving is in December."},
        {"Congress has one hundred Senators.", "Congress has 50 Senators."},
        // a slip that makes another word
        {"The flag is red, white, and blue.", "The flat is red, white, and blue."},
        {"The flag is red, white, and blue.", "The flag is read, white, and blue."},
        {"We pay taxes.", "We pay taxis."},
        // past recognising
        {"The President lives in the White House.", "The Prsdnt lives in the White House."},
        // a content word left out or added
        {"Canada is north of the United States.", "Canada is of the United States."},
        {"The White House is in Washington, D.C.", "The White House is in Washington."},
        {"Washington is the Father of Our Country.", "Washington is the Father of Our Country and the first President."},
        // shortened
        {"Washington is the Father of Our Country.", "Wash. is the Father of Our Country."},
        {"Labor Day is in September.", "Labor Day is in Sept."},
        {"Flag Day is in June.", "Flag Day is in Jun"},
        {"The United States has fifty states.", "The US has fifty states."},
        {"New York City was the first capital of the United States.", "NYC was the first capital of the United States."},
        {"California has the most people.", "CA has the most people."},
        {"The flag is red, white, and blue.", "The flag is red, white & blue."},
        {"Washington is on the one dollar bill.", "Washington is on the $1 bill."},
        // too little
        {"Washington was the first President.", "Washington"},
        {"Washington was the first President.", "first President"},
        {"Washington was the first President.", ""},
        {"Washington was the first President.", " . , "},
    }, false);
}

// A number dictated in digits may be written in words, misspelt as any word may be; a slip that
// reads as another number is not that number.
TEST(WritingJudgeTest, ANumberInWordsIsJudgedByItsSpelling)
{
    ExpectVerdicts({
        {"The United States has 50 states.", "The United States has fivety states."},
        {"The United States has 50 states.", "The United States has fifti states."},
        {"Congress has 100 Senators.", "Congress has one handred Senators."},
        {"Congress has 100 Senators.", "Congress has onehundred Senators."},
        {"Washington was the first President.", "Washington was the firts President."},
    }, true);
    ExpectVerdicts({
        {"The United States has 50 states.", "The United States has fiftee states."},
        {"The United States has fifty states.", "The United States has fiften states."},
        {"The United States has 50 states.", "The United States has sixty states."},
        {"Congress has 100 Senators.", "Congress has one thousand Senators."},
    }, false);
}

// A word spelt as it sounds is the word, unless that spelling is a word of its own.
TEST(WritingJudgeTest, AWordSpeltByEarIsRecognised)
{
    ExpectVerdicts({
        {"California has the most people.", "California has the most pipol."},
        {"Flag Day is in June.", "Flag Day is in Joon."},
        {"Mexico is south of the United States.", "Meksiko is south of the United States."},
        {"We pay taxes.", "We pay taksis."},
    }, true);
    ExpectVerdicts({
        {"People come here to be free.", "People come hear to be free."},
        {"Flag Day is in June.", "Flag Day is in Jan."},
        {"The flag is red, white, and blue.", "The flag is road, white, and blue."},
        {"Citizens can vote.", "Citizens can vat."},
    }, false);
}

TEST(WritingJudgeTest, ASpellingSoundsAsItIsSaid)
{
    const std::vector<std::pair<std::string, std::string>> rows{
        {"people", "papal"}, {"pipol", "papal"}, {"june", "jan"},     {"joon", "jan"},
        {"mexico", "maksaka"}, {"meksiko", "maksaka"}, {"phone", "fan"}, {"quick", "kak"},
        {"city", "sata"},     {"yes", "yas"},       {"dollar", "dalar"}, {"zoo", "sa"},
    };
    for (const auto &[spelling, sound] : rows)
        EXPECT_EQ(SoundKey(spelling), sound) << spelling;
}

// A word written in two pieces is judged as the one word, slips and all; pieces that are a
// number in digits, or a letter or two, are not a word cut in two.
TEST(WritingJudgeTest, AWordInTwoPiecesIsJudgedWhole)
{
    ExpectVerdicts({
        {"Thanksgiving is in November.", "Thanks givng is in November."},
        {"Thanksgiving is in November.", "Tanks giving is in November."},
        {"Congress meets in the capital.", "Con gres meets in the capital."},
    }, true);
    ExpectVerdicts({
        {"Independence Day is in July.", "Independence Day is in 4 July."},
        {"Congress meets in the capital.", "Congress meets in the x y."},
    }, false);
}

TEST(WritingJudgeTest, NumbersAreSpeltInWords)
{
    const std::vector<std::pair<std::pair<long, bool>, std::string>> rows{
        {{0, false}, "zero"},         {{1, false}, "one"},     {{13, false}, "thirteen"},
        {{50, false}, "fifty"},       {{55, false}, "fiftyfive"}, {{100, false}, "onehundred"},
        {{120, false}, "onehundredtwenty"}, {{2027, false}, "twothousandtwentyseven"},
        {{1, true}, "first"},         {{2, true}, "second"},   {{20, true}, "twentieth"},
        {{21, true}, ""},             {{10000, false}, ""},    {{-1, false}, ""},
    };
    for (const auto &[number, words] : rows)
        EXPECT_EQ(NumberInWords(number.first, number.second), words) << number.first;
}

TEST(WritingJudgeTest, NamesEachDifferenceInPlainWords)
{
    struct TRow { const char *dictated; const char *written; std::vector<std::string> said; };
    const TRow rows[] = {
        {"Washington was the first President.", "Wash. was the first Presidnet",
         {"Wash.: a shortened word, not allowed", "Presidnet: spelling, forgiven"}},
        {"Congress has one hundred Senators.", "Congress 100 senators",
         {"has: left out, not allowed", "100: the number \"one hundred\" written another way, allowed",
          "senators: capital letter, forgiven"}},
        {"The flag is red, white, and blue.", "The flag is red white blue",
         {"and: a short word left out, allowed"}},
        {"Flag Day is in June.", "", {"Nothing written, not allowed"}},
    };
    for (const TRow &row : rows) {
        std::vector<std::string> said;
        for (const auto &difference : JudgeWriting(row.dictated, row.written).differences)
            said.push_back(DescribeDifference(difference));
        EXPECT_EQ(said, row.said) << row.written;
    }
}

TEST(WritingJudgeTest, MarksWhereEachDifferenceStands)
{
    const std::string written = "The Presidnet live in the White House";
    const auto verdict = JudgeWriting("The President lives in the White House.", written);
    ASSERT_EQ(verdict.differences.size(), 2u);
    const auto &spelling = verdict.differences[0];
    EXPECT_EQ(written.substr(spelling.writtenBegin, spelling.writtenEnd - spelling.writtenBegin), "Presidnet");
    EXPECT_EQ(spelling.dictated, "President");
    const auto left = JudgeWriting("The flag is red, white, and blue.", "The flag is red white blue").differences;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].writtenBegin, std::string("The flag is red white").size());
    EXPECT_EQ(left[0].writtenBegin, left[0].writtenEnd);
}

// Every built-in sentence passes as dictated and fails with a content word dropped or cut short;
// random bytes never pass and never break the judge.
TEST(WritingJudgeTest, EveryWritingSentenceIsJudgedByItsWords)
{
    for (const TLine &line : BuiltInSentences().writing) {
        EXPECT_TRUE(WritingPasses(line.text, line.text)) << line.text;
        std::string lower = line.text;
        for (char &c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(WritingPasses(line.text, lower)) << lower;
        const std::size_t last = line.text.rfind(' ');
        EXPECT_FALSE(WritingPasses(line.text, line.text.substr(0, last))) << "last word left out: " << line.text;
    }
    std::mt19937 random(30);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 600, '\0');
        for (char &c : bytes)
            c = char(random() % 256);
        EXPECT_FALSE(WritingPasses("We pay taxes.", bytes));
    }
}

} // namespace
} // namespace oathmark::english
