// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_hearing.h"

#include "typed_text.h"
#include "word_forms.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace oathmark::judge {

namespace {

// A word the learner typed, seen from the question asked.
struct TLearnerWord {
    TWord word;
    // Not a word of the list or a small word: may be a misspelling of an answer's word.
    bool misspellable = false;
    bool neutral = false;  // says nothing by itself here: filler, a word of the question ...
    bool strong = false;   // a name or number that states a fact of its own
    bool negation = false; // a negation that is not a doubt ("I don't know")
    std::vector<std::string> keys; // see ExactKeys
};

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

enum class TSpelling { Tolerant, Exact };

// "27th" is heard as 27 (a slip an officer forgives), but "one" is not "first" (nor the other
// way round).
bool SameNumber(const TToken &typed, const TToken &answer)
{
    if (typed.kind != answer.kind || typed.value != answer.value)
        return false;
    return typed.value != 1 || !typed.wordOne || !answer.wordOne || typed.ordinal == answer.ordinal;
}

bool SameWord(const TLearnerWord &learner, const TWord &answer, TSpelling spelling)
{
    const TToken &typed = learner.word.token;
    if (typed.kind == TTokenKind::Number || answer.token.kind == TTokenKind::Number)
        return SameNumber(typed, answer.token);
    if (learner.word.stem == answer.stem || (learner.word.concepts & answer.concepts) != 0)
        return true;
    if (spelling == TSpelling::Exact || !learner.misspellable || answer.token.text.starts_with('#'))
        return false;
    return WithinEditDistance(typed.text, answer.token.text, SpellingTolerance(answer.token.text.size())) ||
           WithinEditDistance(learner.word.stem, answer.stem, SpellingTolerance(answer.stem.size()));
}

struct TFound {
    const TVariant *variant = nullptr;
    std::vector<std::size_t> consumed;
    std::size_t matched = 0;
};

class THearer {
public:
    THearer(const TCompiledQuestion &question, const TPreparedList &list, const std::vector<TToken> &tokens)
        : question_(question), vocabulary_(list.vocabulary), list_(list)
    {
        TJoin before = TJoin::List;
        bool startPiece = true;
        for (const TToken &token : tokens) {
            if (token.kind == TTokenKind::Separator) {
                if (!pieces_.empty())
                    pieces_.back().after = token.join;
                before = token.join;
                startPiece = true;
                continue;
            }
            if (startPiece) {
                static const std::unordered_set<std::string_view> kExample = {"like", "such", "including",
                                                                              "example", "eg", "especially"};
                const bool example = token.kind == TTokenKind::Word &&
                                     (kExample.contains(token.text) || (token.text == "for" && &token != &tokens.back() &&
                                                                        (&token + 1)->text == "example"));
                static const std::unordered_set<std::string_view> kGuess = {"maybe", "perhaps", "possibly", "probably"};
                const bool guess = token.kind == TTokenKind::Word && kGuess.contains(token.text);
                pieces_.push_back({words_.size(), words_.size(), before, TJoin::List, example, guess});
            }
            startPiece = false;
            words_.push_back(Learn(token));
            pieces_.back().end = words_.size();
        }
        MarkDoubts();
        MarkTagQuestions();
        used_.assign(words_.size(), false);
        ListWhereHeard();
    }

    THearing Hear()
    {
        MatchAccepted();
        THearing hearing;
        for (const TFound &found : matches_) {
            if (std::find(hearing.answers.begin(), hearing.answers.end(), found.variant->answer) == hearing.answers.end())
                hearing.answers.push_back(found.variant->answer);
        }
        hearing.reason = Verdict(hearing.answers.size());
        return hearing;
    }

private:
    TLearnerWord Learn(const TToken &token)
    {
        TLearnerWord learner;
        learner.word = MakeWord(token);
        learner.keys = ExactKeys(learner.word);
        const TWord &word = learner.word;
        if (token.kind == TTokenKind::Number) {
            const bool inQuestion = std::find(question_.questionNumbers.begin(), question_.questionNumbers.end(),
                                              token.value) != question_.questionNumbers.end();
            learner.neutral = (token.wordOne && !token.ordinal) || inQuestion;
            learner.strong = !learner.neutral && !question_.answerNumbers.contains(token.value);
            return learner;
        }
        const bool ofQuestion =
            question_.questionStems.contains(word.stem) || (word.concepts & question_.questionConcepts) != 0;
        learner.misspellable = !vocabulary_.known.contains(word.stem) && !IsStopWord(token.text);
        learner.negation = word.negation;
        learner.neutral = !word.negation && (IsStopWord(token.text) || token.text.size() == 1 ||
                                             IsLightWord(word.stem) || ofQuestion);
        // A name, a unit or "before" / "after" that none of the question's answers holds.
        learner.strong = !ofQuestion && !question_.answerStems.contains(word.stem) &&
                         (vocabulary_.proper.contains(word.stem) || IsUnitOfTime(word.stem) ||
                          word.token.text == "before" || word.token.text == "after");
        return learner;
    }

    // "I don't know", "not sure", "no idea": a doubt, not a denial.
    void MarkDoubts()
    {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (!words_[i].negation)
                continue;
            for (std::size_t k = i + 1; k < words_.size() && k <= i + 3; ++k) {
                if (words_[k].word.token.kind == TTokenKind::Word && IsDoubtWord(words_[k].word.token.text)) {
                    for (std::size_t d = i; d <= k; ++d) {
                        words_[d].negation = false;
                        words_[d].neutral = true;
                        words_[d].strong = false;
                    }
                    break;
                }
            }
        }
    }

    // Where each word of the question's answers is heard among the learner's words, in order:
    // worked out once for each distinct typed word, so pieces and runs only look it up.
    void ListWhereHeard()
    {
        heardAt_.assign(question_.wordCount, {});
        hearing_.assign(pieces_.size(), 0);
        pieceOf_.resize(words_.size());
        for (std::size_t p = 0; p < pieces_.size(); ++p)
            std::fill(pieceOf_.begin() + static_cast<std::ptrdiff_t>(pieces_[p].begin),
                      pieceOf_.begin() + static_cast<std::ptrdiff_t>(pieces_[p].end), p);
        std::unordered_map<std::string, std::vector<int>> ids;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            const TToken &token = words_[w].word.token;
            const std::string key = (token.kind == TTokenKind::Number ? "#" : "") + token.text;
            auto [found, added] = ids.try_emplace(key);
            if (added) {
                for (std::size_t id = 0; id < question_.wordCount; ++id) {
                    if (SameWord(words_[w], question_.words[id], TSpelling::Tolerant))
                        found->second.push_back(static_cast<int>(id));
                }
            }
            for (const int id : found->second)
                heardAt_[static_cast<std::size_t>(id)].push_back(w);
            if (!found->second.empty())
                ++hearing_[pieceOf_[w]];
        }
    }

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

    // Whether the learner's word w is heard as one of the slot's words, spelt as it is.
    bool HearsExactly(std::size_t w, const TSlot &slot) const
    {
        return std::any_of(slot.alternatives.begin(), slot.alternatives.end(),
                           [&](const TWord &answer) { return SameWord(words_[w], answer, TSpelling::Exact); });
    }

    // "It is the Constitution, right?": a word asking for agreement, alone after the answer.
    void MarkTagQuestions()
    {
        for (const TPiece &piece : pieces_) {
            if (piece.end - piece.begin == 1 && piece.begin > 0 && words_[piece.begin].word.token.text == "right")
                words_[piece.begin].neutral = true;
        }
    }

    // Whether the variant is heard in the pieces from firstPiece on; fills `found`.
    bool Try(const TVariant &variant, std::size_t firstPiece, std::size_t pieceCount, bool needAll, TFound &found) const
    {
        const std::size_t begin = pieces_[firstPiece].begin;
        const std::size_t end = pieces_[firstPiece + pieceCount - 1].end;
        found.variant = &variant;
        found.consumed.clear();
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
        for (const TVariant &variant : variants) {
            if (variant.separators + 1 >= pieceCount && Try(variant, firstPiece, pieceCount, needAll, scratch_) &&
                Better(scratch_, best))
                best = scratch_;
        }
        return best;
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
                    !words_[surname - 1].neutral)
                    otherPerson_ = true;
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

    bool PieceSaysSomething(const TPiece &piece) const
    {
        bool content = false;
        for (std::size_t w = piece.begin; w < piece.end; ++w) {
            if (used_[w])
                return false;
            content = content || !words_[w].neutral;
        }
        return content;
    }

    // The piece says an accepted answer to another question of the list, word for word: a piece
    // with words beside an answer of ours that make it that other answer ("Defend the
    // Constitution" for the supreme law), or a piece of none of ours that is another answer or at
    // least half of one with nothing else ("executive and legislative" for the branch the
    // President leads).
    bool AnswersAnotherQuestion(std::size_t firstPiece, std::size_t pieceCount) const
    {
        const std::size_t begin = pieces_[firstPiece].begin;
        const std::size_t end = pieces_[firstPiece + pieceCount - 1].end;
        if (pieces_[firstPiece].example)
            return false;
        bool ours = false;
        bool extra = false;
        for (std::size_t w = begin; w < end; ++w) {
            ours = ours || used_[w];
            extra = extra || (!used_[w] && !words_[w].neutral);
        }
        if (!extra)
            return false;
        // Our answers heard here in full, with a word added ("the Supreme Court" for the courts):
        // a name that holds the added word names our thing.
        bool oursWhole = ours;
        for (const TFound &found : matches_) {
            const bool here = std::any_of(found.consumed.begin(), found.consumed.end(),
                                          [&](std::size_t w) { return w >= begin && w < end; });
            oursWhole = oursWhole && (!here || found.matched == found.variant->required.size());
        }
        // Only variants that need a word of the run can be heard in it.
        candidates_.clear();
        for (std::size_t w = begin; w < end; ++w) {
            for (const std::string &key : words_[w].keys) {
                if (const auto found = list_.needing.find(key); found != list_.needing.end())
                    candidates_.insert(candidates_.end(), found->second.begin(), found->second.end());
            }
        }
        std::sort(candidates_.begin(), candidates_.end());
        candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
        std::vector<bool> explained(end - begin);
        for (const TPreparedList::TVariantAt at : candidates_) {
            const TCompiledQuestion &other = list_.questions[at.question];
            const TVariant &variant = other.accepted[at.variant];
            if (other.question == question_.question || other.question->number == question_.question->number ||
                variant.separators + 1 < pieceCount || (oursWhole && variant.name))
                continue;
            std::fill(explained.begin(), explained.end(), false);
            std::size_t heard = 0;
            for (const TSlot &slot : variant.required) {
                bool slotHeard = false;
                for (std::size_t w = begin; w < end; ++w) {
                    if (HearsExactly(w, slot)) {
                        explained[w - begin] = true;
                        slotHeard = true;
                    }
                }
                heard += slotHeard ? 1 : 0;
            }
            // Beside ours, another answer is heard as ours are (in part when long); alone, half of it
            // is enough.
            const std::size_t n = variant.required.size();
            if (heard == 0 || (ours ? heard < SlotsNeeded(n) : heard * 2 < n))
                continue;
            for (const TSlot &slot : variant.optional) {
                for (std::size_t w = begin; w < end; ++w)
                    explained[w - begin] = explained[w - begin] || HearsExactly(w, slot);
            }
            bool whole = true;
            std::size_t explainedThere = 0;
            std::size_t oursThere = 0;
            for (std::size_t w = begin; w < end && whole; ++w) {
                whole = explained[w - begin] || words_[w].neutral;
                explainedThere += explained[w - begin] ? 1 : 0;
                oursThere += used_[w] ? 1 : 0;
            }
            // It must say more than ours do: "to honor soldiers who died" is Memorial Day's.
            if (whole && explainedThere > oursThere)
                return true;
        }
        return false;
    }

    // Whether the typed answer names, beside ours, a name of the list none of whose words we
    // heard ("the Constitution and the Bill of Rights").
    bool NamesAnotherThing() const
    {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            const auto found = vocabulary_.names.find(words_[w].word.stem);
            if (found == vocabulary_.names.end())
                continue;
            for (const std::vector<std::string> &name : found->second) {
                std::vector<std::size_t> at{w};
                std::size_t next = w + 1;
                for (std::size_t k = 1; k < name.size(); ++k) {
                    while (next < words_.size() && IsStopWord(words_[next].word.token.text) &&
                           pieceOf_[next] == pieceOf_[w])
                        ++next;
                    if (next >= words_.size() || pieceOf_[next] != pieceOf_[w] || words_[next].word.stem != name[k])
                        break;
                    at.push_back(next++);
                }
                if (at.size() != name.size())
                    continue;
                const bool anyUsed = std::any_of(at.begin(), at.end(), [&](std::size_t a) { return used_[a]; });
                const bool ours = std::all_of(at.begin(), at.end(), [&](std::size_t a) { return words_[a].neutral; }) ||
                                  std::all_of(name.begin(), name.end(), [&](const std::string &stem) {
                                      return question_.questionStems.contains(stem) || question_.answerStems.contains(stem);
                                  });
                if (!anyUsed && !ours)
                    return true;
            }
        }
        return false;
    }

    TReason Verdict(std::size_t heard) const
    {
        if (HeardRefused())
            return TReason::RefusedAnswer;
        if (heard == 0)
            return TReason::NothingHeard;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            if (!used_[w] && words_[w].negation)
                return TReason::Negation;
        }
        if (NamesAnotherThing())
            return TReason::OtherFact;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            if (!used_[w] && words_[w].strong)
                return TReason::OtherFact;
        }
        if (otherPerson_)
            return TReason::OtherPerson;
        // "X or Y", and "maybe X, maybe Y": where the learner guesses, every other item is a guess too.
        const bool guessing = std::any_of(pieces_.begin(), pieces_.end(), [](const TPiece &piece) { return piece.guess; });
        for (const TPiece &piece : pieces_) {
            if (PieceSaysSomething(piece) && !piece.example &&
                (guessing || piece.before == TJoin::Or || piece.after == TJoin::Or))
                return TReason::Hedge;
        }
        const std::size_t longest = list_.mostSeparators + 1;
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            for (std::size_t count = 1; count <= std::min(longest, pieces_.size() - p); ++count) {
                if (AnswersAnotherQuestion(p, count))
                    return TReason::OtherQuestion;
            }
        }
        if (heard < static_cast<std::size_t>(std::max(1, question_.question->itemsNeeded)))
            return TReason::TooFew;
        return TReason::Accepted;
    }

    const TCompiledQuestion &question_;
    const TVocabulary &vocabulary_;
    const TPreparedList &list_;
    std::vector<TLearnerWord> words_;
    std::vector<TPiece> pieces_;
    std::vector<bool> used_;
    std::vector<std::vector<std::size_t>> heardAt_; // by answer word id: learner words, in order
    std::vector<std::size_t> hearing_;               // by piece: its words heard as any answer word
    std::vector<std::size_t> pieceOf_;               // by learner word
    mutable TFound scratch_;
    mutable std::vector<TPreparedList::TVariantAt> candidates_;
    std::vector<TFound> matches_;
    bool otherPerson_ = false;
};

} // namespace

THearing Hear(const TCompiledQuestion &question, const TPreparedList &list, std::string_view typed)
{
    if (question.question->own != data::TOwnAnswer::None)
        return {TReason::OwnAnswer, {}};
    const std::vector<TToken> tokens = Tokenise(FoldTypedText(JudgedPart(typed)));
    return THearer(question, list, tokens).Hear();
}

} // namespace oathmark::judge
