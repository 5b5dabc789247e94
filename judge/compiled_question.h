// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "answer_tokens.h"
#include "civics_2025.h"

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace oathmark::judge {

// A word of a typed or an accepted answer, with what matching needs of it.
struct TWord {
    TToken token;
    std::string stem;
    std::uint64_t concepts = 0;
    bool negation = false; // "not", "no", "never" ...
    // A name of the list ("Vance", "Virginia"): heard misspelt only when long, and never with
    // another first letter, so that one name does not become another.
    bool proper = false;
    // A word of a person's name: a misspelling keeps its first letter ("Doberts" is not Roberts).
    bool person = false;
    // The same number for the same word throughout one compiled question (-1 elsewhere), so that
    // what a typed word matches is worked out once.
    int id = -1;
};

TWord MakeWord(TToken token);

// One thing an answer needs said: any of its alternatives ("Support or oppose" -> support|oppose).
struct TSlot {
    std::vector<TWord> alternatives;
    // Cannot be left out even where an answer may be said in part: a negation, or a word that
    // stops or ends what the answer names ("To stop the spread of communism").
    bool must = false;
    std::size_t position = 0; // of its first word in the answer's wording
    // The small words that give its word a role in the wording: the preposition before it ("out
    // of many", "given to the federal government") and the one after it ("fought for", "run for"),
    // empty when there is none; and whether it follows the slot before it with no word between
    // ("Japanese attacked": who did it).
    std::string_view markBefore;
    std::string_view markAfter;
    bool follows = false;
};

// One way of saying one accepted (or refused) answer.
struct TVariant {
    int answer = 0;              // index into the question's answers (or refused answers)
    std::vector<TSlot> required; // what must be heard (in part, for a long answer)
    std::vector<TSlot> optional; // what it may hold besides: words of the question, light words
    std::size_t separators = 0;  // separators inside it: how many typed items it may span
    bool enumeration = false;    // "Legislative, executive, and judicial": every part needed
    bool person = false;         // a person's name: words between its words are more of the name
    bool surnameOnly = false;    // a person by one name: another given name before it is another person
    // Only general words ("The United States"): heard only when said whole and alone.
    bool lightOnly = false;
    // The answer is a name ("Supreme Court", "Federalist Papers"): said beside one of its words
    // for another question, it names that word's thing, not the other answer.
    bool name = false;
};

// Words of the whole list that tell its facts apart (names, places, documents), and every stem it
// uses (a typed word that is one of them is not a misspelling of another).
struct TVocabulary {
    std::unordered_set<std::string> proper;
    std::unordered_set<std::string> known;
    // Every stem of the list's answers: the names, offices, bodies and deeds its facts are told in.
    std::unordered_set<std::string> answered;
    // Names of more than one word written with capitals ("Bill of Rights", "Louisiana Purchase"),
    // as the stems of their words, by their first stem.
    std::unordered_map<std::string, std::vector<std::vector<std::string>>> names;
};

TVocabulary BuildVocabulary(std::span<const data::TCivicsQuestion> questions);

struct TCompiledQuestion {
    const data::TCivicsQuestion *question = nullptr;
    std::vector<TVariant> accepted;
    std::vector<TVariant> refused;
    std::unordered_set<std::string> questionStems;
    std::uint64_t questionConcepts = 0; // synonym groups of its words: "purchase" when it says "buy"
    std::vector<long long> questionNumbers;
    // Every word and number of its accepted answers: beside an answer they state no other fact.
    std::unordered_set<std::string> answerStems;
    std::unordered_set<long long> answerNumbers;
    // The numbers its notes name ("ratified in 1868"): true of what it asks about, so a learner who
    // adds one states no wrong fact. Any other year or count still does.
    std::unordered_set<long long> noteNumbers;
    // Every word of the question and its answers as written, small words too ("only", "some"):
    // a word the learner shares with them changes no name.
    std::unordered_set<std::string> allWords;
    // Names heard only as spelt (a question that asks for a tribe).
    bool exactNames = false;
    // "How many seats are on the Supreme Court?": the stem of the thing counted ("seat"), empty
    // when the question counts nothing.
    std::string countedStem;
    // Two words of an answer's wording, the second right after the first ("Japanese attacked",
    // "Terrorists attacked"): the first says who does what the second names.
    struct TActor {
        TWord who;
        TWord does;
    };
    std::vector<TActor> actors;
    std::size_t mostSeparators = 0;
    std::size_t mostRefusedSeparators = 0;
    std::size_t wordCount = 0;  // distinct words of its variants (see TWord::id)
    std::vector<TWord> words;   // by id
};

TCompiledQuestion CompileQuestion(const data::TCivicsQuestion &question, const TVocabulary &vocabulary);

// The keys under which a word is heard as spelt: its stem, each synonym group it belongs to, or
// its number.
std::vector<std::string> ExactKeys(const TWord &word);

// A list's questions prepared for judging: what tells its facts apart, every question compiled,
// and for each key (see ExactKeys) the accepted variants of the list that need a word under it,
// so that another question's answer is found in a typed one without weighing every variant.
struct TPreparedList {
    TVocabulary vocabulary;
    std::vector<TCompiledQuestion> questions;
    struct TVariantAt {
        std::uint32_t question;
        std::uint32_t variant;
        auto operator<=>(const TVariantAt &) const = default;
    };
    std::unordered_map<std::string, std::vector<TVariantAt>> needing;
    std::size_t mostSeparators = 0;
};

TPreparedList PrepareList(std::span<const data::TCivicsQuestion> questions);

// How many of a variant's n required slots a learner must say: all up to two; all but one up to
// four; beyond, two in five, at least three (long answers are said in part).
std::size_t SlotsNeeded(std::size_t n);

} // namespace oathmark::judge
