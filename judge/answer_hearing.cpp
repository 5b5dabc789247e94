// SPDX-License-Identifier: GPL-3.0-or-later
// The matcher: which accepted (and refused) answers a typed answer holds, and which typed words
// they take. What that means for the verdict is the rules' (verdict_rules.cpp).
#include "answer_hearing.h"

#include "heard_answer.h"
#include "typed_text.h"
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
        learner.known = vocabulary_.known.contains(word.stem);
        const bool ofAnswers = question_.answerStems.contains(word.stem) || question_.allWords.contains(token.text);
        if (!ofQuestion && !ofAnswers)
            learner.changer = NameChangerOf(token.text);
        learner.neutral = !word.negation && learner.changer == TNameChanger::None &&
                          (IsStopWord(token.text) || token.text.size() == 1 || IsLightWord(word.stem) || ofQuestion);
        // A name, a unit, a month or "before" / "after" that none of the question's answers holds.
        learner.strong = !ofQuestion && !ofAnswers &&
                         (vocabulary_.proper.contains(word.stem) || IsUnitOfTime(word.stem) || IsMonth(word.stem) ||
                          word.token.text == "before" || word.token.text == "after");
        // "Franklin Roosevelt Jr": after a person's name, another person.
        if (!ofQuestion && !ofAnswers && IsGenerationSuffix(token.text) && AsksForAPerson()) {
            learner.strong = true;
            learner.neutral = false;
        }
        return learner;
    }

    static bool IsGenerationSuffix(std::string_view word)
    {
        return word == "jr" || word == "sr" || word == "junior" || word == "senior";
    }

    bool AsksForAPerson() const
    {
        return std::any_of(question_.accepted.begin(), question_.accepted.end(),
                           [](const TVariant &variant) { return variant.person; });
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
        answerWord_.assign(words_.size(), false);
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
                // A question of names heard only exactly ("Cherokee", never a near spelling of
                // another tribe or a state); a near miss there is for the learner to judge.
                const TSpelling spelling = question_.exactNames ? TSpelling::Exact : TSpelling::Tolerant;
                for (std::size_t id = 0; id < question_.wordCount; ++id) {
                    if (SameWord(words_[w], question_.words[id], spelling))
                        found->second.push_back(static_cast<int>(id));
                    else if (question_.exactNames && !words_[w].neutral &&
                             SameWord(words_[w], question_.words[id], TSpelling::Tolerant))
                        nearMiss_ = true;
                }
            }
            for (const int id : found->second)
                heardAt_[static_cast<std::size_t>(id)].push_back(w);
            if (!found->second.empty())
                ++hearing_[pieceOf_[w]];
            answerWord_[w] = !found->second.empty();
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
    const TVocabulary &vocabulary_;
    const TPreparedList &list_;
    std::vector<TLearnerWord> words_;
    std::vector<TPiece> pieces_;
    std::vector<bool> used_;
    std::vector<std::vector<std::size_t>> heardAt_; // by answer word id: learner words, in order
    std::vector<std::size_t> hearing_;               // by piece: its words heard as any answer word
    std::vector<std::size_t> pieceOf_;               // by learner word
    std::vector<TFound> matches_;
    std::size_t otherPerson_ = kNoWord;
    std::vector<bool> answerWord_; // by learner word: heard as a word of an answer
    bool nearMiss_ = false;
};

} // namespace

THearing Hear(const TCompiledQuestion &question, const TPreparedList &list, std::string_view typed)
{
    if (question.question->own != data::TOwnAnswer::None)
        return {TReason::OwnAnswer, {}, {}, {}};
    const std::vector<TToken> tokens = Tokenise(FoldTypedText(JudgedPart(typed)));
    return Verdict(THearer(question, list, tokens).Hear());
}

} // namespace oathmark::judge
