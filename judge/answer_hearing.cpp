// SPDX-License-Identifier: GPL-3.0-or-later
// The matcher: which accepted (and refused) answers a typed answer holds, and which typed words
// they take, from the learner's words as read (learner_words.cpp) and where the answers' words
// are heard among them (where_heard.cpp). What that means for the verdict is the rules'
// (verdict_rules.cpp).
#include "answer_hearing.h"

#include "heard_answer.h"
#include "learner_words.h"
#include "typed_text.h"
#include "where_heard.h"
#include "verdict_rules.h"
#include "word_forms.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace oathmark::judge {

namespace {

// "27th" is heard as 27 (a slip an officer forgives), but "one" is not "first" (nor the other
// way round).
bool SameNumber(const TToken &typed, const TToken &answer)
{
    if (typed.kind != answer.kind || typed.value != answer.value)
        return false;
    return typed.value != 1 || !typed.wordOne || !answer.wordOne || typed.ordinal == answer.ordinal;
}

} // namespace

bool SameWord(const TLearnerWord &learner, const TWord &answer, TSpelling spelling)
{
    const TToken &typed = learner.word.token;
    if (typed.kind == TTokenKind::Number || answer.token.kind == TTokenKind::Number)
        return SameNumber(typed, answer.token);
    if (learner.word.stem == answer.stem || (learner.word.concepts & answer.concepts) != 0)
        return true;
    if (spelling == TSpelling::Exact || !learner.misspellable || answer.token.text.starts_with('#'))
        return false;
    if (IsOppositeByPrefix(typed.text, answer.token.text) || IsOppositeByPrefix(learner.word.stem, answer.stem))
        return false;
    if (answer.person && typed.text[0] != answer.token.text[0])
        return false;
    const auto tolerance = [&](std::size_t length) {
        return answer.proper && length <= 5 ? 0 : SpellingTolerance(length);
    };
    return WithinEditDistance(typed.text, answer.token.text, tolerance(answer.token.text.size())) ||
           WithinEditDistance(learner.word.stem, answer.stem, tolerance(answer.stem.size()));
}

namespace {

// Which accepted (and refused) variants the learner's words hold, and which words they take:
// each piece in turn, an answer spanning pieces first, then the answers within it.
class TMatcher {
public:
    TMatcher(const TCompiledQuestion &question, const TPreparedList &list, TLearnerText text, TWhereHeard where)
        : question_(question), list_(list), words_(std::move(text.words)), pieces_(std::move(text.pieces)),
          pieceOf_(std::move(text.pieceOf)), heardAt_(std::move(where.at)), hearing_(std::move(where.perPiece)),
          answerWord_(std::move(where.answerWord)), nearMiss_(where.nearMiss)
    {
        used_.assign(words_.size(), false);
    }

    THeardAnswer Hear()
    {
        MatchAccepted();
        THeardAnswer heard;
        heard.question = &question_;
        heard.list = &list_;
        for (const TFound &found : matches_) {
            if (std::find(heard.answers.begin(), heard.answers.end(), found.variant->answer) == heard.answers.end())
                heard.answers.push_back(found.variant->answer);
        }
        heard.refusedHeard = HeardRefused();
        heard.otherPerson = otherPerson_;
        heard.nearMiss = nearMiss_ && heard.answers.empty();
        heard.words = std::move(words_);
        heard.pieces = std::move(pieces_);
        heard.pieceOf = std::move(pieceOf_);
        heard.used = std::move(used_);
        heard.answerWord = std::move(answerWord_);
        heard.matches = std::move(matches_);
        return heard;
    }

private:
    // The first learner word in [begin, end) heard as one of the slot's words and taken neither
    // by an answer heard before nor in `taken`; end if none.
    std::size_t FirstHeard(const TSlot &slot, std::size_t begin, std::size_t end,
                           const std::vector<std::size_t> &taken) const
    {
        std::size_t first = end;
        for (const TWord &answer : slot.alternatives) {
            const std::vector<std::size_t> &at = heardAt_[static_cast<std::size_t>(answer.id)];
            auto it = std::lower_bound(at.begin(), at.end(), begin);
            while (it != at.end() && *it < first &&
                   (used_[*it] || std::find(taken.begin(), taken.end(), *it) != taken.end()))
                ++it;
            if (it != at.end() && *it < first)
                first = *it;
        }
        return first;
    }

    // Whether the variant is heard in the pieces from firstPiece on; fills `found`.
    bool Try(const TVariant &variant, std::size_t firstPiece, std::size_t pieceCount, bool needAll, TFound &found) const
    {
        const std::size_t begin = pieces_[firstPiece].begin;
        const std::size_t end = pieces_[firstPiece + pieceCount - 1].end;
        found.variant = &variant;
        found.consumed.clear();
        found.positions.clear();
        found.matched = 0;
        const std::size_t n = variant.required.size();
        const std::size_t needed = needAll || variant.enumeration || variant.lightOnly ? n : SlotsNeeded(n);
        std::size_t missing = 0;
        for (const TSlot &slot : variant.required) {
            const std::size_t at = FirstHeard(slot, begin, end, found.consumed);
            if (at == end) {
                if (slot.must || ++missing > n - needed)
                    return false;
                continue;
            }
            ++found.matched;
            found.consumed.push_back(at);
            found.positions.push_back(slot.position);
        }
        if (found.matched == 0)
            return false;
        if (pieceCount > 1) {
            for (std::size_t p = firstPiece; p < firstPiece + pieceCount; ++p) {
                const bool contributes = std::any_of(found.consumed.begin(), found.consumed.end(), [&](std::size_t w) {
                    return w >= pieces_[p].begin && w < pieces_[p].end;
                });
                if (!contributes)
                    return false;
            }
        }
        if (variant.lightOnly) {
            // "The United States" is heard only where nothing else is said.
            for (std::size_t w = begin; w < end; ++w) {
                if (!used_[w] && !words_[w].neutral &&
                    std::find(found.consumed.begin(), found.consumed.end(), w) == found.consumed.end())
                    return false;
            }
        }
        for (const TSlot &slot : variant.optional) {
            for (const TWord &answer : slot.alternatives) {
                const std::vector<std::size_t> &at = heardAt_[static_cast<std::size_t>(answer.id)];
                const auto it = std::find_if(std::lower_bound(at.begin(), at.end(), begin), at.end(), [&](std::size_t w) {
                    return w >= end || (!used_[w] && std::find(found.consumed.begin(), found.consumed.end(), w) ==
                                                         found.consumed.end());
                });
                if (it != at.end() && *it < end) {
                    found.consumed.push_back(*it);
                    found.positions.push_back(slot.position);
                    break;
                }
            }
        }
        return true;
    }

    bool Heard(int answer) const
    {
        return std::any_of(matches_.begin(), matches_.end(),
                           [&](const TFound &found) { return found.variant->answer == answer; });
    }

    bool Better(const TFound &candidate, const std::optional<TFound> &best) const
    {
        if (!best)
            return true;
        if (candidate.consumed.size() != best->consumed.size())
            return candidate.consumed.size() > best->consumed.size();
        const double coverage = double(candidate.matched) / double(candidate.variant->required.size());
        const double bestCoverage = double(best->matched) / double(best->variant->required.size());
        if (coverage != bestCoverage)
            return coverage > bestCoverage;
        return !Heard(candidate.variant->answer) && Heard(best->variant->answer);
    }

    std::optional<TFound> Best(const std::vector<TVariant> &variants, std::size_t firstPiece, std::size_t pieceCount,
                               bool needAll) const
    {
        std::optional<TFound> best;
        for (std::size_t p = firstPiece; p < firstPiece + pieceCount; ++p) {
            if (hearing_[p] == 0)
                return best; // a piece where nothing of the answers is heard
        }
        TFound tried; // one for all variants, so its vectors are allocated once
        for (const TVariant &variant : variants) {
            if (variant.separators + 1 >= pieceCount && Try(variant, firstPiece, pieceCount, needAll, tried) &&
                Better(tried, best))
                best = tried;
        }
        return best;
    }

    // "James David Vance" for "JD Vance", "J. D. Vance": the given names before a surname heard
    // alone are the person's when they are the listed given name or its initials. Takes them.
    bool TakeGivenNames(const TVariant &surname, std::size_t begin, std::size_t at)
    {
        std::size_t first = at;
        while (first > begin && !used_[first - 1] && words_[first - 1].word.token.kind == TTokenKind::Word &&
               !words_[first - 1].neutral)
            --first;
        std::string initials;
        std::string whole;
        for (std::size_t w = first; w < at; ++w) {
            initials += words_[w].word.token.text[0];
            whole += words_[w].word.token.text;
        }
        for (const TVariant &variant : question_.accepted) {
            if (&variant == &surname || variant.answer != surname.answer || !variant.person || variant.surnameOnly)
                continue;
            const TSlot &given = variant.required.front();
            const std::string &listed = given.alternatives.front().token.text;
            if (variant.required.size() == 2 && (listed == initials || listed == whole)) {
                std::fill(used_.begin() + static_cast<std::ptrdiff_t>(first),
                          used_.begin() + static_cast<std::ptrdiff_t>(at), true);
                return true;
            }
        }
        return false;
    }

    void Take(TFound found)
    {
        for (const std::size_t w : found.consumed)
            used_[w] = true;
        if (found.variant->person && found.consumed.size() > 1) {
            // "Donald John Trump", "Franklin D. Roosevelt": middle names belong to the person.
            const auto [first, last] = std::minmax_element(found.consumed.begin(), found.consumed.end());
            for (std::size_t w = *first + 1; w < *last; ++w)
                used_[w] = true;
        }
        matches_.push_back(std::move(found));
    }

    // Each piece in turn: an answer that spans it and the pieces after it ("Senate and House"),
    // unless an answer said whole within it explains as much; then the answers within it, the
    // one that explains most words first.
    void MatchAccepted()
    {
        const std::size_t longest = question_.mostSeparators + 1;
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            const auto whole = Best(question_.accepted, p, 1, true);
            for (std::size_t count = std::min(longest, pieces_.size() - p); count >= 2; --count) {
                if (auto found = Best(question_.accepted, p, count, false)) {
                    if (!whole || found->consumed.size() > whole->consumed.size())
                        Take(std::move(*found));
                    break;
                }
            }
            while (auto found = Best(question_.accepted, p, 1, false)) {
                const TVariant &variant = *found->variant;
                const std::size_t surname = found->consumed.front();
                Take(std::move(*found));
                if (variant.surnameOnly && surname > pieces_[p].begin && !used_[surname - 1] &&
                    !words_[surname - 1].neutral && !TakeGivenNames(variant, pieces_[p].begin, surname))
                    otherPerson_ = surname - 1;
            }
        }
    }

    bool HeardRefused() const
    {
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            const std::size_t longest = std::min(pieces_.size() - p, question_.mostRefusedSeparators + 1);
            for (std::size_t count = 1; count <= longest; ++count) {
                if (Best(question_.refused, p, count, true))
                    return true;
            }
        }
        return false;
    }

    const TCompiledQuestion &question_;
    const TPreparedList &list_;
    std::vector<TLearnerWord> words_;
    std::vector<TPiece> pieces_;
    std::vector<std::size_t> pieceOf_;               // by learner word
    std::vector<std::vector<std::size_t>> heardAt_; // by answer word id: learner words, in order
    std::vector<std::size_t> hearing_;               // by piece: its words heard as any answer word
    std::vector<bool> answerWord_;                   // by learner word: heard as a word of an answer
    bool nearMiss_ = false;
    std::vector<bool> used_;
    std::vector<TFound> matches_;
    std::size_t otherPerson_ = kNoWord;
};

} // namespace

THeardAnswer HearWords(const TCompiledQuestion &question, const TPreparedList &list, const std::vector<TToken> &tokens)
{
    TLearnerText text = ReadLearnerWords(question, list, tokens);
    TWhereHeard where = ListWhereHeard(question, text);
    return TMatcher(question, list, std::move(text), std::move(where)).Hear();
}

THearing Hear(const TCompiledQuestion &question, const TPreparedList &list, std::string_view typed)
{
    if (question.question->own != data::TOwnAnswer::None)
        return {TReason::OwnAnswer, {}, {}, {}};
    const std::vector<TToken> tokens = Tokenise(FoldTypedText(JudgedPart(typed)));
    return Verdict(HearWords(question, list, tokens));
}

} // namespace oathmark::judge
