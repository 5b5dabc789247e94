// SPDX-License-Identifier: GPL-3.0-or-later
// The 2025 civics test as built into the program.
#include "civics_2025.h"
#include "civics_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using namespace oathmark::data;

namespace {

std::string Joined(const std::vector<std::string> &paragraphs)
{
    std::string out;
    for (const std::string &p : paragraphs)
        out += (out.empty() ? "" : "\n") + p;
    return out;
}

TCivicsSource ReadSource()
{
    std::ifstream file(OATHMARK_CIVICS_SOURCE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseCivicsSource(text.str());
}

} // namespace

// The build turned the source into tables: every field of every question came through intact.
TEST(Civics2025, TablesHoldTheSourceExactly)
{
    const TCivicsSource source = ReadSource();
    const auto questions = CivicsQuestions2025();
    ASSERT_EQ(questions.size(), source.questions.size());
    for (std::size_t k = 0; k < questions.size(); ++k) {
        const TCivicsQuestion &built = questions[k];
        const TSourceQuestion &read = source.questions[k];
        SCOPED_TRACE("question " + std::to_string(read.number));
        EXPECT_EQ(built.number, read.number);
        EXPECT_EQ(built.section, read.section);
        EXPECT_EQ(built.text, read.text);
        ASSERT_EQ(built.answers.size(), read.answers.size());
        for (std::size_t a = 0; a < built.answers.size(); ++a) {
            EXPECT_EQ(built.answers[a].text, read.answers[a].text);
            EXPECT_EQ(built.answers[a].person, read.answers[a].person);
        }
        EXPECT_TRUE(std::equal(built.refused.begin(), built.refused.end(), read.refused.begin(), read.refused.end()));
        EXPECT_EQ(built.itemsNeeded, read.itemsNeeded);
        EXPECT_EQ(built.mark6520, read.mark6520);
        EXPECT_EQ(built.own, read.own);
        EXPECT_EQ(built.note, Joined(read.note));
        EXPECT_EQ(built.holder.name, read.holder);
        EXPECT_EQ(built.holder.confirmed, read.confirmed);
        EXPECT_EQ(built.holder.changes, read.changes);
        EXPECT_EQ(built.holder.check, read.check);
    }
    const auto capitals = StateCapitals();
    ASSERT_EQ(capitals.size(), source.capitals.size());
    for (std::size_t k = 0; k < capitals.size(); ++k) {
        EXPECT_EQ(capitals[k].place, source.capitals[k].place);
        EXPECT_EQ(capitals[k].capital, source.capitals[k].capital);
    }
}

TEST(Civics2025, AllQuestionsInListOrderAndFoundByNumber)
{
    const auto questions = CivicsQuestions2025();
    ASSERT_EQ(static_cast<int>(questions.size()), kCivicsQuestionCount);
    for (int n = 1; n <= kCivicsQuestionCount; ++n) {
        EXPECT_EQ(questions[static_cast<std::size_t>(n - 1)].number, n);
        EXPECT_EQ(&CivicsQuestion2025(n), &questions[static_cast<std::size_t>(n - 1)]);
    }
    for (int outside : {0, -1, 129})
        EXPECT_THROW(CivicsQuestion2025(outside), std::out_of_range) << outside;
}

// The facts the official list fixes and learners depend on, checked against it.
TEST(Civics2025, MarksOwnAnswersAndItemCountsFollowTheOfficialList)
{
    std::set<int> marked, items2, items3, items5;
    for (const TCivicsQuestion &q : CivicsQuestions2025()) {
        if (q.mark6520)
            marked.insert(q.number);
        if (q.itemsNeeded > 1)
            (q.itemsNeeded == 2 ? items2 : q.itemsNeeded == 3 ? items3 : items5).insert(q.number);
    }
    EXPECT_EQ(marked, (std::set<int>{2, 7, 12, 20, 30, 36, 38, 39, 44, 52, 61, 66, 74, 78, 86, 94, 113, 115, 121, 126}));
    EXPECT_EQ(items2, (std::set<int>{10, 48, 67, 69}));
    EXPECT_EQ(items3, (std::set<int>{65, 126}));
    EXPECT_EQ(items5, (std::set<int>{81}));

    EXPECT_EQ(CivicsQuestion2025(23).own, TOwnAnswer::Senator);
    EXPECT_EQ(CivicsQuestion2025(29).own, TOwnAnswer::Representative);
    EXPECT_EQ(CivicsQuestion2025(61).own, TOwnAnswer::Governor);
    EXPECT_EQ(CivicsQuestion2025(62).own, TOwnAnswer::Capital);
    for (int n : {23, 61, 62})
        EXPECT_NE(CivicsQuestion2025(n).note.find("District of Columbia"), std::string_view::npos) << n;
    for (int n : {23, 29, 61, 62})
        EXPECT_NE(CivicsQuestion2025(n).note.find("territor"), std::string_view::npos) << n;
    EXPECT_EQ(CivicsQuestion2025(92).refused.size(), 1u);
    EXPECT_EQ(CivicsQuestion2025(92).refused[0], "the War between the States");
}

// Who held each office when the list was last checked, and the next day fixed by law on which it
// can change: the Speaker when the 120th Congress first meets (20th Amendment, section 2), the
// President and Vice President at the end of their term (section 1), the Chief Justice never.
TEST(Civics2025, OfficeHoldersKnowTheDayTheyCanChange)
{
    struct Holder {
        int number;
        std::string_view name;
        TCivilDate changes;
    };
    int holders = 0;
    for (const TCivicsQuestion &q : CivicsQuestions2025())
        holders += q.holder.name.empty() ? 0 : 1;
    EXPECT_EQ(holders, 4);
    for (const Holder &h : {Holder{30, "Mike Johnson", {2027, 1, 3}}, Holder{38, "Donald J. Trump", {2029, 1, 20}},
                            Holder{39, "JD Vance", {2029, 1, 20}}, Holder{57, "John G. Roberts, Jr.", {}}}) {
        const TCivicsQuestion &q = CivicsQuestion2025(h.number);
        SCOPED_TRACE(h.number);
        EXPECT_EQ(q.holder.name, h.name);
        EXPECT_EQ(q.holder.confirmed, (TCivilDate{2026, 10, 0}));
        EXPECT_EQ(q.holder.changes, h.changes);
        EXPECT_FALSE(q.holder.check.empty());
        EXPECT_TRUE(std::all_of(q.answers.begin(), q.answers.end(), [](const TCivicsAnswer &a) { return a.person; }));
        EXPECT_NE(q.note.find("on the day of your interview"), std::string_view::npos) << q.note;
        // The notes hold true on either side of the day: no "as of", no name said to hold the office.
        EXPECT_EQ(q.note.find("As of"), std::string_view::npos) << q.note;
        EXPECT_EQ(q.note.find(std::string(h.name) + " is"), std::string_view::npos) << q.note;
    }
}

TEST(Civics2025, HolderMayHaveChangedFromTheDayItCanChange)
{
    const TCivicsQuestion &speaker = CivicsQuestion2025(30);
    EXPECT_FALSE(HolderMayHaveChanged(speaker, {2026, 12, 15}));
    EXPECT_FALSE(HolderMayHaveChanged(speaker, {2027, 1, 2}));
    EXPECT_TRUE(HolderMayHaveChanged(speaker, {2027, 1, 3}));
    EXPECT_TRUE(HolderMayHaveChanged(speaker, {2031, 6, 1}));
    EXPECT_FALSE(HolderMayHaveChanged(CivicsQuestion2025(38), {2029, 1, 19}));
    EXPECT_TRUE(HolderMayHaveChanged(CivicsQuestion2025(39), {2029, 1, 20}));
    EXPECT_FALSE(HolderMayHaveChanged(CivicsQuestion2025(57), {2099, 1, 1})) << "no day is fixed";
    EXPECT_FALSE(HolderMayHaveChanged(CivicsQuestion2025(1), {2099, 1, 1})) << "no office";
}

// Question 99 names six leaders in full: a surname alone ("Truth", "Stone") is no answer.
TEST(Civics2025, WomensRightsLeadersOnlyInFull)
{
    const TCivicsQuestion &q = CivicsQuestion2025(99);
    ASSERT_EQ(q.answers.size(), 6u);
    EXPECT_TRUE(std::none_of(q.answers.begin(), q.answers.end(), [](const TCivicsAnswer &a) { return a.person; }));
}

TEST(Civics2025, CapitalsOfTheStatesThenDistrictAndTerritories)
{
    const auto capitals = StateCapitals();
    ASSERT_EQ(capitals.size(), 56u);
    EXPECT_EQ(capitals[0].place, "Alabama");
    EXPECT_EQ(capitals[0].capital, "Montgomery");
    EXPECT_EQ(capitals[49].place, "Wyoming");
    EXPECT_EQ(capitals[50].place, "District of Columbia");
    EXPECT_EQ(capitals[50].capital, "D.C. is not a state and does not have a capital.");
    std::set<std::string_view> territories;
    for (std::size_t k = 51; k < capitals.size(); ++k)
        territories.insert(capitals[k].place);
    EXPECT_EQ(territories, (std::set<std::string_view>{"American Samoa", "Guam", "Northern Mariana Islands",
                                                        "Puerto Rico", "U.S. Virgin Islands"}));
}
