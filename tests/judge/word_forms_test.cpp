// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_forms.h"

#include <gtest/gtest.h>

#include <vector>

using namespace oathmark::judge;

namespace {

TEST(Stem, GivesTheFormsOfAWordOneStem)
{
    const std::vector<std::vector<std::string_view>> families = {
        {"protect", "protects", "protected", "protecting"},
        {"write", "writes", "wrote", "written", "writing", "writer", "writers"},
        {"declare", "declares", "declared", "declaration"},
        {"govern", "governs", "government", "governments"},
        {"amendment", "amendments", "amend"},
        {"country", "countries"},
        {"tax", "taxes", "taxation"},
        {"represent", "representative", "representatives", "representation"},
        {"equal", "equality"},
        {"stop", "stopped", "stopping"},
        {"free", "freed"},
        {"state", "states"},
        {"power", "powers", "powerful"},
        {"invent", "inventor", "invented"},
        {"senate", "senator", "senators"},
    };
    for (const auto &family : families) {
        for (const std::string_view word : family)
            EXPECT_EQ(Stem(word), Stem(family.front())) << word << " and " << family.front();
    }
}

TEST(Stem, KeepsApartWordsThatOnlyLookAlike)
{
    const std::vector<std::pair<std::string_view, std::string_view>> apart = {
        {"independent", "independence"}, // judges free of politics, a nation free of Britain
        {"congress", "congres"},
        {"native", "nation"},
        {"us", "used"},
        {"governor", "government"},
        {"president", "presidency"},
    };
    for (const auto &[a, b] : apart)
        EXPECT_NE(Stem(a), Stem(b)) << a << " and " << b;
}

TEST(SpellingTolerance, GrowsWithTheWordAndForgivesNothingInShortOnes)
{
    EXPECT_EQ(SpellingTolerance(2), 0);
    EXPECT_EQ(SpellingTolerance(3), 0);
    EXPECT_EQ(SpellingTolerance(4), 1);
    EXPECT_EQ(SpellingTolerance(8), 1);
    EXPECT_EQ(SpellingTolerance(9), 2);
    EXPECT_EQ(SpellingTolerance(12), 2);
    EXPECT_EQ(SpellingTolerance(13), 3);
}

TEST(WithinEditDistance, CountsInsertionsDeletionsSubstitutionsAndSwaps)
{
    struct TCase {
        std::string_view a, b;
        int distance;
    };
    const TCase cases[] = {
        {"constitution", "constitution", 0}, {"consitution", "constitution", 1},
        {"constitutoin", "constitution", 1}, {"constition", "constitution", 2},
        {"kongres", "congress", 2},          {"senate", "state", 2},
        {"", "war", 3},                      {"jefferson", "jeferson", 1},
    };
    for (const TCase &c : cases) {
        EXPECT_TRUE(WithinEditDistance(c.a, c.b, c.distance)) << c.a << " / " << c.b;
        if (c.distance > 0) {
            EXPECT_FALSE(WithinEditDistance(c.a, c.b, c.distance - 1)) << c.a << " / " << c.b;
        }
    }
    const std::string longer(100, 'a');
    EXPECT_FALSE(WithinEditDistance(longer, longer + "b", 3)) << "words this long are compared whole";
    EXPECT_TRUE(WithinEditDistance(longer, longer, 3));
}

TEST(Concepts, GroupsAFewGeneralSynonymsAndNothingElse)
{
    const auto same = [](std::string_view a, std::string_view b) { return (Concepts(Stem(a)) & Concepts(Stem(b))) != 0; };
    EXPECT_TRUE(same("freedom", "liberty"));
    EXPECT_TRUE(same("britain", "england"));
    EXPECT_TRUE(same("japan", "japanese"));
    EXPECT_TRUE(same("america", "#us"));
    EXPECT_TRUE(same("stop", "not"));
    EXPECT_TRUE(same("obey", "follow"));
    EXPECT_FALSE(same("citizens", "people")) << "only citizens vote";
    EXPECT_FALSE(same("vote", "elect"));
    EXPECT_FALSE(same("senate", "congress"));
    EXPECT_EQ(Concepts(Stem("constitution")), 0u);
    EXPECT_EQ(NegationConcept() & Concepts(Stem("prevent")), NegationConcept());
}

TEST(WordClasses, TellFillerLightWordsNegationsAndDoubts)
{
    for (const std::string_view word : {"the", "i", "think", "maybe", "answer", "is", "um"})
        EXPECT_TRUE(IsStopWord(word)) << word;
    for (const std::string_view word : {"constitution", "not", "after", "before", "more", "right"})
        EXPECT_FALSE(IsStopWord(word)) << word;
    for (const std::string_view word : {"people", "americans", "country", "day", "#us"})
        EXPECT_TRUE(IsLightWord(Stem(word))) << word;
    EXPECT_FALSE(IsLightWord(Stem("citizens")));
    for (const std::string_view word : {"not", "no", "never", "nobody", "nor", "refused"})
        EXPECT_TRUE(IsNegation(word)) << word;
    EXPECT_FALSE(IsNegation("stop")) << "implies a negation in an answer, says none in a typed one";
    EXPECT_TRUE(IsDoubtWord("sure"));
    EXPECT_TRUE(IsUnitOfTime(Stem("months")));
    EXPECT_FALSE(IsUnitOfTime(Stem("day"))) << "Independence Day is no length of time";
}

} // namespace
