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
    const std::string answer(kJudgedCharacters, 'a');
    EXPECT_EQ(JudgedPart(answer), answer);
    EXPECT_EQ(JudgedPart("the Constitution"), "the Constitution");
}

TEST(JudgedPart, CountsCharactersNotBytes)
{
    // 400 characters, 800 bytes: what the answer box holds is judged whole.
    std::string accented;
    for (std::size_t i = 0; i < kJudgedCharacters / 4; ++i)
        accented += "\u00E9\u00E8\u00E0 ";
    ASSERT_EQ(accented.size(), kJudgedCharacters * 7 / 4);
    EXPECT_EQ(JudgedPart(accented), accented);
    const std::string emoji = std::string(kJudgedCharacters - 1, ' ') + "\U0001F44D";
    EXPECT_EQ(JudgedPart(emoji), emoji);
}

TEST(JudgedPart, CutsALongerAnswerAtTheLastBreakBeforeTheBound)
{
    for (const std::string_view unit : {"ab ", "\u00E9\u00E9 "}) {
        std::string typed;
        std::size_t characters = 0;
        while (characters < kJudgedCharacters - 3) {
            typed += unit;
            characters += 3;
        }
        const std::size_t afterLastBreak = typed.size();
        typed += "constitution and more";
        EXPECT_EQ(JudgedPart(typed), std::string_view(typed).substr(0, afterLastBreak)) << unit;
    }
}

TEST(JudgedPart, CutsOneEndlessWordAtTheBoundOnACharacterBoundary)
{
    EXPECT_EQ(JudgedPart(std::string(1'000'000, 'x')).size(), kJudgedCharacters);
    std::string wide;
    while (wide.size() < 4 * kJudgedCharacters)
        wide += "\u00E9";            // two bytes each, all letters
    const std::string typed = "x" + wide; // odd: a byte bound would fall inside a character
    const std::string_view part = JudgedPart(typed);
    EXPECT_EQ(part.size(), 1 + 2 * (kJudgedCharacters - 1));
    EXPECT_EQ(FoldTypedText(part).find(' '), std::string::npos) << "no broken character";
}

TEST(JudgedPart, CountsABrokenByteAsOneCharacterSoPastedBytesStayBounded)
{
    const std::string broken(1'000'000, '\x80');
    EXPECT_EQ(JudgedPart(broken).size(), kJudgedCharacters);
}

} // namespace
