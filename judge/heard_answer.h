// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "answer_hearing.h"
#include "compiled_question.h"
#include "word_forms.h"

#include <cstddef>
#include <string>
#include <vector>

namespace oathmark::judge {

// A word the learner typed, seen from the question asked.
struct TLearnerWord {
    TWord word;
    // Not a word of the list or a small word: may be a misspelling of an answer's word.
    bool misspellable = false;
    bool neutral = false;  // says nothing by itself here: filler, a word of the question ...
    bool strong = false;   // a name, number, unit or month that states a fact of its own
    bool negation = false; // a negation that is not a doubt ("I don't know")
    // Changes what a name names ("state", "Canadian", "West", "only") and is no word of the
    // question or of its answers.
    TNameChanger changer = TNameChanger::None;
    bool known = false; // a word of the list (its questions and answers)
    std::vector<std::string> keys; // see ExactKeys
};

// The typed words between two separators.
struct TPiece {
    std::size_t begin = 0;
    std::size_t end = 0;
    TJoin before = TJoin::List;
    TJoin after = TJoin::List;
    // Opens with "like", "such as", "for example", "including": an example of what came before.
    bool example = false;
    // Opens with "maybe", "perhaps": one of several guesses.
    bool guess = false;
};

// An accepted (or refused) variant heard in the typed words.
struct TFound {
    const TVariant *variant = nullptr;
    // The typed words it takes: first its required slots in their order (`matched` of them), then
    // words of its optional slots.
    std::vector<std::size_t> consumed;
    std::vector<std::size_t> positions; // by consumed word: its slot's place in the answer's wording
    std::size_t matched = 0;
};

// What the matcher heard in a typed answer: the words, the pieces, the variants found and the
// words they take. The rules (verdict_rules.h) read it and say the verdict.
struct THeardAnswer {
    const TCompiledQuestion *question = nullptr;
    const TPreparedList *list = nullptr;
    std::vector<TLearnerWord> words;
    std::vector<TPiece> pieces;
    std::vector<std::size_t> pieceOf; // by word
    std::vector<bool> used;           // by word: taken by an accepted answer
    std::vector<bool> answerWord;     // by word: heard as a word of one of the question's answers
    std::vector<TFound> matches;
    std::vector<int> answers;         // distinct accepted answers heard
    bool refusedHeard = false;        // an answer the question names as refused
    std::size_t otherPerson = kNoWord; // a given name before a surname heard alone
    // Heard only with the misspelling allowance a question of exact names does not give.
    bool nearMiss = false;
};

// Whether the learner's word is heard as the answer's word: the same stem, synonym group or
// number, or (when tolerant and the learner's word may be misspelt) within the allowance for the
// answer word's length, never across a prefix that turns it round ("dependent", "independent").
enum class TSpelling { Tolerant, Exact };
bool SameWord(const TLearnerWord &learner, const TWord &answer, TSpelling spelling);

// What the matcher hears in the tokens of a typed answer: the learner's words read
// (learner_words.h), where the answers' words are heard among them (where_heard.h), and which
// accepted and refused answers they hold. The rules then say the verdict (verdict_rules.h).
THeardAnswer HearWords(const TCompiledQuestion &question, const TPreparedList &list, const std::vector<TToken> &tokens);

} // namespace oathmark::judge
