// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that keep a wrong fact from being heard as right, one table a rule, with the right
// answers each must leave alone; and the order the rules are tried in.
#include "judge_rows.h"
#include "verdict_rules.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace oathmark;
using namespace oathmark::test;

namespace {

using R = judge::TReason;

TEST(JudgeRules, ANumberCountsTheAnswersThingOrNothing)
{
    ExpectRows({
        {53, "nine states", R::OtherUnit},
        {54, "five states", R::OtherUnit},
        {24, "435 senators", R::OtherUnit},
        {7, "27 states", R::OtherUnit},
        {22, "six weeks", R::OtherUnit},
        {53, "there are nine seats", R::Accepted},
        {54, "5 justices", R::Accepted},
        {22, "6 yrs", R::Accepted},
        {25, "2 days", R::OtherUnit},
        {126, "Independence Day, Labor Day, Memorial Day", R::Accepted},
        {21, "one hundred senators", R::Accepted},
        {53, "nine courts", R::OtherUnit},
        {53, "nine Supreme Court justices", R::Accepted},
        {53, "nine judges", R::Accepted},
        {24, "435 representatives", R::Accepted},
        {25, "two terms", R::OtherUnit},
        {25, "two year terms", R::Accepted},
    });
}

TEST(JudgeRules, AWordThatMakesTheAnswerNameAnotherThingRefusesIt)
{
    ExpectRows({
        {52, "the state supreme court", R::ChangedName},
        {52, "a state court", R::ChangedName},
        {52, "the local supreme court", R::ChangedName},
        {52, "the Canadian Supreme Court", R::ChangedName},
        {2, "the state constitution", R::ChangedName},
        {81, "West Virginia, New York, New Jersey, Georgia, Delaware", R::ChangedName},
        {119, "Washington, D.C. state", R::ChangedName},
        {66, "the British flag", R::ChangedName},
        {31, "the people of other states", R::ChangedName},
        {90, "West Louisiana", R::ChangedName},
        {52, "the Supreme Court", R::Accepted},
        {81, "New York, New Jersey, North Carolina, South Carolina, Virginia", R::Accepted},
        {58, "make treaties with other countries", R::Accepted},
        {64, "only citizens", R::Accepted},
        {13, "only citizens must follow the law", R::ChangedName},
        {8, "it says some people are created equal", R::ChangedName},
        {8, "it says all people are created equal", R::Accepted},
        {59, "provide federal protection", R::ChangedName},
        {59, "provide protection", R::Accepted},
    });
}

TEST(JudgeRules, APrefixThatTurnsAWordRoundRefusesIt)
{
    ExpectRows({
        {64, "noncitizens", R::NothingHeard},
        {64, "non-citizens", R::Opposite},
        {28, "unequal representation", R::NothingHeard},
        {56, "to be dependent", R::NothingHeard},
        {28, "equal representation", R::Accepted},
        {56, "to be independent", R::Accepted},
    });
}

TEST(JudgeRules, AWordThatStopsOrEndsCannotBeLeftOut)
{
    ExpectRows({
        {110, "to spread communism", R::NothingHeard},
        {111, "to help communism spread", R::NothingHeard},
        {112, "fought for racial discrimination", R::NothingHeard},
        {112, "they fought to keep discrimination", R::NothingHeard},
        {70, "refuse to pay taxes", R::Negation},
        {84, "they stopped people from passing the Constitution", R::Opposite},
        {37, "so the president does not become too powerful", R::Accepted},
        {37, "so the president becomes too powerful", R::NothingHeard},
        {110, "to stop communism spreading", R::Accepted},
        {112, "they fought to end racial discrimination", R::Accepted},
    });
}

TEST(JudgeRules, AWordThatSaysWhichWayMustGoTheAnswersWay)
{
    ExpectRows({
        {113, "he fought against civil rights", R::Opposite},
        {113, "worked against equality", R::Opposite},
        {70, "run from office", R::Opposite},
        {113, "he fought for civil rights", R::Accepted},
        {70, "run for office", R::Accepted},
    });
}

TEST(JudgeRules, AFightWithoutItsForIsForTheLearnerToJudge)
{
    ExpectRows({
        {113, "fought civil rights", R::UnplacedWord},
        {113, "fought hard for civil rights", R::Accepted},
        {112, "they fought to end racial discrimination", R::Accepted},
    });
}

TEST(JudgeRules, RolesSwappedAroundAWordOrASmallWordRefuseIt)
{
    ExpectRows({
        {60, "powers not given to the states belong to the federal government", R::OtherRole},
        {124, "out of one, many", R::OtherRole},
        {115, "the United States attacked terrorists", R::OtherRole},
        {101, "because the US attacked German ships", R::OtherRole},
        {124, "out of many, one", R::Accepted},
        {26, "to follow public opinion more closely", R::Accepted},
        {60, "the states have the powers the federal government does not have", R::Accepted},
        {124, "many out of one", R::OtherRole},
        {106, "Pearl Harbor was attacked by Japan", R::Accepted},
        {101, "US ships were attacked by Germany", R::Accepted},
    });
}

TEST(JudgeRules, ByAfterWhatWasDoneTurnsWhoDidItRound)
{
    ExpectRows({
        {115, "terrorists were attacked by the United States", R::OtherRole},
        {106, "Japan was attacked by Pearl Harbor", R::OtherRole},
        {115, "the United States was attacked by terrorists", R::Accepted},
        {47, "the president is advised by the cabinet", R::Accepted},
    });
}

TEST(JudgeRules, AnotherCountryDoingWhatTheAnswersDoerDidRefusesIt)
{
    ExpectRows({
        {106, "the US attacked Pearl Harbor", R::OtherDoer},
        {101, "because America attacked U.S. ships", R::OtherDoer},
        {106, "the Japanese bombed Pearl Harbor", R::Accepted},
        {101, "because Germany attacked American ships", R::Accepted},
        {100, "the Korean War", R::Accepted},
    });
}

TEST(JudgeRules, NamesKeepTheirPlaces)
{
    ExpectRows({
        {114, "to force the Kuwaiti military from Iraq", R::OtherRole},
        {114, "to force the Iraqi army out of Kuwait", R::Accepted},
        {114, "to force the Iraqi army out of Turkey", R::OtherFact},
        {89, "aide to General George Custer", R::OtherFact},
        {89, "aide to General Washington", R::Accepted},
        {88, "president during the Spanish war", R::OtherFact},
        {88, "president during the War of 1812", R::Accepted},
        {82, "the Constitution of the United States", R::Accepted},
    });
}

TEST(JudgeRules, ANameIsNeverMisspeltIntoAnother)
{
    ExpectRows({
        {39, "JD Vane", R::NothingHeard},
        {39, "Vince Vaughn", R::NothingHeard},
        {38, "Trumb", R::NothingHeard},
        {39, "James David Vance", R::Accepted},
        {39, "J. D. Vance", R::Accepted},
        {78, "Jeffersen", R::Accepted},
        {83, "Ramilton", R::NothingHeard},
        {83, "Hamiltn", R::Accepted},
        {57, "John Robert", R::NearName},
        {78, "Jeffers", R::NearName},
        {57, "John Roberts", R::Accepted},
        {105, "Franklin Roosevelt Jr", R::OtherFact},
        {57, "John Roberts Jr", R::Accepted},
        {83, "Jay Z", R::OtherPerson},
        {83, "John Jay", R::Accepted},
        {83, "Madison i think", R::Accepted},
        {78, "Jefferson Davis", R::UnplacedWord},
        {78, "Jefferson wrote it", R::Accepted},
    });
}

TEST(JudgeRules, ShortFormsOfAnAnswerAreAnswers)
{
    ExpectRows({
        {41, "veto", R::Accepted},
        {41, "he can veto bills", R::Accepted},
        {46, "agencies", R::Accepted},
        {71, "it is the law", R::Accepted},
        {72, "because it's the law", R::Accepted},
        {119, "D.C.", R::Accepted},
        {108, "the Soviets", R::Accepted},
        {15, "so one branch is not too strong", R::Accepted},
        {32, "the voters of their state", R::Accepted},
        {15, "so no branch gets too powerful", R::Accepted},
        {15, "so no single branch becomes too powerful", R::Accepted},
        {128, "a day to honor veterans", R::Accepted},
        {127, "a day to honor veterans", R::NothingHeard},
        {41, "he can veto laws", R::Accepted},
        {8, "it says all men are created equal", R::Accepted},
        {70, "join the army", R::Accepted},
        {77, "quartering soldiers", R::Accepted},
        {106, "to join the Axis Powers", R::UnplacedWord},
    });
}

TEST(JudgeRules, AnyTribeOfTheFederalListIsAnAnswerSpeltAsListed)
{
    ExpectRows({
        {117, "Comanche", R::Accepted},
        {117, "the Zuni tribe", R::Accepted},
        {117, "Tohono O'odham", R::Accepted},
        {117, "Osage Nation", R::Accepted},
        {117, "Lumbee", R::Accepted},
        {117, "Santa Ana Pueblo", R::Accepted},
        {117, "the Pit River tribe", R::Accepted},
        {117, "Cherokie", R::NearName},
        {117, "Comanchi", R::NearName},
        {117, "Aztec", R::NothingHeard},
        {117, "Cherokee Nation of Canada", R::ChangedName},
    });
}

TEST(JudgeRules, AnUnknownWordBeforeTheAnswerIsForTheLearnerToJudge)
{
    ExpectRows({
        {2, "the Bolivian constitution", R::UnplacedWord},
        {2, "our beloved Constitution", R::UnplacedWord},
        {3, "it hides the parts of government", R::UnplacedWord},
        {73, "they wanted to be free", R::Accepted},
        {2, "the constitution, I am quite certain", R::Accepted},
    });
}

TEST(JudgeRules, TwoAnswersRunTogetherAreForTheLearnerToJudge)
{
    ExpectRows({
        {73, "religious opportunity", R::UnplacedWord},
        {69, "support or oppose an issue, vote", R::Accepted},
        {127, "a holiday to honor soldiers who died in military service", R::Accepted},
    });
}

TEST(JudgeRules, AnotherWordWhereAPartOfTheAnswerIsLeftOutIsForTheLearnerToJudge)
{
    ExpectRows({
        {101, "because Germany sank U.S. ships", R::UnplacedWord},
        {49, "it decides who is elected governor", R::UnplacedWord},
        {95, "it sold slaves in the Confederacy", R::UnplacedWord},
        {127, "a day to honor soldiers who died in war", R::UnplacedWord},
        {101, "because Germany attacked ships", R::Accepted},
        {95, "freed the slaves in the Confederacy", R::Accepted},
    });
}

TEST(JudgeRules, AWordOfTheListBesideTheAnswerIsForTheLearnerToJudge)
{
    ExpectRows({
        {128, "a holiday to honor people who have served in the police", R::UnplacedWord},
        {40, "the vice president of the senate", R::UnplacedWord},
        {31, "the president of their state", R::UnplacedWord},
        {27, "two for every congressional district", R::UnplacedWord},
        {27, "two for each state", R::Accepted},
        {22, "a senator serves six years", R::Accepted},
        {1, "it is a representative democracy where people vote", R::Accepted},
        {16, "the congress, the president, the supreme court", R::Accepted},
        {73, "freedom, they wanted a better life", R::Accepted},
    });
}

TEST(JudgeRules, AWordOfTheListWhereTheAnswerLeavesOutAWordThatSaysSomethingIsForTheLearnerToJudge)
{
    ExpectRows({
        {20, "Congress vetoes the federal budget", R::UnplacedWord},
        {67, "keep loyalty to other countries and obey the laws", R::UnplacedWord},
        {125, "a holiday to celebrate U.S. presidents", R::UnplacedWord},
        {20, "makes the federal budget", R::Accepted},
        {3, "it protects the rights of citizens", R::Accepted},
        {40, "the vice president takes over", R::Accepted},
    });
}

TEST(JudgeRules, WhoseOrWhichAfterTheAnswerIsForTheLearnerToJudge)
{
    ExpectRows({
        {48, "Secretary of State and Attorney General of California", R::UnplacedWord},
        {113, "worked for equality for all robots", R::UnplacedWord},
        {48, "Secretary of State and Attorney General", R::Accepted},
        {113, "worked for equality for all Americans", R::Accepted},
        {40, "the vice president of course", R::Accepted},
        {128, "a holiday to honor the soldiers of other countries", R::ChangedName},
        {58, "make treaties with other countries", R::Accepted},
    });
}

TEST(JudgeRules, AYearOrCountTheQuestionsNotesNameIsTrueOfItAnyOtherIsAnotherFact)
{
    ExpectRows({
        {87, "he wrote the Declaration of Independence in 1776", R::Accepted},
        {87, "he wrote the Declaration of Independence in 1787", R::OtherFact},
        {97, "the 14th amendment of 1868", R::Accepted},
        {97, "the 14th amendment of 1865", R::OtherFact},
        {97, "the 14th amendment in 1868 weeks", R::OtherFact},
        {115, "terrorists took over four planes", R::Accepted},
        {115, "terrorists took over five planes", R::OtherFact},
        {115, "terrorists took over four planes in 2002", R::OtherFact},
    });
}

TEST(JudgeRules, AnOrBesideFillerAloneIsNoHedge)
{
    // Found by judge_properties_fuzz: filler before a leading "or" made the next item a guess.
    ExpectRows({
        {2, "well, or blah, the Constitution", R::Accepted},
        {2, "blah, the Constitution", R::Accepted},
        {2, "the Constitution or blah", R::Hedge},
    });
}

TEST(JudgeRules, FillerAnywhereChangesNoVerdict)
{
    // Found by judge_properties_fuzz: filler after a number took it for the number of a list's
    // item, so the wrong fact went unheard.
    ExpectRows({
        {57, "John G. Roberts, 6.", R::OtherFact},
        {57, "John G. Roberts, 6. um", R::OtherFact},
        {57, "John G. Roberts, 6. well", R::OtherFact},
        {57, "John G. Roberts, 6. uh, I think", R::OtherFact},
        {57, "um, John uh Roberts hmm", R::Accepted},
        {53, "nine um states", R::OtherUnit},
        {57, "1. um John Roberts", R::Accepted},
    });
}

TEST(JudgeRules, AreTriedInTheStatedOrder)
{
    std::vector<std::string> names;
    for (const judge::TNamedRule &rule : judge::VerdictRules())
        names.emplace_back(rule.name);
    const std::vector<std::string> stated = {
        "RefusedAnswer", "NothingHeard", "Negation",       "Opposite",       "Direction",    "OtherUnit",
        "OtherThing",    "OtherFact",    "OtherRole",      "SwappedRoles",   "PassiveRoles", "OtherActor",   "OtherPerson",
        "ShortenedName", "Hedge",        "OtherQuestion",  "InPlaceOfAName", "ChangedName",  "TooFew",
        "UnplacedWord",  "MixedAnswers", "InPlaceOfAPart", "InPlaceOfAWordLeftOut", "DirectionLeftOut", "OfAnother",
        "ListWordBeside"};
    EXPECT_EQ(names, stated);
    // The first rule that finds something decides: a number with another unit beside a state court
    // is told by its unit, which comes first.
    ExpectRows({{53, "nine state courts", R::OtherUnit}});
}

} // namespace

namespace {

TEST(JudgeReasons, SayInPlainWordsWhichWordRefusesAnAnswer)
{
    const struct {
        int question;
        const char *typed;
        const char *reason;
    } rows[] = {
        {52, "a state court", "'state' court: the question asks for the highest court in the whole country"},
        {52, "the state supreme court",
         "'state' supreme court: the question asks for the highest court in the whole country"},
        {2, "the Canadian constitution", "'canadian' constitution: the question is about the United States"},
        {90, "West Louisiana", "'west' louisiana: that is another place"},
        {53, "nine states", "'states': the question asks how many seats"},
        {22, "six weeks", "'weeks': the answer counts years"},
        {64, "non-citizens", "'non' citizens: that says the opposite of the answer"},
        {86, "Lincoln was the first president", "'lincoln': that is not in the answer"},
        {106, "the US attacked Pearl Harbor", "'us' attacked pearl harbor: the answer says another did it"},
        {113, "he fought against civil rights", "'against': that says the opposite of the answer"},
        {2, "the Constitution", ""},
        {2, "the Bill of Rights", ""},
    };
    for (const auto &row : rows) {
        const TJudgement judgement = JudgeAnswerWithReason(row.question, row.typed);
        EXPECT_EQ(judgement.reason, row.reason) << row.typed;
        EXPECT_EQ(judgement.verdict, JudgeAnswer(row.question, row.typed)) << row.typed;
    }
}

} // namespace
