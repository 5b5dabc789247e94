// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace oathmark::judge;

namespace {

struct TFoldCase {
    const char *name;
    std::string typed;
    std::string folded;
};

TEST(FoldTypedText, TurnsWhatALearnerTypesIntoPlainLowerCaseText)
{
    const TFoldCase cases[] = {
        {"case", "The U.S. CONSTITUTION", "the u.s. constitution"},
        {"typographic apostrophe and quotes", "Washington\u2019s \u201CBirthday\u201D", "washington's \"birthday\""},
        {"dashes", "Twenty\u2013seven \u2014 27", "twenty-seven - 27"},
        {"no-break and ideographic spaces", "Supreme\u00A0Court\u3000now", "supreme court now"},
        {"accented letters", "Constituci\u00F3n, \u00C9GALIT\u00C9, na\u00EFve, Stra\u00DFe", "constitucion, egalite, naive, strasse"},
        {"combining accents vanish", "Conste\u0301ution", "conste" "ution"},
        {"full-width letters", "\uFF23\uFF4F\uFF4E\uFF47\uFF52\uFF45\uFF53\uFF53", "congress"},
        {"bidi and zero-width marks vanish", "\u202BCon\u200Bgress\u202C\u200F", "congress"},
        {"soft hyphen vanishes", "Con\u00ADgress", "congress"},
        {"controls become blanks", std::string("Senate\0House", 12) + "\x07\x1B", "senate house  "},
        {"line ends separate items", "Senate\r\nHouse\u2028Court", "senate\n\nhouse\ncourt"},
        {"foreign commas separate items", "Senate\u060C House\u3001Court", "senate, house,court"},
        {"emoji and symbols become blanks", "Congress \U0001F44D \u2605", "congress    "},
        {"other scripts are kept", "\u0643\u0648\u0646\u063A\u0631\u0633 Congress", "\u0643\u0648\u0646\u063A\u0631\u0633 congress"},
        {"invalid UTF-8 becomes blanks", "Con\xFFgress \xC3(x \xE2\x82", "con gress  (x   "},
        {"overlong and surrogate forms are invalid", "a\xC0\xAF" "b\xED\xA0\x80" "c", "a  b   c"},
    };
    for (const TFoldCase &c : cases)
        EXPECT_EQ(FoldTypedText(c.typed), c.folded) << c.name;
}

TEST(JudgedPart, KeepsAnswersUpToTheBoundWhole)
{
    const std::string answer(kJudgedBytes, 'a');
    EXPECT_EQ(JudgedPart(answer), answer);
    EXPECT_EQ(JudgedPart("the Constitution"), "the Constitution");
}

TEST(JudgedPart, CutsALongerAnswerAtTheLastBreakBeforeTheBound)
{
    std::string typed;
    while (typed.size() < kJudgedBytes - 3)
        typed += "ab ";
    const std::size_t afterLastBreak = typed.size();
    typed += "constitution and more";
    EXPECT_EQ(JudgedPart(typed), std::string_view(typed).substr(0, afterLastBreak));
}

TEST(JudgedPart, CutsOneEndlessWordAtTheBoundOnACharacterBoundary)
{
    EXPECT_EQ(JudgedPart(std::string(1'000'000, 'x')).size(), kJudgedBytes);
    std::string wide;
    while (wide.size() < 2 * kJudgedBytes)
        wide += "\u00E9";           // two bytes each, all letters
    const std::string typed = "x" + wide; // odd: the bound falls inside a character
    const std::string_view part = JudgedPart(typed);
    EXPECT_EQ(part.size(), kJudgedBytes - 1);
    EXPECT_EQ(FoldTypedText(part).find(' '), std::string::npos) << "no broken character";
}

} // namespace
