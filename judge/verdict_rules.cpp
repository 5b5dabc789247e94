// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict_rules.h"

#include "word_forms.h"

#include <algorithm>
#include <array>

namespace oathmark::judge {

namespace {

std::optional<TFinding> Found(TReason reason, std::size_t word = kNoWord)
{
    return TFinding{reason, word};
}

bool Free(const THeardAnswer &heard, std::size_t w)
{
    return !heard.used[w];
}

// The slot of a variant at a place of its wording.
const TSlot *SlotAt(const TVariant &variant, std::size_t position)
{
    for (const auto *slots : {&variant.required, &variant.optional}) {
        for (const TSlot &slot : *slots) {
            if (slot.position == position)
                return &slot;
        }
    }
    return nullptr;
}

bool IsArticle(const TLearnerWord &word)
{
    const std::string &text = word.word.token.text;
    return text == "the" || text == "a" || text == "an";
}

// The small word that gives the typed word w its role ("of" in "out of one"), over articles;
// empty when the word before is none.
std::string_view TypedMarkBefore(const THeardAnswer &heard, std::size_t w)
{
    while (w > heard.pieces[heard.pieceOf[w]].begin) {
        --w;
        if (IsArticle(heard.words[w]))
            continue;
        for (const std::string_view mark : {"of", "from", "to", "by", "for", "into", "with", "without", "against"}) {
            if (heard.words[w].word.token.text == mark)
                return mark;
        }
        return {};
    }
    return {};
}

std::optional<TFinding> RefusedAnswer(const THeardAnswer &heard)
{
    return heard.refusedHeard ? Found(TReason::RefusedAnswer) : std::nullopt;
}

// Nothing of an answer heard. When a word that changes a name stands before a word of an answer
// ("a state court"), that word is the reason.
std::optional<TFinding> NothingHeard(const THeardAnswer &heard)
{
    if (!heard.answers.empty())
        return std::nullopt;
    for (std::size_t w = 0; w + 1 < heard.words.size(); ++w) {
        if (heard.words[w].changer != TNameChanger::None && heard.pieceOf[w + 1] == heard.pieceOf[w] &&
            heard.answerWord[w + 1])
            return Found(TReason::ChangedName, w);
    }
    return Found(heard.nearMiss ? TReason::NearName : TReason::NothingHeard);
}

std::optional<TFinding> Negation(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        if (Free(heard, w) && heard.words[w].negation)
            return Found(TReason::Negation, w);
    }
    return std::nullopt;
}

// "They stopped the passing of the Constitution" for "supported passing": a word that stops what
// it names, where no answer heard has one.
bool StopsWhatFollows(const TLearnerWord &word)
{
    const std::string &stem = word.word.stem;
    return word.word.token.kind == TTokenKind::Word &&
           (stem == Stem("stop") || stem == Stem("prevent") || stem == Stem("halt") || stem == Stem("block"));
}

// "noncitizens" for citizens, "non-citizens", "unequal representation".
std::optional<TFinding> Opposite(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        if (Free(heard, w) && StopsWhatFollows(heard.words[w]) &&
            !heard.question->questionStems.contains(heard.words[w].word.stem))
            return Found(TReason::Opposite, w);
    }
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        if (!Free(heard, w) || heard.words[w].word.token.kind != TTokenKind::Word)
            continue;
        const std::string &typed = heard.words[w].word.token.text;
        const bool beforeOurs = typed == "non" && w + 1 < heard.words.size() && heard.used[w + 1];
        bool turned = beforeOurs;
        for (std::size_t id = 0; id < heard.question->wordCount && !turned; ++id) {
            const TWord &answer = heard.question->words[id];
            turned = answer.token.kind == TTokenKind::Word && answer.token.text.size() >= 4 &&
                     IsOppositeByPrefix(typed, answer.token.text);
        }
        if (turned)
            return Found(TReason::Opposite, beforeOurs ? w : w);
    }
    return std::nullopt;
}

// "Pearl Harbor was attacked by Japan": "by" after the word says who did it, and the words
// around it stand the other way round.
bool SaidPassive(const THeardAnswer &heard, std::size_t w)
{
    return w + 1 < heard.words.size() && heard.pieceOf[w + 1] == heard.pieceOf[w] &&
           heard.words[w + 1].word.token.text == "by";
}

bool PassiveBetween(const THeardAnswer &heard, std::size_t from, std::size_t to)
{
    for (std::size_t w = from; w < to; ++w) {
        if (SaidPassive(heard, w))
            return true;
    }
    return false;
}

// "Fought against civil rights" for "fought for", "run from office" for "run for": the small
// word after an answer's word that says which way it goes, said the other way round.
bool OppositeDirections(std::string_view answer, std::string_view typed)
{
    static constexpr std::pair<std::string_view, std::string_view> kOpposites[] = {
        {"for", "against"}, {"for", "from"}, {"to", "from"}, {"into", "from"},
        {"from", "into"},   {"from", "to"},  {"with", "without"}, {"against", "for"},
    };
    return std::any_of(std::begin(kOpposites), std::end(kOpposites),
                       [&](const auto &pair) { return pair.first == answer && pair.second == typed; });
}

std::optional<TFinding> Direction(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        for (std::size_t k = 0; k < found.consumed.size(); ++k) {
            const TSlot *slot = SlotAt(*found.variant, found.positions[k]);
            const std::size_t w = found.consumed[k];
            if (slot == nullptr || slot->markAfter.empty() || w + 1 >= heard.words.size() ||
                heard.pieceOf[w + 1] != heard.pieceOf[w])
                continue;
            const TLearnerWord &next = heard.words[w + 1];
            if (OppositeDirections(slot->markAfter, next.word.token.text))
                return Found(TReason::Opposite, w + 1);
        }
    }
    return std::nullopt;
}

// "Fought civil rights" for "fought for civil rights": a word that fights, said without the
// "for" the answer gives it, may mean fighting against; the learner compares.
std::optional<TFinding> DirectionLeftOut(const THeardAnswer &heard)
{
    static const std::uint64_t fight = Concepts(Stem("fight")) & ~NegationConcept();
    for (const TFound &found : heard.matches) {
        for (std::size_t k = 0; k < found.consumed.size(); ++k) {
            const TSlot *slot = SlotAt(*found.variant, found.positions[k]);
            const std::size_t w = found.consumed[k];
            if (slot == nullptr || slot->markAfter != "for" || (heard.words[w].word.concepts & fight) == 0)
                continue;
            // "for" before the next word the answer takes ("fought hard for civil rights").
            bool said = false;
            for (std::size_t next = w + 1; next < heard.words.size() && heard.pieceOf[next] == heard.pieceOf[w] &&
                                           !heard.used[next] && !said;
                 ++next)
                said = heard.words[next].word.token.text == "for";
            if (!said)
                return Found(TReason::UnplacedWord, w);
        }
    }
    return std::nullopt;
}

// "Nine courts" where the question asks how many seats are on the Supreme Court: the words of
// the question after the number must name the thing it counts ("nine Supreme Court justices").
bool CountsTheAskedThing(const THeardAnswer &heard, std::size_t from)
{
    const TCompiledQuestion &question = *heard.question;
    if (question.countedStem.empty())
        return true;
    const std::uint64_t counted = Concepts(question.countedStem);
    bool questionWords = false;
    for (std::size_t w = from; w < heard.words.size() && heard.pieceOf[w] == heard.pieceOf[from] && Free(heard, w);
         ++w) {
        const TLearnerWord &word = heard.words[w];
        if (word.word.token.kind != TTokenKind::Word || IsStopWord(word.word.token.text))
            break;
        if (word.word.stem == question.countedStem || (word.word.concepts & counted) != 0)
            return true;
        if (!question.questionStems.contains(word.word.stem))
            break;
        questionWords = true;
    }
    return !questionWords;
}

// "Two terms" for "two years": a word of the question said after the answer's number, where the
// answer has its own unit there and it is not said.
bool InPlaceOfTheUnit(const THeardAnswer &heard, std::size_t number)
{
    const TLearnerWord &next = heard.words[number + 1];
    if (!Free(heard, number + 1) || next.word.token.kind != TTokenKind::Word || IsStopWord(next.word.token.text))
        return false;
    for (const TFound &found : heard.matches) {
        for (std::size_t k = 0; k < found.consumed.size(); ++k) {
            if (found.consumed[k] != number)
                continue;
            const TSlot *unit = SlotAt(*found.variant, found.positions[k] + 1);
            const bool said = std::find(found.positions.begin(), found.positions.end(), found.positions[k] + 1) !=
                              found.positions.end();
            if (unit != nullptr && !said && unit->alternatives.front().token.kind == TTokenKind::Word &&
                IsUnitOfTime(unit->alternatives.front().stem))
                return true;
        }
    }
    return false;
}

// "nine states", "435 senators": the word a heard number counts is no word of the answer or
// the question.
std::optional<TFinding> OtherUnit(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w + 1 < heard.words.size(); ++w) {
        if (!heard.used[w] || heard.words[w].word.token.kind != TTokenKind::Number ||
            heard.words[w].word.token.wordOne || heard.pieceOf[w + 1] != heard.pieceOf[w])
            continue;
        const TLearnerWord &next = heard.words[w + 1];
        // "6 days": a day is no general word after a number, though "Independence Day" is one.
        const bool days = next.word.stem == "day" && !heard.question->questionStems.contains("day") &&
                          !heard.question->answerStems.contains("day");
        if (Free(heard, w + 1) && (!next.neutral || days) && next.word.token.kind == TTokenKind::Word &&
            !IsStopWord(next.word.token.text))
            return Found(TReason::OtherUnit, w + 1);
        if (!CountsTheAskedThing(heard, w + 1) || InPlaceOfTheUnit(heard, w))
            return Found(TReason::OtherUnit, w + 1);
    }
    return std::nullopt;
}

// "a state court", "the Canadian constitution", "West Virginia", "only men", "the vice
// president", unless what follows is a general word the answer does not take ("other countries").
std::optional<TFinding> ChangedName(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        if (!Free(heard, w) || heard.words[w].changer == TNameChanger::None)
            continue;
        const std::size_t next = w + 1;
        // "Some people" for "all people" limits the people all the same.
        const bool beforeGeneralWord = next < heard.words.size() && heard.pieceOf[next] == heard.pieceOf[w] &&
                                       Free(heard, next) && IsLightWord(heard.words[next].word.stem) &&
                                       heard.words[w].changer != TNameChanger::Limit;
        if (!beforeGeneralWord)
            return Found(TReason::ChangedName, w);
    }
    return std::nullopt;
}

// Whether the typed answer names, beside ours, a name of the list none of whose words we
// heard ("the Constitution and the Bill of Rights").
std::optional<TFinding> OtherThing(const THeardAnswer &heard)
{
    const auto &words = heard.words;
    const TCompiledQuestion &question = *heard.question;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const auto found = heard.list->vocabulary.names.find(words[w].word.stem);
        if (found == heard.list->vocabulary.names.end())
            continue;
        for (const std::vector<std::string> &name : found->second) {
            std::vector<std::size_t> at{w};
            std::size_t next = w + 1;
            for (std::size_t k = 1; k < name.size(); ++k) {
                while (next < words.size() && IsStopWord(words[next].word.token.text) &&
                       heard.pieceOf[next] == heard.pieceOf[w])
                    ++next;
                if (next >= words.size() || heard.pieceOf[next] != heard.pieceOf[w] || words[next].word.stem != name[k])
                    break;
                at.push_back(next++);
            }
            if (at.size() != name.size())
                continue;
            const bool anyUsed = std::any_of(at.begin(), at.end(), [&](std::size_t a) { return heard.used[a]; });
            const bool ours = std::all_of(at.begin(), at.end(), [&](std::size_t a) { return words[a].neutral; }) ||
                              std::all_of(name.begin(), name.end(), [&](const std::string &stem) {
                                  return question.questionStems.contains(stem) || question.answerStems.contains(stem);
                              });
            if (!anyUsed && !ours)
                return Found(TReason::OtherFact, w);
        }
    }
    return std::nullopt;
}

std::optional<TFinding> OtherFact(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        if (Free(heard, w) && heard.words[w].strong)
            return Found(TReason::OtherFact, w);
    }
    return std::nullopt;
}

// A name or a word of place or rank of an answer: the words whose order says who does what.
bool IsRoleWord(const THeardAnswer &heard, const TLearnerWord &word)
{
    return heard.list->vocabulary.proper.contains(word.word.stem) ||
           NameChangerOf(word.word.token.text) == TNameChanger::Foreign;
}

// "To force the Kuwaiti military from Iraq", "powers not given to the states belong to the
// federal government": within one piece, two of the answer's names or roles in the other order.
// Also a name of the answer left out where the learner puts another country ("the U.S. attacked
// Pearl Harbor" for "Japanese attacked Pearl Harbor").
std::optional<TFinding> OtherRole(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        for (std::size_t i = 0; i < found.consumed.size(); ++i) {
            for (std::size_t j = 0; j < found.consumed.size(); ++j) {
                const std::size_t a = found.consumed[i];
                const std::size_t b = found.consumed[j];
                if (found.positions[i] < found.positions[j] && a > b && heard.pieceOf[a] == heard.pieceOf[b] &&
                    IsRoleWord(heard, heard.words[a]) && IsRoleWord(heard, heard.words[b]) &&
                    !PassiveBetween(heard, b, a))
                    return Found(TReason::OtherRole, b);
            }
        }
        if (found.matched == found.variant->required.size() || found.consumed.empty())
            continue;
        // A name slot left out: is another country said in the same piece?
        const bool nameLeftOut = std::any_of(found.variant->required.begin(), found.variant->required.end(),
                                             [&](const TSlot &slot) {
                                                 const TWord &word = slot.alternatives.front();
                                                 return NameChangerOf(word.token.text) == TNameChanger::Foreign ||
                                                        heard.list->vocabulary.proper.contains(word.stem);
                                             });
        if (!nameLeftOut)
            continue;
        const std::size_t piece = heard.pieceOf[found.consumed.front()];
        for (std::size_t w = heard.pieces[piece].begin; w < heard.pieces[piece].end; ++w) {
            const std::string &text = heard.words[w].word.token.text;
            if (Free(heard, w) && (text == "#us" || text == "america" || text == "american" || text == "americans"))
                return Found(TReason::OtherRole, w);
        }
    }
    return std::nullopt;
}

bool HoldsARole(const TLearnerWord &word)
{
    return word.word.token.kind == TTokenKind::Word && !word.word.negation;
}

// "To" and "for" before a word mostly say what for ("to more closely follow"), not who.
std::string_view RoleOnly(std::string_view mark)
{
    return mark == "to" || mark == "for" ? std::string_view{} : mark;
}

// "Powers not given to the states belong to the federal government", "out of one, many": two
// words of one answer heard that swap their roles, around a third word of it (the one before
// "belong" now after it) or across the small word that gives each its role ("of many" -> "of
// one").
std::optional<TFinding> SwappedRoles(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        const std::size_t n = found.consumed.size();
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = 0; b < n; ++b) {
                const std::size_t atA = found.consumed[a];
                const std::size_t atB = found.consumed[b];
                if (found.positions[a] >= found.positions[b])
                    continue;
                // Around a third: answer A < C < B, typed B < C < A; a negation or a number moves
                // with its clause ("the powers the federal government does not have").
                const bool roles = atA > atB && HoldsARole(heard.words[atA]) && HoldsARole(heard.words[atB]) &&
                                   heard.pieceOf[atA] == heard.pieceOf[atB];
                for (std::size_t c = 0; c < n && roles; ++c) {
                    const std::size_t atC = found.consumed[c];
                    if (found.positions[a] < found.positions[c] && found.positions[c] < found.positions[b] &&
                        atB < atC && atC < atA && !SaidPassive(heard, atC))
                        return Found(TReason::OtherRole, atB);
                }
                // Across the small words, in either order: the mark A has in the answer is said
                // before B instead ("many out of one").
                const TSlot *slotA = SlotAt(*found.variant, found.positions[a]);
                const TSlot *slotB = SlotAt(*found.variant, found.positions[b]);
                if (slotA == nullptr || slotB == nullptr)
                    continue;
                const std::string_view markA = RoleOnly(slotA->markBefore);
                const std::string_view markB = RoleOnly(slotB->markBefore);
                const std::string_view typedA = RoleOnly(TypedMarkBefore(heard, atA));
                const std::string_view typedB = RoleOnly(TypedMarkBefore(heard, atB));
                if (!markA.empty() && markA != markB && typedA != markA && typedB == markA)
                    return Found(TReason::OtherRole, atB);
                if (!markB.empty() && markA != markB && typedB != markB && typedA == markB)
                    return Found(TReason::OtherRole, atA);
            }
        }
    }
    return std::nullopt;
}

// "Terrorists were attacked by the United States": a word the answer says what was done with,
// typed with "by" after it, turns who did it round; the words before it must be those the answer
// has after it.
std::optional<TFinding> PassiveRoles(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        for (std::size_t d = 0; d < found.consumed.size(); ++d) {
            const std::size_t deed = found.consumed[d];
            const TSlot *slot = SlotAt(*found.variant, found.positions[d]);
            if (slot == nullptr || !SaidPassive(heard, deed) || slot->markAfter == "by")
                continue;
            for (std::size_t x = 0; x < found.consumed.size(); ++x) {
                const std::size_t at = found.consumed[x];
                if (at < deed && heard.pieceOf[at] == heard.pieceOf[deed] && found.positions[x] < found.positions[d] &&
                    HoldsARole(heard.words[at]))
                    return Found(TReason::OtherRole, at);
            }
        }
    }
    return std::nullopt;
}

bool IsCountryWord(const TLearnerWord &word)
{
    const std::string &text = word.word.token.text;
    return NameChangerOf(text) == TNameChanger::Foreign || text == "#us" || text == "us" || text == "usa" ||
           text == "america" || text == "american" || text == "americans";
}

// "The US attacked Pearl Harbor" where the Japanese did, "the United States attacked terrorists":
// a country said right before the word of an answer that says what was done, where the answer
// has another doer.
std::optional<TFinding> OtherActor(const THeardAnswer &heard)
{
    for (const TCompiledQuestion::TActor &actor : heard.question->actors) {
        for (std::size_t w = 1; w < heard.words.size(); ++w) {
            if (!heard.answerWord[w] || !SameWord(heard.words[w], actor.does, TSpelling::Tolerant))
                continue;
            std::size_t before = w;
            while (before > heard.pieces[heard.pieceOf[w]].begin && IsArticle(heard.words[before - 1]))
                --before;
            if (before == heard.pieces[heard.pieceOf[w]].begin)
                continue;
            const TLearnerWord &doer = heard.words[before - 1];
            if (IsCountryWord(doer) && !SameWord(doer, actor.who, TSpelling::Tolerant))
                return Found(TReason::OtherDoer, before - 1);
        }
    }
    return std::nullopt;
}

// "John Robert" for John Roberts, "Jeffers" for Jefferson: a person's name heard only with the
// misspelling allowance, typed as the name with its end left off, is most often another name.
std::optional<TFinding> ShortenedName(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        if (!found.variant->person)
            continue;
        for (std::size_t k = 0; k < found.consumed.size(); ++k) {
            const TSlot *slot = SlotAt(*found.variant, found.positions[k]);
            const TLearnerWord &typed = heard.words[found.consumed[k]];
            if (slot == nullptr || typed.word.token.kind != TTokenKind::Word)
                continue;
            bool exact = false;
            bool shortened = false;
            for (const TWord &answer : slot->alternatives) {
                // As spelt: a name has no word forms ("Robert" is not Roberts).
                exact = exact || answer.token.text == typed.word.token.text;
                shortened = shortened || (answer.token.text.size() > typed.word.token.text.size() &&
                                          answer.token.text.starts_with(typed.word.token.text));
            }
            if (!exact && shortened)
                return Found(TReason::NearName, found.consumed[k]);
        }
    }
    return std::nullopt;
}

// "Attorney General of California", "equality for all robots" (for all Americans): an answer's
// word, then "of" or "from" (or the small word the answer has there), then a word no answer
// takes: it says whose or which, and may make the answer another thing. The learner compares.
std::optional<TFinding> OfAnother(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        for (std::size_t k = 0; k < found.consumed.size(); ++k) {
            const std::size_t w = found.consumed[k];
            const TSlot *slot = SlotAt(*found.variant, found.positions[k]);
            if (w + 1 >= heard.words.size() || heard.pieceOf[w + 1] != heard.pieceOf[w] || !Free(heard, w + 1))
                continue;
            const std::string &mark = heard.words[w + 1].word.token.text;
            if (mark != "of" && mark != "from" && (slot == nullptr || slot->markAfter != mark))
                continue;
            std::size_t after = w + 2;
            while (after < heard.words.size() && heard.pieceOf[after] == heard.pieceOf[w] &&
                   IsStopWord(heard.words[after].word.token.text) && Free(heard, after))
                ++after;
            if (after >= heard.words.size() || heard.pieceOf[after] != heard.pieceOf[w] || !Free(heard, after))
                continue;
            const TLearnerWord &word = heard.words[after];
            // "Soldiers of other countries": whose they are changes what is named.
            if (word.changer != TNameChanger::None)
                return Found(TReason::ChangedName, after);
            if (!word.neutral && !word.known && word.word.token.kind == TTokenKind::Word &&
                word.word.token.text.size() > 2 && !heard.question->answerStems.contains(word.word.stem))
                return Found(TReason::UnplacedWord, after);
        }
    }
    return std::nullopt;
}

bool PieceHoldsAnAnswer(const THeardAnswer &heard, std::size_t piece)
{
    for (std::size_t w = heard.pieces[piece].begin; w < heard.pieces[piece].end; ++w) {
        if (heard.used[w])
            return true;
    }
    return false;
}

// "The supreme court" for "the courts": the word and our word after it are a name of the list,
// which names our thing.
bool NamesOursWith(const THeardAnswer &heard, std::size_t w)
{
    const auto found = heard.list->vocabulary.names.find(heard.words[w].word.stem);
    if (found == heard.list->vocabulary.names.end() || w + 1 >= heard.words.size() || !heard.used[w + 1])
        return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](const std::vector<std::string> &name) {
        return name.size() == 2 && name[1] == heard.words[w + 1].word.stem;
    });
}

// "In the police", "of the senate", "for every congressional district": the word after "the",
// "a", "their" or "every" names a thing; a word
// said without one ("where people vote", "they serve two years") most often says what is done.
bool SaidAsAThing(const THeardAnswer &heard, std::size_t w)
{
    if (w == heard.pieces[heard.pieceOf[w]].begin)
        return false;
    const std::string &before = heard.words[w - 1].word.token.text;
    static constexpr std::string_view kDeterminers[] = {"the", "a",   "an",  "their", "his",  "her",
                                                        "its", "our", "each", "every", "per"};
    return std::find(std::begin(kDeterminers), std::end(kDeterminers), before) != std::end(kDeterminers);
}

// Every content word accounted for: a word of the list (a name, office, body or deed of another
// of its questions) beside an answer heard, that is no word of this question or its answers,
// may change what the answer names or claims ("a holiday to honor people who have served in the
// police", "Congress vetoes the federal budget"): the learner compares.
std::optional<TFinding> ListWordBeside(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        const TLearnerWord &word = heard.words[w];
        if (Free(heard, w) && !word.neutral && word.changer == TNameChanger::None &&
            heard.list->vocabulary.answered.contains(word.word.stem) && word.word.token.kind == TTokenKind::Word &&
            word.word.token.text.size() > 2 && !heard.question->answerStems.contains(word.word.stem) &&
            !heard.question->allWords.contains(word.word.token.text) && !heard.pieces[heard.pieceOf[w]].example &&
            PieceHoldsAnAnswer(heard, heard.pieceOf[w]) && !NamesOursWith(heard, w) && SaidAsAThing(heard, w))
            return Found(TReason::UnplacedWord, w);
    }
    return std::nullopt;
}

// "Aide to General George Patton" for "... George Washington", "the Iraqi military from Iran",
// "President during the Civil War" for "... the War of 1812": an answer heard in part whose
// left-out part is a name or a number, with another word said in its piece that no answer takes.
std::optional<TFinding> InPlaceOfAName(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        if (found.matched == found.variant->required.size() || found.consumed.empty())
            continue;
        std::vector<bool> heardSlot(found.variant->required.size(), false);
        bool nameLeftOut = false;
        for (std::size_t s = 0; s < found.variant->required.size(); ++s) {
            const TSlot &slot = found.variant->required[s];
            const bool said = std::any_of(found.positions.begin(), found.positions.begin() +
                                                                       static_cast<std::ptrdiff_t>(found.matched),
                                          [&](std::size_t position) { return position == slot.position; });
            const TWord &word = slot.alternatives.front();
            nameLeftOut = nameLeftOut || (!said && (word.proper || word.token.kind == TTokenKind::Number));
        }
        if (!nameLeftOut)
            continue;
        const std::size_t piece = heard.pieceOf[found.consumed.front()];
        for (std::size_t w = heard.pieces[piece].begin; w < heard.pieces[piece].end; ++w) {
            const TLearnerWord &word = heard.words[w];
            if (Free(heard, w) && !word.neutral && word.word.token.kind == TTokenKind::Word &&
                !heard.question->answerStems.contains(word.word.stem))
                return Found(TReason::OtherFact, w);
        }
    }
    return std::nullopt;
}

// "Theodore Roosevelt" for Franklin; "Jay Z" for John Jay: another given name before a surname
// heard alone, or a letter after a person's name that no answer holds.
std::optional<TFinding> OtherPerson(const THeardAnswer &heard)
{
    if (heard.otherPerson != kNoWord)
        return Found(TReason::OtherPerson, heard.otherPerson);
    for (const TFound &found : heard.matches) {
        if (!found.variant->person || found.consumed.empty())
            continue;
        const std::size_t last = *std::max_element(found.consumed.begin(), found.consumed.end());
        const std::size_t next = last + 1;
        if (next < heard.words.size() && heard.pieceOf[next] == heard.pieceOf[last] && Free(heard, next)) {
            const std::string &text = heard.words[next].word.token.text;
            const TLearnerWord &after = heard.words[next];
            if (text.size() == 1 && text != "i" && text != "a" && after.word.token.kind == TTokenKind::Word &&
                !heard.question->allWords.contains(text))
                return Found(TReason::OtherPerson, next);
            // "Jefferson Davis": a word the list does not know right after the name may be more of
            // another person's name; the learner compares.
            if (found.variant->surnameOnly && !after.neutral && !after.known &&
                after.word.token.kind == TTokenKind::Word && text.size() > 2)
                return Found(TReason::UnplacedWord, next);
        }
    }
    return std::nullopt;
}

bool PieceSaysSomething(const THeardAnswer &heard, const TPiece &piece)
{
    bool content = false;
    for (std::size_t w = piece.begin; w < piece.end; ++w) {
        if (heard.used[w])
            return false;
        content = content || !heard.words[w].neutral;
    }
    return content;
}

bool PieceHoldsContent(const THeardAnswer &heard, std::size_t p)
{
    const TPiece &piece = heard.pieces[p];
    for (std::size_t w = piece.begin; w < piece.end; ++w) {
        if (heard.used[w] || !heard.words[w].neutral)
            return true;
    }
    return false;
}

// "X or Y", and "maybe X, maybe Y": where the learner guesses, every other item is a guess too.
// An "or" beside filler alone ("well, or ...") offers no second answer.
std::optional<TFinding> Hedge(const THeardAnswer &heard)
{
    const bool guessing =
        std::any_of(heard.pieces.begin(), heard.pieces.end(), [](const TPiece &piece) { return piece.guess; });
    for (std::size_t p = 0; p < heard.pieces.size(); ++p) {
        const TPiece &piece = heard.pieces[p];
        const bool orBefore = piece.before == TJoin::Or && p > 0 && PieceHoldsContent(heard, p - 1);
        const bool orAfter = piece.after == TJoin::Or && p + 1 < heard.pieces.size() && PieceHoldsContent(heard, p + 1);
        if (PieceSaysSomething(heard, piece) && !piece.example && (guessing || orBefore || orAfter))
            return Found(TReason::Hedge);
    }
    return std::nullopt;
}

bool HearsExactly(const THeardAnswer &heard, std::size_t w, const TSlot &slot)
{
    return std::any_of(slot.alternatives.begin(), slot.alternatives.end(),
                       [&](const TWord &answer) { return SameWord(heard.words[w], answer, TSpelling::Exact); });
}

// The pieces say an accepted answer to another question of the list, word for word: a piece
// with words beside an answer of ours that make it that other answer ("Defend the
// Constitution" for the supreme law), or a piece of none of ours that is another answer or at
// least half of one with nothing else ("executive and legislative" for the branch the
// President leads).
bool AnswersAnotherQuestion(const THeardAnswer &heard, std::size_t firstPiece, std::size_t pieceCount)
{
    const auto &words = heard.words;
    const auto &used = heard.used;
    const TCompiledQuestion &question = *heard.question;
    const std::size_t begin = heard.pieces[firstPiece].begin;
    const std::size_t end = heard.pieces[firstPiece + pieceCount - 1].end;
    if (heard.pieces[firstPiece].example)
        return false;
    bool ours = false;
    bool extra = false;
    for (std::size_t w = begin; w < end; ++w) {
        ours = ours || used[w];
        extra = extra || (!used[w] && !words[w].neutral);
    }
    if (!extra)
        return false;
    // Our answers heard here in full, with a word added ("the Supreme Court" for the courts):
    // a name that holds the added word names our thing.
    bool oursWhole = ours;
    for (const TFound &found : heard.matches) {
        const bool here = std::any_of(found.consumed.begin(), found.consumed.end(),
                                      [&](std::size_t w) { return w >= begin && w < end; });
        oursWhole = oursWhole && (!here || found.matched == found.variant->required.size());
    }
    // Only variants that need a word of the run can be heard in it.
    std::vector<TPreparedList::TVariantAt> candidates;
    for (std::size_t w = begin; w < end; ++w) {
        for (const std::string &key : words[w].keys) {
            if (const auto found = heard.list->needing.find(key); found != heard.list->needing.end())
                candidates.insert(candidates.end(), found->second.begin(), found->second.end());
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<bool> explained(end - begin);
    for (const TPreparedList::TVariantAt at : candidates) {
        const TCompiledQuestion &other = heard.list->questions[at.question];
        const TVariant &variant = other.accepted[at.variant];
        if (other.question == question.question || other.question->number == question.question->number ||
            variant.separators + 1 < pieceCount || (oursWhole && variant.name))
            continue;
        std::fill(explained.begin(), explained.end(), false);
        std::size_t slotsHeard = 0;
        for (const TSlot &slot : variant.required) {
            bool slotHeard = false;
            for (std::size_t w = begin; w < end; ++w) {
                if (HearsExactly(heard, w, slot)) {
                    explained[w - begin] = true;
                    slotHeard = true;
                }
            }
            slotsHeard += slotHeard ? 1 : 0;
        }
        // Beside ours, another answer is heard as ours are (in part when long); alone, half of it
        // is enough.
        const std::size_t n = variant.required.size();
        if (slotsHeard == 0 || (ours ? slotsHeard < SlotsNeeded(n) : slotsHeard * 2 < n))
            continue;
        for (const TSlot &slot : variant.optional) {
            for (std::size_t w = begin; w < end; ++w)
                explained[w - begin] = explained[w - begin] || HearsExactly(heard, w, slot);
        }
        bool whole = true;
        std::size_t explainedThere = 0;
        std::size_t oursThere = 0;
        for (std::size_t w = begin; w < end && whole; ++w) {
            whole = explained[w - begin] || words[w].neutral;
            explainedThere += explained[w - begin] ? 1 : 0;
            oursThere += used[w] ? 1 : 0;
        }
        // It must say more than ours do: "to honor soldiers who died" is Memorial Day's.
        if (whole && explainedThere > oursThere)
            return true;
    }
    return false;
}

std::optional<TFinding> OtherQuestion(const THeardAnswer &heard)
{
    const std::size_t longest = heard.list->mostSeparators + 1;
    for (std::size_t p = 0; p < heard.pieces.size(); ++p) {
        for (std::size_t count = 1; count <= std::min(longest, heard.pieces.size() - p); ++count) {
            if (AnswersAnotherQuestion(heard, p, count))
                return Found(TReason::OtherQuestion);
        }
    }
    return std::nullopt;
}

std::optional<TFinding> TooFew(const THeardAnswer &heard)
{
    const auto needed = static_cast<std::size_t>(std::max(1, heard.question->question->itemsNeeded));
    return heard.answers.size() < needed ? Found(TReason::TooFew) : std::nullopt;
}

// Every word of the answer accounted for: taken by an accepted answer, a word of the question or
// of its answers, a word of the list, filler or a light word. An English word the list does not
// know that stands right before a word of the answer may make it name another thing ("the
// Bolivian constitution"), and the judge cannot tell: the learner compares. Elsewhere such a word adds to what the answer says ("they
// wanted a better life") and the rules above have refused what changes a fact.
std::optional<TFinding> UnplacedWord(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w + 1 < heard.words.size(); ++w) {
        const TLearnerWord &word = heard.words[w];
        // The next word that is not an article ("hides the parts of government").
        std::size_t after = w + 1;
        const auto article = [&](std::size_t k) {
            const std::string &text = heard.words[k].word.token.text;
            return text == "the" || text == "a" || text == "an";
        };
        while (after + 1 < heard.words.size() && heard.pieceOf[after] == heard.pieceOf[w] && article(after))
            ++after;
        const TLearnerWord &next = heard.words[after];
        const std::string &text = word.word.token.text;
        const bool otherScript = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
        if (Free(heard, w) && !word.neutral && !word.known && !otherScript && word.changer == TNameChanger::None &&
            word.word.token.kind == TTokenKind::Word && text.size() > 2 &&
            !heard.question->answerStems.contains(word.word.stem) && !heard.pieces[heard.pieceOf[w]].example &&
            heard.pieceOf[after] == heard.pieceOf[w] && heard.used[after] && next.word.token.kind == TTokenKind::Word)
            return Found(TReason::UnplacedWord, w);
    }
    return std::nullopt;
}

// "Because Germany helped civilian ships" for "... attacked U.S. (civilian) ships", "it
// decides who is elected governor": an answer heard in part, and where the left-out part would
// stand, a word no answer takes. It may say the same in other words, or something else: the
// learner compares.
std::optional<TFinding> InPlaceOfAPart(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        const TVariant &variant = *found.variant;
        if (found.matched == variant.required.size() || found.matched == 0)
            continue;
        const std::size_t piece = heard.pieceOf[found.consumed.front()];
        for (const TSlot &slot : variant.required) {
            const auto said = found.positions.begin() + static_cast<std::ptrdiff_t>(found.matched);
            if (std::find(found.positions.begin(), said, slot.position) != said)
                continue;
            // Between the typed words of the slots said just before and just after it.
            std::size_t from = heard.pieces[piece].begin;
            std::size_t to = heard.pieces[piece].end;
            std::size_t before = 0, after = static_cast<std::size_t>(-1);
            for (std::size_t k = 0; k < found.matched; ++k) {
                const std::size_t position = found.positions[k];
                const std::size_t at = found.consumed[k];
                if (heard.pieceOf[at] != piece)
                    continue;
                if (position < slot.position && position >= before) {
                    before = position;
                    from = at + 1;
                }
                if (position > slot.position && position < after) {
                    after = position;
                    to = at;
                }
            }
            for (std::size_t w = from; w < to && w < heard.words.size(); ++w) {
                const TLearnerWord &word = heard.words[w];
                if (Free(heard, w) && !word.neutral && word.word.token.kind == TTokenKind::Word &&
                    word.word.token.text.size() > 2 && !heard.question->answerStems.contains(word.word.stem))
                    return Found(TReason::UnplacedWord, w);
            }
        }
    }
    return std::nullopt;
}

// A word an answer may leave out that still says something where it stands: a word of the question
// ("independence" on Independence Day) or a light verb ("makes", "give"); not a general noun
// ("people", "the United States"), after which anything may stand.
bool SaysSomethingLeftOut(const THeardAnswer &heard, const TSlot &slot)
{
    return std::any_of(slot.alternatives.begin(), slot.alternatives.end(), [&](const TWord &word) {
        const std::string &stem = word.stem;
        return heard.question->questionStems.contains(stem) || stem == Stem("give") || stem == Stem("make") ||
               stem == Stem("provide") || stem == Stem("get");
    });
}

// "Congress vetoes the federal budget" for "makes the federal budget", "keep loyalty to other
// countries" for "give up loyalty", "a holiday to celebrate U.S. presidents": a word the answer
// may leave out (a light word, a word of the question) is left out, and a word of the list
// that no answer of the question takes stands where it would: the learner compares.
std::optional<TFinding> InPlaceOfAWordLeftOut(const THeardAnswer &heard)
{
    for (const TFound &found : heard.matches) {
        if (found.consumed.empty())
            continue;
        const std::size_t piece = heard.pieceOf[found.consumed.front()];
        for (const TSlot &slot : found.variant->optional) {
            if (std::find(found.positions.begin(), found.positions.end(), slot.position) != found.positions.end() ||
                !SaysSomethingLeftOut(heard, slot))
                continue;
            std::size_t from = heard.pieces[piece].begin;
            std::size_t to = heard.pieces[piece].end;
            std::size_t before = 0, after = static_cast<std::size_t>(-1);
            bool anyBefore = false;
            for (std::size_t k = 0; k < found.consumed.size(); ++k) {
                const std::size_t position = found.positions[k];
                const std::size_t at = found.consumed[k];
                if (heard.pieceOf[at] != piece)
                    continue;
                if (position < slot.position && (!anyBefore || position >= before)) {
                    before = position;
                    from = at + 1;
                    anyBefore = true;
                }
                if (position > slot.position && position < after) {
                    after = position;
                    to = at;
                }
            }
            for (std::size_t w = from; w < to && w < heard.words.size(); ++w) {
                const TLearnerWord &word = heard.words[w];
                if (Free(heard, w) && !word.neutral && word.known && word.changer == TNameChanger::None &&
                    word.word.token.kind == TTokenKind::Word && word.word.token.text.size() > 2 &&
                    heard.list->vocabulary.answered.contains(word.word.stem) &&
                    !heard.question->answerStems.contains(word.word.stem) &&
                    !heard.question->allWords.contains(word.word.token.text))
                    return Found(TReason::UnplacedWord, w);
            }
        }
    }
    return std::nullopt;
}

// "Religious persecution": one answer heard ("Religious freedom") beside a word of another
// answer of the question ("Escape persecution") that no answer heard takes: two answers run
// together, and the judge cannot tell which the learner means.
std::optional<TFinding> MixedAnswers(const THeardAnswer &heard)
{
    for (std::size_t w = 0; w < heard.words.size(); ++w) {
        const TLearnerWord &word = heard.words[w];
        if (!Free(heard, w) || word.neutral || word.word.token.kind != TTokenKind::Word ||
            !heard.question->answerStems.contains(word.word.stem) || heard.pieces[heard.pieceOf[w]].example)
            continue;
        // A word of the variant heard here (another of its alternatives, a synonym it took once)
        // is that answer's, not another's.
        const std::size_t piece = heard.pieceOf[w];
        bool here = false;
        bool ofVariant = false;
        for (const TFound &found : heard.matches) {
            if (std::none_of(found.consumed.begin(), found.consumed.end(),
                             [&](std::size_t k) { return heard.pieceOf[k] == piece; }))
                continue;
            here = true;
            for (const auto *slots : {&found.variant->required, &found.variant->optional}) {
                for (const TSlot &slot : *slots) {
                    ofVariant = ofVariant || std::any_of(slot.alternatives.begin(), slot.alternatives.end(),
                                                         [&](const TWord &answer) {
                                                             return SameWord(word, answer, TSpelling::Tolerant);
                                                         });
                }
            }
        }
        if (here && !ofVariant)
            return Found(TReason::UnplacedWord, w);
    }
    return std::nullopt;
}

constexpr std::array kRules = {
    TNamedRule{"RefusedAnswer", RefusedAnswer},
    TNamedRule{"NothingHeard", NothingHeard},
    TNamedRule{"Negation", Negation},
    TNamedRule{"Opposite", Opposite},
    TNamedRule{"Direction", Direction},
    TNamedRule{"OtherUnit", OtherUnit},
    TNamedRule{"OtherThing", OtherThing},
    TNamedRule{"OtherFact", OtherFact},
    TNamedRule{"OtherRole", OtherRole},
    TNamedRule{"SwappedRoles", SwappedRoles},
    TNamedRule{"PassiveRoles", PassiveRoles},
    TNamedRule{"OtherActor", OtherActor},
    TNamedRule{"OtherPerson", OtherPerson},
    TNamedRule{"ShortenedName", ShortenedName},
    TNamedRule{"Hedge", Hedge},
    TNamedRule{"OtherQuestion", OtherQuestion},
    TNamedRule{"InPlaceOfAName", InPlaceOfAName},
    TNamedRule{"ChangedName", ChangedName},
    TNamedRule{"TooFew", TooFew},
    TNamedRule{"UnplacedWord", UnplacedWord},
    TNamedRule{"MixedAnswers", MixedAnswers},
    TNamedRule{"InPlaceOfAPart", InPlaceOfAPart},
    TNamedRule{"InPlaceOfAWordLeftOut", InPlaceOfAWordLeftOut},
    TNamedRule{"DirectionLeftOut", DirectionLeftOut},
    TNamedRule{"OfAnother", OfAnother},
    TNamedRule{"ListWordBeside", ListWordBeside},
};

} // namespace

std::span<const TNamedRule> VerdictRules()
{
    return kRules;
}

THearing Verdict(const THeardAnswer &heard)
{
    THearing hearing;
    hearing.answers = heard.answers;
    hearing.reason = TReason::Accepted;
    for (const TNamedRule &named : kRules) {
        if (const std::optional<TFinding> finding = named.rule(heard)) {
            hearing.reason = finding->reason;
            if (finding->word != kNoWord) {
                // The word, and what it changes: the words of the answer right after it ("'state'
                // supreme court"), or else the one word after it.
                const std::size_t at = finding->word;
                hearing.word = heard.words[at].word.token.text;
                std::size_t next = at + 1;
                while (next < heard.words.size() && next < at + 4 && heard.pieceOf[next] == heard.pieceOf[at] &&
                       heard.answerWord[next]) {
                    hearing.nextWord += (hearing.nextWord.empty() ? "" : " ") + heard.words[next].word.token.text;
                    ++next;
                }
                if (next == at + 1 && next < heard.words.size() && heard.pieceOf[next] == heard.pieceOf[at])
                    hearing.nextWord = heard.words[next].word.token.text;
            }
            break;
        }
    }
    return hearing;
}

} // namespace oathmark::judge
