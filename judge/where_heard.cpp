// SPDX-License-Identifier: GPL-3.0-or-later
#include "where_heard.h"

#include <string>
#include <unordered_map>

namespace oathmark::judge {

TWhereHeard ListWhereHeard(const TCompiledQuestion &question, const TLearnerText &text)
{
    TWhereHeard where;
    where.at.assign(question.wordCount, {});
    where.answerWord.assign(text.words.size(), false);
    where.perPiece.assign(text.pieces.size(), 0);
    // A question of names heard only exactly ("Cherokee", never a near spelling of another tribe
    // or a state); a near miss there is for the learner to judge.
    const TSpelling spelling = question.exactNames ? TSpelling::Exact : TSpelling::Tolerant;
    std::unordered_map<std::string, std::vector<int>> ids;
    for (std::size_t w = 0; w < text.words.size(); ++w) {
        const TLearnerWord &word = text.words[w];
        const std::string key = (word.word.token.kind == TTokenKind::Number ? "#" : "") + word.word.token.text;
        auto [found, added] = ids.try_emplace(key);
        if (added) {
            for (std::size_t id = 0; id < question.wordCount; ++id) {
                if (SameWord(word, question.words[id], spelling))
                    found->second.push_back(static_cast<int>(id));
                else if (question.exactNames && !word.neutral &&
                         SameWord(word, question.words[id], TSpelling::Tolerant))
                    where.nearMiss = true;
            }
        }
        for (const int id : found->second)
            where.at[static_cast<std::size_t>(id)].push_back(w);
        if (!found->second.empty())
            ++where.perPiece[text.pieceOf[w]];
        where.answerWord[w] = !found->second.empty();
    }
    return where;
}

} // namespace oathmark::judge
