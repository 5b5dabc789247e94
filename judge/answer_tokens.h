// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oathmark::judge {

enum class TTokenKind { Word, Number, Separator };

// What joins the items of a list: a comma, "and", a semicolon, a new line ... or an alternative
// ("or", "/").
enum class TJoin { List, Or };

struct TToken {
    TTokenKind kind = TTokenKind::Word;
    // Word: the folded word; "#us" stands for "United States (of America)" and "U. S.".
    // Number: its value in digits.
    std::string text;
    long long value = 0;
    // A number written "one" or "first" ("one" is as often a pronoun as a number).
    bool wordOne = false;
    // A number said or written as an ordinal: "fourth", "27th".
    bool ordinal = false;
    TJoin join = TJoin::List;

    bool operator==(const TToken &) const = default;
};

// Folded text (see FoldTypedText) as words, numbers and separators. Contractions are opened
// ("don't" -> "do not", "state's" -> "state"), initials joined ("u.s.a." -> "usa"), numbers read
// from digits ("27th", "1,000", "1800s"), words ("twenty-seven") and dates ("9/11"), list
// markers ("1.", "2)") dropped, "and" / "or" / "&" made separators, a run of separators made one.
std::vector<TToken> Tokenise(std::string_view folded);

} // namespace oathmark::judge
