// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "heard_answer.h"

#include <vector>

namespace oathmark::judge {

// The learner's typed words, seen from the question asked, in the pieces the separators make.
struct TLearnerText {
    std::vector<TLearnerWord> words;
    std::vector<TPiece> pieces;
    std::vector<std::size_t> pieceOf; // by word
};

// Read in named steps, in this order:
//  1. SplitIntoPieces   the words between separators, with what opens each piece ("like",
//                       "maybe") and what joins it to the next ("or")
//  2. LearnWord         what each word is here: filler, a word of the question, a name or unit
//                       of its own, a negation, a word that changes a name
//  3. MarkDoubts        "I don't know", "not sure": a doubt, not a denial
//  4. MarkTagQuestions  "..., right?": a word asking for agreement says nothing
TLearnerText ReadLearnerWords(const TCompiledQuestion &question, const TPreparedList &list,
                              const std::vector<TToken> &tokens);

// Step 2 alone: the learner's word `token` seen from the question.
TLearnerWord LearnWord(const TCompiledQuestion &question, const TVocabulary &vocabulary, const TToken &token);

} // namespace oathmark::judge
