// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compiled_question.h"

#include <span>
#include <string_view>

namespace oathmark::judge {

// Why a typed answer is or is not accepted, in the order the rules are tried.
enum class TReason {
    Accepted,
    OwnAnswer,      // the question asks about where the learner lives
    RefusedAnswer,  // an answer the question names as not accepted ("the War between the States")
    NothingHeard,   // no accepted answer in it: empty, "I don't know", a wrong or another answer
    Negation,       // "not the Constitution": a negation that no accepted answer explains
    OtherFact,      // a name or number beside the answer that makes it another fact
                    // ("Lincoln was the first president", "27 or 28")
    OtherPerson,    // a surname with another given name ("Theodore Roosevelt")
    Hedge,          // an accepted answer "or" something that is not one
    OtherQuestion,  // an item that is the answer to another question ("writes laws and vetoes bills")
    TooFew,         // fewer distinct accepted answers than the question asks for
};

struct THearing {
    TReason reason = TReason::NothingHeard;
    // Distinct accepted answers heard (indices into the question's answers).
    std::vector<int> answers;
};

// Hears a typed answer (any bytes) to a compiled question; `list` is the prepared list, for the
// words that tell its facts apart and the rule on answers to other questions.
THearing Hear(const TCompiledQuestion &question, const TPreparedList &list, std::string_view typed);

} // namespace oathmark::judge
