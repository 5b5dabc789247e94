// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oathmark::english {

// Edits between two spellings: letters added, dropped or changed, and neighbours swapped.
std::size_t SpellingDistance(std::string_view a, std::string_view b);

// How many slips a word of this length may hold and still be recognised.
std::size_t SpellingTolerance(std::size_t length);

// An everyday English word (or one of the writing list's): a slip that lands on one of these has
// made another word, not misspelt this one. Knows the words near the writing list's words.
bool IsEverydayWord(std::string_view key);

// How a spelling sounds, roughly, as a learner who writes by ear spells it: "pipol" and "people"
// both give "papal", "Joon" and "June" "jan", "Meksiko" and "Mexico" "maksaka". Every vowel is
// one sound, doubled letters one letter, a silent final "e" nothing; "c", "k", "q", "x", "ph",
// "z" are written as they sound. make_near_words.py keeps the same rules.
std::string SoundKey(std::string_view key);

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

// A number as its words spell it, without spaces: 50 "fifty", 100 "onehundred", 2 and ordinal
// "second"; empty where the words are not known (above 9999, or an ordinal past "twelfth" that
// is not a whole ten).
std::string NumberInWords(long value, bool ordinal);

// Whether a misspelt word lies nearer than distance to a number word of another value: "fiften"
// is one slip from "fifteen" and two from "fifty", so it cannot be read as "fifty".
bool NearerAnotherNumber(std::string_view key, long value, bool ordinal, std::size_t distance);

} // namespace oathmark::english
