// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learner_words.h"

#include <vector>

namespace oathmark::judge {

// Where each word of the question's answers is heard among the learner's words, worked out once
// for each distinct typed word, so that matching an answer only looks it up.
struct TWhereHeard {
    std::vector<std::vector<std::size_t>> at; // by answer word id (TWord::id): learner words, in order
    std::vector<std::size_t> perPiece;        // by piece: its words heard as any answer word
    std::vector<bool> answerWord;             // by learner word: heard as a word of an answer
    // A word heard only with the misspelling allowance a question of exact names does not give.
    bool nearMiss = false;
};

// A question of names (a tribe) hears them only as spelt; a near spelling is noted, not heard.
TWhereHeard ListWhereHeard(const TCompiledQuestion &question, const TLearnerText &text);

} // namespace oathmark::judge
