// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_tokens.h"
#include "number_words.h"
#include "typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace oathmark::judge;

namespace {

// Tokens as one line: words as they are, numbers as #value (#4th for an ordinal), "," between
// listed items and "/" between alternatives.
std::string Shown(std::string_view typed)
{
    std::string shown;
    for (const TToken &token : Tokenise(FoldTypedText(typed))) {
        if (!shown.empty())
            shown += ' ';
        switch (token.kind) {
        case TTokenKind::Word:
            shown += token.text;
            break;
        case TTokenKind::Number:
            shown += '#';
            shown += std::to_string(token.value);
            if (token.ordinal)
                shown += "th";
            break;
        case TTokenKind::Separator:
            shown += token.join == TJoin::Or ? "/" : ",";
            break;
        }
    }
    return shown;
}

struct TTokenCase {
    const char *typed;
    const char *shown;
};

void ExpectShown(std::initializer_list<TTokenCase> cases)
{
    for (const TTokenCase &c : cases)
        EXPECT_EQ(Shown(c.typed), c.shown) << c.typed;
}

TEST(Tokenise, OpensContractionsAndDropsPossessives)
{
    ExpectShown({
        {"I don't know", "i do not know"},
        {"it isn't, they won't, can't", "it is not , they will not , can not"},
        {"I dont know, it doesnt", "i do not know , it does not"},
        {"the state's population", "the state population"},
        {"it's the Americans' houses", "it the americans houses"},
        {"O'Neill", "oneill"},
    });
}

TEST(Tokenise, JoinsInitialsAndNamesTheUnitedStatesOneWay)
{
    ExpectShown({
        {"U.S.A.", "usa"},
        {"the U.S. Constitution", "the us constitution"},
        {"U. S. citizens", "#us citizens"},
        {"United States of America", "#us"},
        {"Washington, D.C.", "washington , dc"},
        {"Washington D C", "washington dc"},
        {"District of Columbia", "dc"},
        {"Susan B. Anthony", "susan b anthony"},
        {"Dr. King Jr. was here.", "dr king jr was here"},
    });
}

TEST(Tokenise, ExpandsShorthandLearnersType)
{
    ExpectShown({
        {"WWII", "world war #2"},
        {"ww1", "world war #1"},
        {"MLK", "martin luther king"},
        {"FDR", "franklin roosevelt"},
        {"NY, NJ", "new york , new jersey"},
        {"the govt", "the government"},
        {"idk", "i do not know"},
    });
}

TEST(Tokenise, ReadsNumbersFromDigits)
{
    ExpectShown({
        {"27", "#27"},
        {"27th", "#27th"},
        {"1st 2nd 3rd", "#1th #2th #3th"},
        {"1,000 people", "#1000 people"},
        {"the 1800s", "the #1800"},
        {"4, 1776", "#4 , #1776"},
        {"9/11", "september #11"},
        {"7/4/1776", "july #4 #1776"},
        {"27/28", "#27 / #28"},
        {"N-400", "n #400"},
        {"99999999999", "99999999999"},
    });
}

TEST(Tokenise, ReadsNumbersFromWords)
{
    ExpectShown({
        {"twenty-seven", "#27"},
        {"twenty seventh", "#27th"},
        {"four hundred thirty-five", "#435"},
        {"four hundred and thirty five", "#435"},
        {"one hundred", "#100"},
        {"a hundred", "a #100"},
        {"seventeen seventy-six", "#1776"},
        {"nineteen twenty", "#1920"},
        {"nineteen oh five", "#1905"},
        {"two thousand one", "#2001"},
        {"four thirty-five", "#435"},
        {"World War One", "world war #1"},
        {"World War II", "world war #2"},
        {"I think so", "i think so"},
        {"two, three", "#2 , #3"},
        {"two three", "#2 #3"},
    });
}

TEST(Tokenise, DropsTheNumbersOfATypedList)
{
    ExpectShown({
        {"1. Liberty 2. Equality", "liberty , equality"},
        {"1) Liberty\n2) Equality", "liberty , equality"},
        {"27.", "#27"},
        {"27. ", "#27"},
        {"1. um Liberty 2. well, Equality", "liberty , well , equality"},
    });
}

TEST(Tokenise, KeepsNoHesitationSoundAndNumbersNoItemOfFillerAlone)
{
    // Found by judge_properties_fuzz: "6. um" read as the number of an item and dropped.
    ExpectShown({
        {"the um Constitution uh", "the constitution"},
        {"hmm, er, 27", "#27"},
        {"6. um", "#6"},
        {"6. well", "#6 , well"},
        {"6. uh, I think", "#6 , i think"},
    });
}

TEST(Tokenise, MakesOneSeparatorOfEachRunAndNoneAtTheEnds)
{
    ExpectShown({
        {"Senate and House", "senate , house"},
        {"Senate & House", "senate , house"},
        {"legislative, executive, and judicial", "legislative , executive , judicial"},
        {"Washington or Lincoln", "washington / lincoln"},
        {"Washington, or Lincoln", "washington / lincoln"},
        {"27/28", "#27 / #28"},
        {", and the Constitution.", "the constitution"},
        {"freedom; liberty\n\nequality", "freedom , liberty , equality"},
    });
}

TEST(ReadNumberWords, TellsHowManyWordsItTookAndWhetherItIsALoneOne)
{
    const std::vector<std::string_view> oneOfThem = {"one", "of", "them"};
    const TNumberRead one = ReadNumberWords(oneOfThem);
    EXPECT_EQ(one.value, 1);
    EXPECT_EQ(one.words, 1u);
    EXPECT_TRUE(one.wordOne);
    EXPECT_FALSE(one.ordinal);

    const std::vector<std::string_view> hundredAnd = {"hundred", "and", "constitution"};
    const TNumberRead hundred = ReadNumberWords(hundredAnd);
    EXPECT_EQ(hundred.value, 100);
    EXPECT_EQ(hundred.words, 1u) << "an \"and\" not followed by a number word stays a word";

    const std::vector<std::string_view> first = {"first", "president"};
    EXPECT_TRUE(ReadNumberWords(first).ordinal);
    EXPECT_TRUE(ReadNumberWords(first).wordOne);

    const std::vector<std::string_view> none = {"constitution"};
    EXPECT_EQ(ReadNumberWords(none).words, 0u);
}

} // namespace
