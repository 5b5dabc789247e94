// SPDX-License-Identifier: GPL-3.0-or-later
// What an officer does not accept, rule by rule, as learners type it.
#include "judge_rows.h"

using namespace oathmark;
using namespace oathmark::test;

namespace {

using R = judge::TReason;

TEST(JudgeRefuses, NothingOrADoubt)
{
    ExpectRows({
        {2, "", R::NothingHeard},
        {2, "   \n\t ", R::NothingHeard},
        {2, "?", R::NothingHeard},
        {2, "I don't know", R::NothingHeard},
        {7, "idk", R::NothingHeard},
        {12, "I'm not sure", R::NothingHeard},
        {38, "no idea", R::NothingHeard},
        {78, "I do not remember", R::NothingHeard},
        {86, "pass", R::NothingHeard},
        {119, "the answer is", R::NothingHeard},
        {52, "the highest court", R::NothingHeard},
        {40, "the president", R::NothingHeard},
        {17, "the branch", R::NothingHeard},
    });
}

TEST(JudgeRefuses, TheAnswerToAnotherQuestion)
{
    ExpectRows({
        {2, "the Declaration of Independence", R::NothingHeard},
        {2, "the Bill of Rights", R::NothingHeard},
        {9, "the Constitution", R::NothingHeard},
        {11, "the constitution", R::NothingHeard},
        {18, "the president", R::NothingHeard},
        {18, "the Senate", R::NothingHeard},
        {17, "legislative", R::NothingHeard},
        {32, "the president", R::NothingHeard},
        {40, "the speaker of the house", R::NothingHeard},
        {41, "makes laws", R::NothingHeard},
        {43, "Congress", R::NothingHeard},
        {45, "the Senate", R::NothingHeard},
        {46, "the Supreme Court", R::NothingHeard},
        {47, "makes laws", R::NothingHeard},
        {50, "Congress", R::NothingHeard},
        {58, "give drivers licenses", R::NothingHeard},
        {59, "print money", R::NothingHeard},
        {64, "everyone", R::NothingHeard},
        {64, "people", R::NothingHeard},
        {74, "Americans", R::NothingHeard},
        {76, "the civil war", R::NothingHeard},
        {82, "the Declaration of Independence", R::NothingHeard},
        {56, "the Declaration of Independence", R::NothingHeard},
        {83, "Jefferson", R::NothingHeard},
        {90, "Alaska", R::NothingHeard},
        {93, "Pearl Harbor", R::NothingHeard},
        {96, "the revolutionary war", R::NothingHeard},
        {100, "the civil war", R::NothingHeard},
        {105, "Lincoln", R::NothingHeard},
        {108, "China", R::NothingHeard},
        {112, "freed the slaves", R::NothingHeard},
        {114, "to stop communism", R::NothingHeard},
        {120, "Washington DC", R::NothingHeard},
        {123, "America the Beautiful", R::NothingHeard},
        {30, "Nancy Pelosi", R::NothingHeard},
        {38, "Joe Biden", R::NothingHeard},
        {39, "Kamala Harris", R::NothingHeard},
        {57, "Clarence Thomas", R::NothingHeard},
        {78, "George Washington", R::NothingHeard},
        {99, "Rosa Parks", R::NothingHeard},
        {99, "Truth", R::NothingHeard}, // the list names the leaders in full only
        {99, "Stone", R::NothingHeard},
        {99, "Anthony", R::NothingHeard},
        {105, "Truman", R::NothingHeard},
        {16, "senate, house, president", R::NothingHeard},
        {19, "congress and senate", R::NothingHeard},
        {64, "permanent residents", R::NothingHeard},
        {81, "California, Texas, Florida, Arizona, Nevada", R::NothingHeard},
        {126, "Christmas, Easter, Halloween", R::TooFew},
        {124, "In God we trust", R::NothingHeard},
    });
}

TEST(JudgeRefuses, AnotherQuestionsAnswerBesideOrAroundOneOfOurs)
{
    ExpectRows({
        {2, "Defend the Constitution", R::OtherQuestion},
        {2, "constitution-based federal republic", R::OtherQuestion},
        {20, "writes laws and vetoes bills", R::OtherQuestion},
        {17, "executive and legislative", R::OtherQuestion},
        {31, "because of the state's population", R::OtherQuestion},
        {65, "freedom of speech, freedom of religion, the right to vote", R::OtherQuestion},
        {70, "create an army", R::OtherQuestion},
        {73, "freedom of speech", R::OtherQuestion},
        {73, "free market economy", R::OtherQuestion},
        {97, "be born in the United States under the conditions set by the 14th amendment", R::OtherQuestion},
        {13, "so one part does not become too powerful", R::OtherQuestion},
        {128, "to honor soldiers who died", R::OtherQuestion},
        {89, "the first secretary of state", R::OtherQuestion},
    });
}

TEST(JudgeRefuses, NearMisses)
{
    ExpectRows({
        {7, "28", R::NothingHeard},
        {7, "twenty-six", R::NothingHeard},
        {21, "50", R::NothingHeard},
        {22, "4 years", R::NothingHeard},
        {22, "6 months", R::OtherUnit},
        {24, "438", R::NothingHeard},
        {25, "4 years", R::NothingHeard},
        {27, "one", R::NothingHeard},
        {36, "eight years", R::NothingHeard},
        {53, "8", R::NothingHeard},
        {55, "10 years", R::NothingHeard},
        {63, "citizens 21 and older", R::OtherFact},
        {79, "1776", R::NothingHeard},
        {79, "July 4, 1777", R::OtherFact},
        {86, "Lincoln was the first president", R::OtherFact},
        {87, "first president", R::NothingHeard},
        {88, "the first president", R::NothingHeard},
        {94, "the first president", R::NothingHeard},
        {98, "before the civil war", R::NothingHeard},
        {98, "the 19th amendment", R::NothingHeard},
        {102, "after World War 2", R::OtherFact},
        {102, "the 15th amendment", R::NothingHeard},
        {104, "1930", R::NothingHeard},
        {105, "Theodore Roosevelt", R::OtherPerson},
        {105, "Teddy Roosevelt", R::OtherPerson},
        {42, "the vice president", R::OtherFact},
        {44, "the president and congress", R::OtherFact},
        {121, "50 states", R::NothingHeard},
        {122, "13 colonies", R::NothingHeard},
    });
}

TEST(JudgeRefuses, TooFewItems)
{
    ExpectRows({
        {10, "liberty", R::TooFew},
        {10, "liberty and freedom", R::TooFew},
        {19, "the senate", R::NothingHeard},
        {16, "legislative and executive", R::NothingHeard},
        {48, "secretary of state", R::TooFew},
        {48, "secretary of state and secretary of state", R::TooFew},
        {65, "freedom of speech and religion", R::TooFew},
        {65, "freedom of speech", R::TooFew},
        {67, "be loyal to the United States", R::TooFew},
        {69, "vote", R::TooFew},
        {81, "New York, New Jersey, Virginia, Georgia", R::TooFew},
        {81, "Virginia, Virginia, Georgia, Maryland, Delaware", R::TooFew},
        {81, "Virginia, Georgia, Texas, Florida, Maryland", R::TooFew},
        {126, "christmas and thanksgiving", R::TooFew},
        {126, "Presidents Day, Washington's Birthday, Labor Day", R::TooFew},
        {126, "Christmas, Christmas Day, Xmas", R::TooFew},
    });
}

TEST(JudgeRefuses, AHedgeBetweenARightAndAWrongAnswer)
{
    ExpectRows({
        {2, "the constitution or the declaration of independence", R::OtherFact},
        {2, "the constitution and the bill of rights", R::OtherFact},
        {7, "27 or 28", R::OtherFact},
        {7, "27/28", R::OtherFact},
        {12, "capitalism or socialism", R::Hedge},
        {73, "freedom or money", R::Hedge},
        {73, "maybe freedom, maybe money", R::Hedge},
        {73, "freedom, perhaps a better life", R::Hedge},
        {78, "Washington or Jefferson", R::OtherFact},
        {78, "Jefferson or Adams", R::Hedge},
        {86, "first president or second president", R::OtherFact},
        {92, "the civil war or world war 1", R::OtherFact},
        {117, "cherokee or aztec", R::Hedge},
    });
}

TEST(JudgeRefuses, ANegation)
{
    ExpectRows({
        {2, "not the constitution", R::Negation},
        {2, "it's not the constitution", R::Negation},
        {2, "I don't think it is the constitution", R::Negation},
        {12, "not capitalism", R::Negation},
        {40, "never the vice president", R::Negation},
        {44, "the president cannot", R::Negation},
        {63, "you have to pay a poll tax to vote", R::NothingHeard},
        {13, "everyone is above the law", R::NothingHeard},
        {60, "powers given to the federal government belong to the states", R::NothingHeard},
    });
}

TEST(JudgeRefuses, AnswersTheQuestionNamesAsRefused)
{
    ExpectRows({
        {92, "the War between the States", R::RefusedAnswer},
        {92, "war between the states", R::RefusedAnswer},
        {92, "The war betwen the states", R::RefusedAnswer},
        {92, "civil war", R::Accepted},
        {92, "the civil war between the states", R::Accepted},
    });
}

TEST(JudgeRefuses, MisspellingsThatMakeAnotherWord)
{
    ExpectRows({
        {19, "state and house", R::NothingHeard},
        {53, "nine hundred", R::NothingHeard},
        {27, "to", R::NothingHeard},
        {58, "federal", R::NothingHeard},
        {20, "writes lows", R::Accepted},
    });
}

TEST(JudgeRefuses, NothingOfTheOwnAnswerQuestions)
{
    ExpectRows({
        {23, "Jane Doe", R::OwnAnswer},
        {29, "", R::OwnAnswer},
        {61, "I don't know", R::OwnAnswer},
        {62, "Sacramento", R::OwnAnswer},
    });
}

} // namespace
