// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oathmark::english {

// One word of a sentence as the learner or the officer wrote it.
struct TWord {
    std::string text;          // as written, apostrophes made straight, end punctuation dropped
    std::string key;           // lower-case letters and digits only: what the word spells
    std::size_t begin = 0;     // where it stands in the sentence, in bytes
    std::size_t end = 0;
    bool endsWithPeriod = false;
    bool initials = false;     // letters each followed by a period: "D.C."
    bool symbol = false;       // "&", "$", "+", "%": a sign standing for a word
    std::optional<long> number; // what a number written in digits or words says
    bool ordinal = false;      // "first", "2nd"
    bool misspeltNumber = false;
};

// How much of a written sentence is judged: the longest practice sentence is under 70 bytes, so
// this holds any honest attempt several times over and bounds the judge's work.
inline constexpr std::size_t kJudgedBytes = 400;
inline constexpr std::size_t kJudgedWords = 60;

// The words of a sentence, numbers in words or digits read as one word each ("one hundred",
// "100"). Any bytes are safe; only the first kJudgedBytes and kJudgedWords count.
std::vector<TWord> SplitWords(std::string_view sentence);

} // namespace oathmark::english
