// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace oathmark::judge;

namespace {

// The variants but the clauses before a first comma, sorted.
std::vector<std::string> Texts(std::string_view official, bool person = false)
{
    std::vector<std::string> texts;
    for (const TAnswerVariant &variant : AnswerVariants(official, person)) {
        if (!variant.firstClause)
            texts.push_back(variant.text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

using Strings = std::vector<std::string>;

TEST(AnswerVariants, SayOrLeaveOutEachParenthesisedPart)
{
    EXPECT_EQ(Texts("(U.S.) Constitution"), (Strings{"Constitution", "U.S. Constitution"}));
    EXPECT_EQ(Texts("Senate and House (of Representatives)"),
              (Strings{"Senate and House", "Senate and House of Representatives"}));
    EXPECT_EQ(Texts("Citizens in their (congressional) district"),
              (Strings{"Citizens in their congressional district", "Citizens in their district"}));
    EXPECT_EQ(Texts("Serve in the military (if needed)"),
              (Strings{"Serve in the military", "Serve in the military if needed"}));
}

TEST(AnswerVariants, SayAParenthesisedAlternativeInsteadOfTheWordBeforeIt)
{
    EXPECT_EQ(Texts("Secretary of War (Defense)"),
              (Strings{"Secretary of Defense", "Secretary of War", "Secretary of War Defense"}));
    EXPECT_EQ(Texts("Saved (or preserved) the Union"),
              (Strings{"Saved or preserved the Union", "Saved the Union", "preserved the Union"}));
    EXPECT_EQ(Texts("Twenty-seven (27)"), (Strings{"27", "Twenty-seven", "Twenty-seven 27"}));
    EXPECT_EQ(Texts("British soldiers stayed in houses (boarding, quartering)"),
              (Strings{"British soldiers stayed in boarding", "British soldiers stayed in houses",
                       "British soldiers stayed in houses boarding, quartering",
                       "British soldiers stayed in quartering"}));
}

TEST(AnswerVariants, SayAParenthesisedNameInsteadOfAllBeforeIt)
{
    EXPECT_EQ(Texts("The Great Compromise (Connecticut Compromise)"),
              (Strings{"Connecticut Compromise", "The Great Compromise", "The Great Compromise Connecticut Compromise"}));
    EXPECT_EQ(Texts("Provide safety (fire departments)"),
              (Strings{"Provide safety", "Provide safety fire departments", "fire departments"}));
    const Strings serve = Texts("Serve (help, do important work for) the nation");
    EXPECT_NE(std::find(serve.begin(), serve.end(), "help the nation"), serve.end());
    EXPECT_NE(std::find(serve.begin(), serve.end(), "do important work for the nation"), serve.end());
}

TEST(AnswerVariants, TakeNoAlternativeFromAPartThatOpensWithASmallWordOrListsAGroup)
{
    EXPECT_EQ(Texts("The Vice President (of the United States)").size(), 2u);
    EXPECT_EQ(Texts("To support the Allied Powers (England, France, and Russia)").size(), 2u);
    EXPECT_EQ(Texts("Derive citizenship (under conditions set by Congress)").size(), 2u);
    EXPECT_EQ(Texts("(Because of) the 22nd Amendment").size(), 2u) << "nothing before it";
}

TEST(AnswerVariants, GiveAPersonsSurnameAlone)
{
    const std::vector<TAnswerVariant> roberts = AnswerVariants("John G. Roberts, Jr.", true);
    const auto surname = std::find_if(roberts.begin(), roberts.end(), [](const TAnswerVariant &v) { return v.surname; });
    ASSERT_NE(surname, roberts.end());
    EXPECT_EQ(surname->text, "Roberts");
    EXPECT_EQ(Texts("(Thomas) Jefferson", true), (Strings{"Jefferson", "Thomas Jefferson"}));
    EXPECT_EQ(Texts("Harriet Tubman", false), (Strings{"Harriet Tubman"})) << "not a person's answer";
}

TEST(AnswerVariants, GiveTheClauseBeforeTheFirstCommaMarkedAsSuch)
{
    const std::vector<TAnswerVariant> born =
        AnswerVariants("Be born in the United States, under the conditions set by the 14th Amendment", false);
    const auto clause = std::find_if(born.begin(), born.end(), [](const TAnswerVariant &v) { return v.firstClause; });
    ASSERT_NE(clause, born.end());
    EXPECT_EQ(clause->text, "Be born in the United States");
}

TEST(AnswerVariants, GiveWellKnownOtherNames)
{
    const Strings day = Texts("Independence Day");
    EXPECT_NE(std::find(day.begin(), day.end(), "Fourth of July"), day.end());
}

TEST(AnswerVariants, StayFewForAnyWording)
{
    std::string crowded;
    for (int i = 0; i < 20; ++i)
        crowded += "word (alternative, other) ";
    EXPECT_LE(AnswerVariants(crowded, true).size(), kMostVariants);
    EXPECT_FALSE(AnswerVariants("Unclosed (part", false).empty());
    EXPECT_TRUE(AnswerVariants("", false).empty());
}

} // namespace
