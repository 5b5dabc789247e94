// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the 2025 civics test's source, on a small fixture and on faulty copies of it.
#include "civics_source.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace oathmark::data;

namespace {

// Two questions, one marked, two states: the limits the fixture is read with.
const TCivicsLimits kFixtureLimits{.questionCount = 2, .markedCount = 1, .stateCount = 2};

const std::vector<std::string> kFixture{
    "# A small source for the tests.",             // 1
    "section Part: One",                           // 2
    "question 1",                                  // 3
    "text First?",                                 // 4
    "answer Alpha",                                // 5
    "person (Jane) Doe",                           // 6
    "needs 2",                                     // 7
    "mark 65/20",                                  // 8
    "refused Gamma",                               // 9
    "",                                            // 10
    "question 2",                                  // 11
    "text Who is the governor of your state now?", // 12
    "own governor",                                // 13
    "note Give your governor.",                    // 14
    "state Alpha | A",                             // 15
    "state Beta | B",                              // 16
    "district District of Columbia | Not a state.", // 17
    "territory Guam | Hagåtña",                    // 18
};

// The fixture with some of its lines (numbered from 1) replaced; a replacement may hold
// several lines.
std::string Fixture(const std::map<int, std::string> &replaced = {}, const std::string &end = "\n")
{
    std::string text;
    for (std::size_t k = 0; k < kFixture.size(); ++k) {
        const auto replacement = replaced.find(static_cast<int>(k) + 1);
        text += (replacement == replaced.end() ? kFixture[k] : replacement->second) + end;
    }
    return text;
}

} // namespace

TEST(CivicsSource, ReadsEveryField)
{
    const TCivicsSource source = ParseCivicsSource(Fixture(), kFixtureLimits);
    ASSERT_EQ(source.questions.size(), 2u);
    const TSourceQuestion &first = source.questions[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.section, "Part: One");
    EXPECT_EQ(first.text, "First?");
    ASSERT_EQ(first.answers.size(), 2u);
    EXPECT_EQ(first.answers[0].text, "Alpha");
    EXPECT_FALSE(first.answers[0].person);
    EXPECT_EQ(first.answers[1].text, "(Jane) Doe");
    EXPECT_TRUE(first.answers[1].person);
    EXPECT_EQ(first.itemsNeeded, 2);
    EXPECT_TRUE(first.mark6520);
    EXPECT_EQ(first.refused, std::vector<std::string>{"Gamma"});
    EXPECT_EQ(first.own, TOwnAnswer::None);
    EXPECT_TRUE(first.holder.empty());

    const TSourceQuestion &second = source.questions[1];
    EXPECT_EQ(second.own, TOwnAnswer::Governor);
    EXPECT_TRUE(second.answers.empty());
    EXPECT_EQ(second.itemsNeeded, 1);
    EXPECT_FALSE(second.mark6520);
    EXPECT_EQ(second.note, std::vector<std::string>{"Give your governor."});

    ASSERT_EQ(source.capitals.size(), 4u);
    EXPECT_EQ(source.capitals[1].place, "Beta");
    EXPECT_EQ(source.capitals[1].capital, "B");
    EXPECT_EQ(source.capitals[2].kind, TPlaceKind::District);
    EXPECT_EQ(source.capitals[3].kind, TPlaceKind::Territory);
    EXPECT_EQ(source.capitals[3].capital, "Hagåtña");
}

TEST(CivicsSource, ReadsAnOfficeHolderWithItsDates)
{
    const std::string holder = "holder (Jane) Doe\nconfirmed 2026-10\nchanges 2028-02-29\ncheck www.example.gov";
    const TSourceQuestion first = ParseCivicsSource(Fixture({{9, holder}}), kFixtureLimits).questions[0];
    EXPECT_EQ(first.holder, "(Jane) Doe");
    EXPECT_EQ(first.confirmed, (TCivilDate{2026, 10, 0}));
    EXPECT_EQ(first.changes, (TCivilDate{2028, 2, 29}));
    EXPECT_EQ(first.check, "www.example.gov");

    const std::string none = "holder Alpha\nconfirmed 2026-10\nchanges none";
    const TSourceQuestion unfixed = ParseCivicsSource(Fixture({{9, none}}), kFixtureLimits).questions[0];
    EXPECT_EQ(unfixed.changes, TCivilDate{});
    EXPECT_TRUE(unfixed.check.empty());
}

TEST(CivicsSource, WindowsLineEndsReadTheSame)
{
    const TCivicsSource source = ParseCivicsSource(Fixture({}, "\r\n"), kFixtureLimits);
    ASSERT_EQ(source.questions.size(), 2u);
    EXPECT_EQ(source.questions[0].answers[0].text, "Alpha");
    EXPECT_EQ(source.capitals[3].capital, "Hagåtña");
}

TEST(CivicsSource, EachFaultNamesItsLine)
{
    struct Case {
        const char *name;
        std::map<int, std::string> replaced;
        int line;
        const char *message;
    };
    const Case cases[] = {
        {"unknown key", {{5, "anser Alpha"}}, 5, "unknown key \"anser\""},
        {"key without a value", {{9, "refused"}}, 9, "refused needs a value"},
        {"field outside a question", {{3, "# no question line"}}, 4, "text outside a question"},
        {"question before any section", {{2, "# no section"}}, 3, "before any section"},
        {"missing text", {{4, "# no text"}}, 3, "question 1 has no text"},
        {"second text", {{5, "text Again?"}}, 5, "a second text for question 1"},
        {"text without end mark", {{4, "text First"}}, 4, "neither \"?\" nor \".\""},
        {"number skipped", {{11, "question 3"}}, 11, "question 3 out of order: question 2 comes next"},
        {"number repeated", {{11, "question 1"}}, 11, "question 1 out of order"},
        {"number not a number", {{11, "question two"}}, 11, "question needs a number"},
        {"more questions than the test", {{14, "note Give your governor.\nquestion 3"}}, 15,
         "question 3: the test has 2 questions"},
        {"file ends early", {{11, "#"}, {12, "#"}, {13, "#"}, {14, "#"}}, 18, "the file ends after question 1"},
        {"no answers", {{5, "#"}, {6, "#"}, {7, "#"}, {9, "#"}}, 3, "question 1 has no answers"},
        {"repeated answer", {{6, "answer Alpha"}}, 6, "answer \"Alpha\" given twice"},
        {"unbalanced parentheses", {{6, "person (Jane Doe"}}, 6, "unbalanced parentheses"},
        {"items needed larger than the answers", {{7, "needs 3"}}, 7, "needs 3 items but lists only 2 answers"},
        {"items needed not a number", {{7, "needs two"}}, 7, "needs a number of items"},
        {"items needed zero", {{7, "needs 0"}}, 7, "needs a number of items"},
        {"refused answer also accepted", {{9, "refused Alpha"}}, 9, "refused answer \"Alpha\" is also accepted"},
        {"unknown mark", {{8, "mark 65"}}, 8, "the only mark is 65/20"},
        {"marked count above", {{14, "note Give your governor.\nmark 65/20"}}, 15, "more than 1 questions marked"},
        {"marked count below", {{8, "# unmarked"}}, 18, "0 questions marked 65/20; the test has 1"},
        {"unknown own kind", {{13, "own mayor"}}, 13, "own is senator, representative, governor or capital"},
        {"own answer with answers", {{13, "own governor\nanswer Somebody"}}, 14, "it lists no answers"},
        {"own answer without a note", {{14, "# no note"}}, 13, "question 2 needs a note that says what to give"},
        {"own kind used twice",
         {{5, "#"}, {6, "#"}, {7, "#"}, {9, "#"}, {8, "mark 65/20\nown governor\nnote Give it."}},
         15, "own governor already belongs to question 1"},
        {"office held now without a holder", {{13, "answer Somebody"}, {14, "# no note"}}, 11,
         "asks who holds an office now: it needs its holder"},
        {"holder not an answer", {{9, "holder Beta\nconfirmed 2026-10\nchanges none"}}, 9,
         "holder \"Beta\" is not an accepted answer of question 1"},
        {"holder without confirmed", {{9, "holder Alpha\nchanges none"}}, 9, "needs the month its holder was confirmed"},
        {"holder without changes", {{9, "holder Alpha\nconfirmed 2026-10"}}, 9, "needs the day its holder can next"},
        {"dates without a holder", {{9, "confirmed 2026-10"}}, 9, "question 1 names no holder"},
        {"second holder", {{9, "holder Alpha\nholder Alpha"}}, 10, "a second holder for question 1"},
        {"confirmed with a day", {{9, "holder Alpha\nconfirmed 2026-10-05"}}, 10, "confirmed needs a year and month"},
        {"confirmed month 13", {{9, "holder Alpha\nconfirmed 2026-13"}}, 10, "confirmed needs a year and month"},
        {"changes not a real day", {{9, "holder Alpha\nconfirmed 2026-10\nchanges 2027-02-29"}}, 11,
         "changes needs a day such as 2027-01-03"},
        {"changes without a day", {{9, "holder Alpha\nconfirmed 2026-10\nchanges 2027-01"}}, 11, "changes needs a day"},
        {"changes in the month confirmed", {{9, "holder Alpha\nconfirmed 2026-10\nchanges 2026-10-31"}}, 11,
         "can change only after the month its holder was confirmed"},
        {"place without a capital", {{18, "territory Guam"}}, 18, "\"place | capital\""},
        {"states out of order", {{15, "state Beta | B"}, {16, "state Alpha | A"}}, 16,
         "\"Alpha\" out of alphabetical order"},
        {"state after the district",
         {{16, "district District of Columbia | Not a state."}, {17, "state Beta | B"}}, 17,
         "the states come first"},
        {"too many states", {{16, "state Beta | B\nstate Gamma | C"}}, 17, "more than 2 states"},
        {"too few states", {{16, "# one state"}}, 18, "1 states with capitals; there are 2"},
        {"no district", {{17, "# no district"}}, 18, "no district line"},
        {"question after the capitals", {{18, "territory Guam | Hagåtña\nquestion 3"}}, 19,
         "a question after the capitals"},
        {"trailing blank", {{5, "answer Alpha "}}, 5, "ends with a blank"},
        {"leading blank", {{5, " answer Alpha"}}, 5, "starts with a blank"},
        {"two blanks", {{5, "answer Alpha  Beta"}}, 5, "two blanks in a row"},
        {"tab", {{5, "answer\tAlpha"}}, 5, "a tab or control character"},
        {"not UTF-8", {{5, "answer Alph\xff"}}, 5, "not UTF-8 text"},
        {"overlong UTF-8", {{5, "answer \xc0\xaf"}}, 5, "not UTF-8 text"},
        {"truncated UTF-8", {{5, "answer Hag\xc3"}}, 5, "not UTF-8 text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseCivicsSource(Fixture(c.replaced), kFixtureLimits);
            ADD_FAILURE() << "read without a fault";
        } catch (const ECivicsSource &fault) {
            EXPECT_EQ(fault.Line(), c.line) << fault.what();
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
        }
    }
}

TEST(CivicsSource, EmptySourceFaultsOnItsFirstLine)
{
    try {
        ParseCivicsSource("", kFixtureLimits);
        ADD_FAILURE() << "read without a fault";
    } catch (const ECivicsSource &fault) {
        EXPECT_EQ(fault.Line(), 1);
        EXPECT_STREQ(fault.what(), "the file ends after question 0; the test has 2");
    }
}

TEST(CivicsSource, TablesEscapeWhatCppLiteralsCannotHoldAsIs)
{
    const TCivicsSource source =
        ParseCivicsSource(Fixture({{5, R"(answer Say "yes" \ or no)"}, {14, "note One.\nnote Two."}}), kFixtureLimits);
    const std::string cpp = CivicsTablesCpp(source, "fixture.txt");
    EXPECT_NE(cpp.find(R"({"Say \"yes\" \\ or no", false})"), std::string::npos) << cpp;
    EXPECT_NE(cpp.find(R"(.note = "One.\nTwo.")"), std::string::npos) << cpp;
    EXPECT_NE(cpp.find("Generated from fixture.txt"), std::string::npos);
}
