// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compiled_question.h"

#include <span>
#include <string_view>

namespace oathmark::judge {

// Why a typed answer is or is not accepted (the rules that give them: verdict_rules.h).
enum class TReason {
    Accepted,
    OwnAnswer,      // the question asks about where the learner lives
    RefusedAnswer,  // an answer the question names as not accepted ("the War between the States")
    NothingHeard,   // no accepted answer in it: empty, "I don't know", a wrong or another answer
    Negation,       // "not the Constitution": a negation that no accepted answer explains
    Opposite,       // "noncitizens", "unequal": a prefix that turns an answer's word round
    OtherUnit,      // "nine states": the right number counting another thing
    ChangedName,    // "a state court", "the Canadian constitution", "West Virginia", "only men"
    OtherFact,      // a name or number beside the answer that makes it another fact
                    // ("Lincoln was the first president", "27 or 28")
    OtherRole,      // the answer's names in each other's places ("the Kuwaiti military from Iraq")
    OtherDoer,      // another country doing what the answer's doer did ("the US attacked Pearl Harbor")
    OtherPerson,    // a surname with another given name ("Theodore Roosevelt")
    Hedge,          // an accepted answer "or" something that is not one
    OtherQuestion,  // an item that is the answer to another question ("writes laws and vetoes bills")
    TooFew,         // fewer distinct accepted answers than the question asks for
    // Not sure: the answer is heard, but with a word the judge cannot place (one of the list's
    // words that is no part of this answer, or a word it does not know), or a name heard only
    // with a misspelling where names must be exact. The learner compares and chooses.
    UnplacedWord,
    NearName,
};

inline constexpr std::size_t kNoWord = static_cast<std::size_t>(-1);

struct THearing {
    TReason reason = TReason::NothingHeard;
    // Distinct accepted answers heard (indices into the question's answers; beyond them, the
    // names a question of names also accepts, such as the tribes of the federal list).
    std::vector<int> answers;
    // The one typed word the verdict turns on, as typed (folded), and the word after it when it
    // names what it changes ("state" court); empty when no one word decides.
    std::string word;
    std::string nextWord;
};

// Hears a typed answer (any bytes) to a compiled question; `list` is the prepared list, for the
// words that tell its facts apart and the rule on answers to other questions.
THearing Hear(const TCompiledQuestion &question, const TPreparedList &list, std::string_view typed);

} // namespace oathmark::judge
