// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oathmark::judge {

// The common stem of a folded word's forms, enough to hear "protects", "protected" and
// "protection" as one word, or "writes", "wrote", "writer" and "written": irregular forms from a
// table, then one suffix off (plural, -ed, -ing, -ation, -ment, -er, -or ...), a doubled last consonant
// undone and a final e dropped. Not a dictionary stemmer: both sides of a comparison go through it.
std::string Stem(std::string_view word);

// How many typing errors a word of this length may carry and still be heard as itself: none up to
// three letters, one up to eight, two up to twelve, three beyond.
int SpellingTolerance(std::size_t length);

// True when a can be turned into b by at most `limit` insertions, deletions, substitutions or
// swaps of neighbouring letters (optimal string alignment distance).
bool WithinEditDistance(std::string_view a, std::string_view b, int limit);

// Words that carry nothing on their own: articles, pronouns, auxiliaries, most prepositions and
// the filler of a spoken answer ("I think", "the answer is", "maybe").
bool IsStopWord(std::string_view word);

// Words an answer may leave out: the general ones ("people", "the United States", "country",
// "day") and light verbs ("give", "make", "provide"). A learner may add or drop them.
bool IsLightWord(std::string_view stem);

// "not", "no", "never" ... : a learner's answer holding one that no accepted answer explains says
// the opposite of what it names.
bool IsNegation(std::string_view word);

// Words after a negation that make it a doubt, not a denial: "I don't know", "not sure".
bool IsDoubtWord(std::string_view word);

// "years", "months", "days" ...: a number's unit, which changes the fact when it is another.
bool IsUnitOfTime(std::string_view stem);

// Words that, put before a name, make it name another thing: "state" court, "Canadian"
// constitution, "West" Virginia, "only" men, "vice" president. What each kind changes is said in
// the reason the learner reads.
enum class TNameChanger { None, Scope, Foreign, Place, Limit, Rank };
TNameChanger NameChangerOf(std::string_view word);

// "dependent" for "independent", "unequal" for "equal", "noncitizen" for "citizen": one word is
// the other with a prefix that turns it round. A misspelling allowance never bridges that.
bool IsOppositeByPrefix(std::string_view a, std::string_view b);

// "january" ... "december", as stems.
bool IsMonth(std::string_view stem);

// Bit set of the small general synonym groups a word's stem belongs to (freedom and liberty,
// Britain and England, Japan and Japanese, end and stop ...); 0 for most words.
std::uint64_t Concepts(std::string_view stem);

// The group that negations and the words that imply one ("stop", "prevent", "end") share, and
// the one of "keep (from)", which is a negation's but not an end's.
std::uint64_t NegationConcept();
std::uint64_t KeepConcept();

} // namespace oathmark::judge
