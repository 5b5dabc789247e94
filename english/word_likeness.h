// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace oathmark::english {

// Edits between two spellings: letters added, dropped or changed, and neighbours swapped.
std::size_t SpellingDistance(std::string_view a, std::string_view b);

// How many slips a word of this length may hold and still be recognised.
std::size_t SpellingTolerance(std::size_t length);

// An everyday English word (or one of the writing list's): a slip that lands on one of these has
// made another word, not misspelt this one. Knows the words near the writing list's words.
bool IsEverydayWord(std::string_view key);

// Two forms of one word: "state"/"states", "lives"/"lived", "is"/"was", "Senator"/"Senators".
bool SameWordForms(std::string_view a, std::string_view b);

// Short words the officer lets a learner leave out where the meaning stays.
enum class TShortWord { Article, Preposition, Joining, Being };
std::optional<TShortWord> ShortWordKind(std::string_view key);

// The value of a number word ("fifty", "hundred", "first"), and whether it is an ordinal.
struct TNumberWord {
    long value;
    bool ordinal;
    bool scale; // hundred, thousand
};
std::optional<TNumberWord> NumberWord(std::string_view key);

} // namespace oathmark::english
