// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oathmark::judge {

// The ways an officer hears one accepted answer in its official wording, as texts:
// - each parenthesised part left out or said: "(Thomas) Jefferson", "Twenty-seven (27)";
// - a parenthesised alternative said instead: one word in place of the word before it
//   ("Secretary of War (Defense)", "Saved (or preserved) the Union"), several words in place of
//   all before them ("Provide safety (fire departments)", "Boston Tea Party (Tea Act)"); never
//   when the part opens with a small word ("(of the United States)", "(if needed)"), which marks
//   words that may be left out;
// - a person's surname alone ("John G. Roberts, Jr." -> "Roberts");
// - the clause before the first comma when it says something on its own ("Be born in the United
//   States, under the conditions set by the 14th Amendment" -> "Be born in the United States";
//   the caller drops what is too short or breaks up a list);
// - a few well-known other names ("Independence Day" -> "Fourth of July", "people who have
//   served" -> "veterans").
struct TAnswerVariant {
    std::string text;
    // The clause before the first comma: not a way to say a list ("Legislative, executive, and
    // judicial"), and only when it holds two words that count.
    bool firstClause = false;
    bool surname = false;
    // Another name for a part of the answer that is a word of the question ("veterans" for
    // "people who have served"): here the question's words must be said, not left out.
    bool sayQuestionWords = false;

    bool operator==(const TAnswerVariant &) const = default;
};

// Without repeats, at most kMostVariants.
inline constexpr std::size_t kMostVariants = 48;
std::vector<TAnswerVariant> AnswerVariants(std::string_view official, bool person);

} // namespace oathmark::judge
