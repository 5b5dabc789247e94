// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace oathmark::judge {

struct TNumberRead {
    long long value = 0;
    // How many of the words it took; 0 when the first word is no number word.
    std::size_t words = 0;
    // "one" or "first" alone: one is as often a pronoun ("one of them is ...") as a number.
    bool wordOne = false;
    // Said as an ordinal: "first", "twenty-seventh".
    bool ordinal = false;
};

// The number that folded words spell from their start: cardinals and ordinals
// ("four hundred (and) thirty-five", "twenty-seventh", "two thousand one"), years said in pairs
// ("seventeen seventy-six", "nineteen oh five") and hundreds said the short way ("four
// thirty-five"). Hyphens are already blanks, so "twenty-seven" arrives as two words.
TNumberRead ReadNumberWords(std::span<const std::string_view> words);

// Whether a folded word is a number word ("seven", "hundred", "fourth"), one that can begin a number.
bool IsNumberWord(std::string_view word);

} // namespace oathmark::judge
