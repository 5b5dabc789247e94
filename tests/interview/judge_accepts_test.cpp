// SPDX-License-Identifier: GPL-3.0-or-later
// What an officer accepts from someone with limited English, rule by rule, as learners type it.
#include "judge_rows.h"

using namespace oathmark;
using namespace oathmark::test;

namespace {

// Puts answers as learners type them to the judge and expects each one to be accepted, so a judge
// that grows too strict fails here. Every row gives a question number, the typed answer and the
// expected reason, and each test hands its whole table to ExpectRows in one call. The tests pass
// nothing to one another, so their order does not matter. They mark only the lenient side of the
// rules: loosening the judge for a new row can break a refusal expected of nearly the same words,
// as with "the constitution" and "Defend the Constitution" for question 2.
constexpr auto Accepted = judge::TReason::Accepted;

// Case, outer spaces and closing marks must not change the verdict, whichever mark it is: the rows
// end in a full stop, an exclamation mark, a question mark or dots. Marks inside a word matter
// more. A hyphen has to part words as a space does, so that "native-americans" is heard as two
// words and "Star-Spangled" equals "star spangled".
TEST(JudgeAccepts, AnyCaseAndPunctuation)
{
    // Dots in initials must not split them into loose letters: "U.S. Constitution" passes here,
    // and "washington dc" passes as "Washington, D.C." does in the next table. Question 124 comes
    // without its comma, so the judge cannot depend on the comma to find the answer.
    ExpectRows({
        {2, "the constitution", Accepted},
        {2, "CONSTITUTION!!!", Accepted},
        {2, "  the U.S. Constitution.  ", Accepted},
        {9, "declaration of independence", Accepted},
        {12, "Capitalism.", Accepted},
        {17, "EXECUTIVE BRANCH", Accepted},
        {52, "the supreme court?", Accepted},
        {66, "the flag", Accepted},
        {74, "native-americans", Accepted},
        {92, "The Civil War...", Accepted},
        {108, "the soviet union!", Accepted},
        {119, "washington dc", Accepted},
        {123, "the star spangled banner", Accepted},
        {123, "\"The Star-Spangled Banner\"", Accepted},
        {124, "out of many one", Accepted},
    });
}

TEST(JudgeAccepts, ArticlesAndFiller)
{
    // A title is filler too: "President Roosevelt" passes for question 105, though a wrong given
    // name, as in "Theodore Roosevelt", is refused. Small words can also stand before the answer
    // ("by amendments", "only citizens") or trail after it ("of course", "sir", "right?") without
    // counting as a second answer.
    ExpectRows({
        {1, "I think it is a republic", Accepted},
        {2, "the answer is the constitution", Accepted},
        {2, "I'm not sure, maybe the constitution", Accepted},
        {5, "by amendments", Accepted},
        {7, "I believe there are 27", Accepted},
        {12, "um, capitalism I think", Accepted},
        {18, "it is the congress sir", Accepted},
        {40, "the vice president of course", Accepted},
        {44, "the president does", Accepted},
        {53, "there are nine", Accepted},
        {64, "only citizens", Accepted},
        {90, "I think it was Louisiana", Accepted},
        {96, "it was the civil war", Accepted},
        {105, "President Roosevelt", Accepted},
        {109, "communism, right?", Accepted},
        {116, "the war in Afghanistan", Accepted},
        {119, "it's Washington, D.C.", Accepted},
    });
}

// Wording in parentheses is optional, as the made-up answer "(Vincent) van Gogh" shows in the
// one-question tests: both "Gogh" and "Vincent van Gogh" pass. The rows here take the same freedom
// with the built-in answers, leaving a detail out, saying it, or giving it in place of the main
// wording, as "Appomattox" does for question 93.
TEST(JudgeAccepts, PartsInParenthesesLeftOutSaidOrSaidInstead)
{
    // Shortening a name must not lose an item. Question 19 still needs both chambers, so "the
    // Senate and the House" passes while "the senate" alone is refused. Question 126 needs three
    // holidays, and "Washington's Birthday" counts as one of them: with Labor Day and Memorial Day
    // that makes three, but beside "Presidents Day" it adds nothing, since the two name the same
    // holiday.
    ExpectRows({
        {2, "U.S. Constitution", Accepted},
        {6, "the basic rights of Americans", Accepted},
        {6, "rights of Americans", Accepted},
        {18, "national legislature", Accepted},
        {19, "the Senate and the House", Accepted},
        {19, "Senate and House of Representatives", Accepted},
        {28, "the Connecticut Compromise", Accepted},
        {28, "equal representation for small states", Accepted},
        {33, "citizens in their congressional district", Accepted},
        {35, "because of the state's population", Accepted},
        {48, "Secretary of Defense and Secretary of State", Accepted},
        {51, "resolves disagreements about the law", Accepted},
        {55, "until retirement", Accepted},
        {56, "to be independent of politics", Accepted},
        {56, "to limit political influence", Accepted},
        {59, "provide police", Accepted},
        {59, "fire departments", Accepted},
        {67, "help the nation if needed and obey the laws", Accepted},
        {77, "the Coercive Acts", Accepted},
        {77, "the quartering of British soldiers", Accepted},
        {80, "the battle of Trenton", Accepted},
        {80, "British surrender at Yorktown", Accepted},
        {87, "the Louisiana Purchase", Accepted},
        {93, "Appomattox", Accepted},
        {93, "surrender at Appomattox", Accepted},
        {93, "Antietam", Accepted},
        {94, "preserved the union", Accepted},
        {94, "the Emancipation Proclamation", Accepted},
        {100, "the Gulf War", Accepted},
        {104, "the great crash", Accepted},
        {107, "created the interstate system", Accepted},
        {116, "the global war on terror", Accepted},
        {118, "cars", Accepted},
        {118, "internal combustion engine", Accepted},
        {120, "New York Harbor", Accepted},
        {121, "because there were 13 original colonies", Accepted},
        {126, "Washington's Birthday, Labor Day, Memorial Day", Accepted},
        {128, "a holiday to honor people in the military", Accepted},
    });
}

// A surname is enough for a person, and given names or initials may be added as long as they
// belong to the same person. The limit is question 105: "Roosevelt" and "Franklin Delano
// Roosevelt" pass, but "Theodore Roosevelt" is refused as another person, so extra names have to
// be checked and not just skipped.
TEST(JudgeAccepts, APersonsSurnameAlone)
{
    // Middle names are free in both directions: "Elizabeth Stanton" leaves one out and "Franklin
    // Delano Roosevelt" puts one in. A middle initial may come without its dot, as in "Susan B
    // Anthony", and "FDR" has to stand for the whole name although it holds no surname.
    ExpectRows({
        {30, "Johnson", Accepted},
        {30, "Mike Johnson", Accepted},
        {38, "Trump", Accepted},
        {38, "president trump", Accepted},
        {38, "Donald J Trump", Accepted},
        {39, "Vance", Accepted},
        {39, "J.D. Vance", Accepted},
        {57, "Roberts", Accepted},
        {57, "John Roberts", Accepted},
        {78, "Jefferson", Accepted},
        {78, "Thomas Jefferson", Accepted},
        {83, "Madison", Accepted},
        {83, "Alexander Hamilton", Accepted},
        {83, "John Jay", Accepted},
        {99, "Anthony", Accepted},
        {99, "Susan B Anthony", Accepted},
        {99, "Tubman", Accepted},
        {99, "Elizabeth Stanton", Accepted},
        {105, "Roosevelt", Accepted},
        {105, "Franklin Delano Roosevelt", Accepted},
        {105, "FDR", Accepted},
    });
}

// A number is compared by its value, not its spelling, so "27", "twenty-seven" and "27th" are one
// answer to question 7. The value must be exact: the tolerance for misspelled words does not reach
// numbers, and 438 is refused where 435 is right, although only one digit differs.
TEST(JudgeAccepts, NumbersAsDigitsOrWords)
{
    // Number words have to be joined before they are compared. "four hundred and thirty five" is 4
    // x 100 + 30 + 5 = 435, so its "and" must not part two items. A year said in pairs is the
    // first pair times 100 plus the second: "seventeen seventy-six" gives 1776 and "nineteen
    // twenty" gives 1920. In "7/4/1776" the slashes join one date, month first, and do not
    // separate three answers. "WWII" needs its Roman numeral read as 2.
    ExpectRows({
        {7, "27", Accepted},
        {7, "twenty-seven", Accepted},
        {7, "twenty seven amendments", Accepted},
        {7, "27th", Accepted},
        {21, "100", Accepted},
        {21, "one hundred senators", Accepted},
        {21, "a hundred", Accepted},
        {22, "6", Accepted},
        {22, "six years", Accepted},
        {24, "435", Accepted},
        {24, "four hundred thirty-five", Accepted},
        {24, "four hundred and thirty five members", Accepted},
        {25, "2 years", Accepted},
        {25, "two", Accepted},
        {27, "2", Accepted},
        {27, "two senators", Accepted},
        {36, "4 years", Accepted},
        {36, "four", Accepted},
        {37, "22nd amendment", Accepted},
        {37, "the twenty-second amendment", Accepted},
        {53, "9", Accepted},
        {54, "five", Accepted},
        {63, "citizens eighteen and older can vote", Accepted},
        {63, "18 and older", Accepted},
        {79, "July 4, 1776", Accepted},
        {79, "4th of July 1776", Accepted},
        {79, "July fourth seventeen seventy-six", Accepted},
        {79, "7/4/1776", Accepted},
        {88, "the 4th president", Accepted},
        {94, "sixteenth president", Accepted},
        {97, "the fourteenth amendment", Accepted},
        {98, "1870", Accepted},
        {98, "the 15th amendment", Accepted},
        {100, "World War 2", Accepted},
        {100, "WWII", Accepted},
        {100, "world war one", Accepted},
        {101, "because Germany attacked U.S. ships", Accepted},
        {102, "1920", Accepted},
        {102, "nineteen twenty", Accepted},
        {102, "after world war one", Accepted},
        {104, "1929", Accepted},
        {104, "the stock market crash of 1929", Accepted},
        {107, "the 34th president", Accepted},
        {121, "13 colonies", Accepted},
        {122, "50 states", Accepted},
        {122, "fifty states", Accepted},
        {122, "one star for each state", Accepted},
    });
}

// The country's names and their adjective stand for one another wherever an answer mentions the
// country, so "American citizens" equals "citizens of the United States" for question 64. The
// other country in question 8 bends the same way: "Britain" and "British control" both pass.
TEST(JudgeAccepts, TheUnitedStatesByAnyOfItsNames)
{
    // For question 66 the name of the country is the whole answer, so it cannot be dropped as
    // filler there. It does not rescue a wrong answer either: "America the Beautiful" for question
    // 123 and "Americans" for question 74 are refused.
    ExpectRows({
        {2, "the US constitution", Accepted},
        {6, "the rights of people living in the USA", Accepted},
        {6, "the rights of people who live in America", Accepted},
        {8, "it says America is free from British control", Accepted},
        {8, "it says the US is free from Britain", Accepted},
        {64, "citizens of the United States", Accepted},
        {64, "U.S. citizens", Accepted},
        {64, "American citizens", Accepted},
        {66, "the United States", Accepted},
        {66, "America", Accepted},
        {66, "the USA", Accepted},
        {67, "be loyal to America and obey the laws of the US", Accepted},
        {115, "terrorists attacked the US", Accepted},
        {115, "terrorists attacked America", Accepted},
        {125, "a holiday to celebrate American independence", Accepted},
    });
}

// Each word is matched with some tolerance for spelling, so several slips in one answer still
// pass: "legeslative, executiv and judical" has one in each of its three parts. The tolerance
// stops where the slip makes another word that matters: for question 19 "senat and house" passes
// but "state and house" is refused.
TEST(JudgeAccepts, CommonMisspellings)
{
    // In the lists, a misspelled item must still count as its own item. Question 81 asks for five
    // states, and four of the five given here are misspelled, so missing a single one would leave
    // four and refuse the answer. Question 126 likewise needs "Chrismas" and "Independance Day" to
    // make up its three.
    ExpectRows({
        {1, "republik", Accepted},
        {1, "representitive democrasy", Accepted},
        {2, "the consitution", Accepted},
        {2, "constituion", Accepted},
        {2, "constitusion", Accepted},
        {5, "ammendments", Accepted},
        {9, "declaration of independance", Accepted},
        {12, "capitolism", Accepted},
        {12, "kapitalism", Accepted},
        {16, "legeslative, executiv and judical", Accepted},
        {18, "congres", Accepted},
        {19, "senat and house", Accepted},
        {41, "vetos bills", Accepted},
        {44, "the presedent", Accepted},
        {52, "the suprem court", Accepted},
        {66, "the flagg", Accepted},
        {74, "american indiens", Accepted},
        {75, "africains", Accepted},
        {78, "Jeferson", Accepted},
        {81, "Massachusets, Pensilvania, Conneticut, Deleware, Virginia", Accepted},
        {83, "Hamiltan", Accepted},
        {90, "Lousiana", Accepted},
        {99, "Harriet Tubmann", Accepted},
        {105, "Rosevelt", Accepted},
        {108, "the Sovet Union", Accepted},
        {109, "comunism", Accepted},
        {117, "Cherokie", Accepted},
        {119, "Washinton DC", Accepted},
        {123, "the star spengled baner", Accepted},
        {126, "Chrismas, Thanksgiving, Independance Day", Accepted},
    });
}

// Other words for the same statement pass, but the negative words in them have to be kept, because
// they carry the meaning. "nobody is above the law" is right for question 13 and "everyone is
// above the law" is refused; "you don't have to pay a poll tax to vote" is right for question 63
// and the same sentence without "don't" is refused.
TEST(JudgeAccepts, RewordedAnswersThatSayTheSame)
{
    // Rewording is judged against the question asked. "he freed the slaves" passes for question 94
    // and "it freed the slaves" for question 95, so the pronoun has no weight, yet "freed the
    // slaves" is refused for question 112. In the same way "so no branch becomes too powerful"
    // fits question 15, while close wording given to question 13 is refused as another question's
    // answer.
    ExpectRows({
        {3, "it protects our rights", Accepted},
        {3, "it protects the rights of people", Accepted},
        {3, "it defines the powers of the government", Accepted},
        {3, "it creates the government", Accepted},
        {4, "people govern themselves", Accepted},
        {4, "the people rule themselves", Accepted},
        {5, "with an amendment", Accepted},
        {8, "it says all men are created equal", Accepted},
        {13, "nobody is above the law", Accepted},
        {13, "everybody has to obey the law", Accepted},
        {13, "leaders have to obey the law too", Accepted},
        {15, "so no branch becomes too powerful", Accepted},
        {15, "so that one part does not get too powerful", Accepted},
        {20, "makes laws", Accepted},
        {20, "Congress writes the laws", Accepted},
        {20, "it can declare war", Accepted},
        {26, "to follow public opinion more closely", Accepted},
        {35, "because they have more people", Accepted},
        {35, "because of population", Accepted},
        {37, "so the president does not become too powerful", Accepted},
        {37, "to keep the president from getting too powerful", Accepted},
        {41, "he signs bills into law", Accepted},
        {41, "he can veto bills", Accepted},
        {41, "the president is commander in chief", Accepted},
        {47, "it advises the president", Accepted},
        {47, "gives advice to the president", Accepted},
        {47, "they help the president", Accepted},
        {49, "it elects the president", Accepted},
        {49, "it chooses who is president", Accepted},
        {51, "it explains the laws", Accepted},
        {51, "decides if a law is against the constitution", Accepted},
        {55, "for life", Accepted},
        {55, "lifetime", Accepted},
        {55, "until they retire", Accepted},
        {58, "to print money", Accepted},
        {58, "make treaties with other countries", Accepted},
        {59, "education", Accepted},
        {59, "give drivers licenses", Accepted},
        {60, "powers not given to the federal government belong to the states", Accepted},
        {60, "the states have the powers the federal government does not have", Accepted},
        {63, "you don't have to pay a poll tax to vote", Accepted},
        {63, "no poll tax", Accepted},
        {63, "any citizen can vote", Accepted},
        {68, "be born in the United States", Accepted},
        {68, "by naturalization", Accepted},
        {70, "by voting", Accepted},
        {70, "pay your taxes", Accepted},
        {70, "join the army", Accepted},
        {70, "work for the government", Accepted},
        {71, "it is required by law", Accepted},
        {71, "to fund the federal government", Accepted},
        {73, "they wanted to be free", Accepted},
        {73, "for religious freedom", Accepted},
        {73, "to escape persecution", Accepted},
        {77, "no taxation without representation", Accepted},
        {77, "taxes were too high", Accepted},
        {84, "they helped people understand the constitution", Accepted},
        {85, "he was an inventor", Accepted},
        {86, "he was the first president", Accepted},
        {86, "father of the country", Accepted},
        {87, "he wrote the Declaration of Independence", Accepted},
        {87, "the third president", Accepted},
        {89, "he was the first secretary of the treasury", Accepted},
        {94, "he freed the slaves", Accepted},
        {94, "he led the country during the civil war", Accepted},
        {95, "it freed the slaves", Accepted},
        {95, "gave freedom to the slaves", Accepted},
        {101, "to support the allies", Accepted},
        {106, "Japan attacked Pearl Harbor", Accepted},
        {106, "the bombing of Pearl Harbor", Accepted},
        {109, "nuclear war", Accepted},
        {110, "to stop communism", Accepted},
        {110, "to fight communism", Accepted},
        {111, "so communism would not spread", Accepted},
        {112, "fought against racism", Accepted},
        {113, "he fought for civil rights", Accepted},
        {113, "he worked for equality", Accepted},
        {114, "to force Iraq's military out of Kuwait", Accepted},
        {115, "terrorists crashed planes into the twin towers", Accepted},
        {118, "the light bulb", Accepted},
        {118, "the airplane", Accepted},
        {118, "landing on the moon", Accepted},
        {122, "each star represents a state", Accepted},
        {125, "the birthday of the country", Accepted},
        {125, "a holiday to celebrate independence from Britain", Accepted},
        {127, "to remember soldiers who died", Accepted},
        {127, "a day to honor soldiers who died in war", Accepted},
        {128, "a holiday to honor people who served in the military", Accepted},
    });
}

// Items are counted by what they name, not by the marks between them: commas, semicolons, "&", new
// lines, list numbers or nothing but spaces. In "1. Liberty 2. Self-government" the 1 and 2 must
// not be heard as numbers that contradict the answer.
TEST(JudgeAccepts, NameTwoThreeOrFiveDistinctItemsAnyWaySeparated)
{
    // Splitting at separators alone would miscount here. "Secretary of Health and Human Services
    // and Secretary of Education" has two "and"s but holds two items, not three. "New York New
    // Jersey Virginia Georgia Maryland" has no separator yet holds five. In "freedom of speech,
    // religion and assembly" the opening words serve all three items, so the count is 3 of 3.
    ExpectRows({
        {10, "liberty and equality", Accepted},
        {10, "equality, natural rights", Accepted},
        {10, "1. Liberty 2. Self-government", Accepted},
        {10, "freedom & limited government", Accepted},
        {48, "secretary of state and secretary of defense", Accepted},
        {48, "attorney general, secretary of the treasury", Accepted},
        {48, "Vice President; Secretary of Labor", Accepted},
        {48, "Secretary of Health and Human Services and Secretary of Education", Accepted},
        {48, "secretary of state, secretary of defense", Accepted},
        {65, "freedom of speech, freedom of religion, freedom of assembly", Accepted},
        {65, "freedom of speech, religion and assembly", Accepted},
        {65, "speech\nreligion\nthe right to bear arms", Accepted},
        {65, "freedom of expression, freedom to petition the government, right to bear arms", Accepted},
        {67, "give up loyalty to other countries and defend the constitution", Accepted},
        {67, "obey the laws of the United States, serve in the military", Accepted},
        {69, "vote and run for office", Accepted},
        {69, "voting, joining a political party", Accepted},
        {69, "contact elected officials and write to a newspaper", Accepted},
        {69, "support or oppose an issue, vote", Accepted},
        {81, "New York, New Jersey, Virginia, Georgia, Maryland", Accepted},
        {81, "New York New Jersey Virginia Georgia Maryland", Accepted},
        {81, "NY, NJ, VA, GA, MD", Accepted},
        {81, "Delaware, Pennsylvania, New Jersey, Georgia and Connecticut", Accepted},
        {81, "north carolina south carolina rhode island new hampshire massachusetts", Accepted},
        {126, "Christmas, Thanksgiving, and the Fourth of July", Accepted},
        {126, "New Year's Day, Labor Day and Memorial Day", Accepted},
        {126, "christmas thanksgiving juneteenth", Accepted},
        {126, "MLK day, Columbus day, Veterans day", Accepted},
    });
}

// Here "and", "or" and commas belong to a single answer, so cutting at them would leave pieces
// that are no answer: "checks and balances" is one thing. The parts of a fixed set may come in any
// order, as with the three branches of question 16, but none may be left out: "legislative and
// executive" is refused.
TEST(JudgeAccepts, AnswersThatHoldAndOrCommasOrNot)
{
    // A slash can join two names for one thing, as in "Antietam/Sharpsburg", whereas "27/28" for
    // question 7 is refused because the second number is wrong. "Congress, the President and the
    // courts" may stand for the three branches, but "senate, house, president" may not, since it
    // leaves one of them out.
    ExpectRows({
        {15, "checks and balances", Accepted},
        {16, "legislative, executive, and judicial", Accepted},
        {16, "executive, judicial and legislative", Accepted},
        {16, "Congress, the President and the courts", Accepted},
        {19, "house of representatives and senate", Accepted},
        {46, "federal departments and agencies", Accepted},
        {59, "approve zoning and land use", Accepted},
        {60, "powers not given to the federal government belong to the states or to the people", Accepted},
        {70, "work for local, state, or federal government", Accepted},
        {93, "Antietam/Sharpsburg", Accepted},
        {113, "worked so people would not be judged by the color of their skin", Accepted},
        {124, "out of many, one", Accepted},
    });
}

// More than asked for is fine as long as nothing in it is wrong. That is why "or" alone cannot
// mark a hedge: "Madison or Hamilton" passes for question 83 because both are right, while
// "Jefferson or Adams" for question 78 is refused because one is not.
TEST(JudgeAccepts, SeveralRightAnswersToAQuestionThatAsksForOne)
{
    // The added part may also describe the answer instead of naming a second one, as "the supreme
    // law of the land" does after "the constitution". "the constitution and the bill of rights"
    // looks alike but is refused, because its second part names something else.
    ExpectRows({
        {73, "freedom and religious freedom", Accepted},
        {83, "Madison or Hamilton", Accepted},
        {108, "the USSR, Russia", Accepted},
        {2, "the constitution, the supreme law of the land", Accepted},
        {86, "first president and general of the continental army", Accepted},
    });
}

} // namespace
