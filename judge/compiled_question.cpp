// SPDX-License-Identifier: GPL-3.0-or-later
#include "compiled_question.h"

#include "answer_variants.h"
#include "tribe_names.h"
#include "typed_text.h"
#include "word_forms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace oathmark::judge {

namespace {

std::vector<TToken> TokensOf(std::string_view text)
{
    return Tokenise(FoldTypedText(text));
}

bool IsContent(const TToken &token)
{
    if (token.kind == TTokenKind::Number)
        return true;
    return token.kind == TTokenKind::Word && token.text.size() > 1 && !IsStopWord(token.text);
}

// "Name the three branches", "What are the two parts": how many parts the question asks to be
// said together; 0 when it asks for no such count. Counts in digits ("13 stripes", "age 18
// through 25") count nothing.
int CountWord(const data::TCivicsQuestion &question)
{
    static constexpr std::array<std::string_view, 4> kCounts = {"two", "three", "four", "five"};
    const std::string folded = FoldTypedText(question.text);
    std::size_t i = 0;
    while (i < folded.size()) {
        std::size_t end = i;
        while (end < folded.size() && folded[end] >= 'a' && folded[end] <= 'z')
            ++end;
        const std::string_view word = std::string_view(folded).substr(i, end - i);
        for (std::size_t k = 0; k < kCounts.size(); ++k) {
            if (word == kCounts[k])
                return static_cast<int>(k) + 2;
        }
        i = end + 1;
    }
    return 0;
}

// "How many seats are on the Supreme Court?" -> "seat": the last word that counts between "how
// many" and the next small word.
std::string CountedStem(const data::TCivicsQuestion &question)
{
    const std::vector<TToken> tokens = TokensOf(question.text);
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].text != "how" || tokens[i + 1].text != "many")
            continue;
        std::string counted;
        for (std::size_t k = i + 2; k < tokens.size() && IsContent(tokens[k]) && tokens[k].kind == TTokenKind::Word; ++k)
            counted = Stem(tokens[k].text);
        return counted;
    }
    return {};
}

// "attacked", "fought", "took": a word that tells what was done, as the list's answers tell it.
bool IsDeed(const TWord &word)
{
    const std::string &text = word.token.text;
    return word.token.kind == TTokenKind::Word && !word.proper &&
           (text.ends_with("ed") || text == "fought" || text == "took" || text == "led" || text == "won" ||
            text == "made" || text == "wrote" || text == "gave");
}

// Who does what in each accepted answer ("Japanese attacked", "Terrorists attacked"): a word
// right before another in the wording, where the second is no part of a name.
std::vector<TCompiledQuestion::TActor> ActorsOf(const std::vector<TVariant> &variants)
{
    std::vector<TCompiledQuestion::TActor> actors;
    for (const TVariant &variant : variants) {
        std::vector<const TSlot *> byPosition;
        for (const auto *slots : {&variant.required, &variant.optional}) {
            for (const TSlot &slot : *slots) {
                if (byPosition.size() <= slot.position)
                    byPosition.resize(slot.position + 1, nullptr);
                byPosition[slot.position] = &slot;
            }
        }
        for (std::size_t p = 1; p < byPosition.size(); ++p) {
            const TSlot *does = byPosition[p];
            const TSlot *who = byPosition[p - 1];
            if (does == nullptr || who == nullptr || !does->follows)
                continue;
            const TWord &doer = who->alternatives.front();
            const TWord &deed = does->alternatives.front();
            if (!IsDeed(deed) || doer.token.kind != TTokenKind::Word)
                continue;
            const bool known = std::any_of(actors.begin(), actors.end(), [&](const TCompiledQuestion::TActor &actor) {
                return actor.who.stem == doer.stem && actor.does.stem == deed.stem;
            });
            if (!known)
                actors.push_back({doer, deed});
        }
    }
    return actors;
}

struct TCapitals {
    std::unordered_set<std::string> capitalised; // inside a sentence: "George Washington", "Civil War"
    std::unordered_set<std::string> lowercase;   // anywhere: "the president", "civil rights"
};

void AddCapitals(std::string_view text, TCapitals &capitals)
{
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    bool opening = true;
    std::size_t wordLength = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (!isLetter(c)) {
            // A full stop after an initial ("U.S. Constitution") opens nothing.
            const bool sentenceEnd = (c == '.' && wordLength > 1) || c == '?' || c == '!' || c == ':';
            // Typographic quotes and apostrophes are bytes above 0x7F; after an apostrophe the
            // next word is a lower-case "s" that closes the opening again.
            if (sentenceEnd || c == '"' || static_cast<unsigned char>(c) >= 0x80)
                opening = true;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isLetter(text[end]))
            ++end;
        wordLength = end - i;
        std::string word(text.substr(i, end - i));
        for (char &letter : word)
            letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
        if (word.size() > 1 && !IsStopWord(word)) {
            const std::string stem = Stem(word);
            if (c >= 'a' && c <= 'z')
                capitals.lowercase.insert(stem);
            else if (!opening)
                capitals.capitalised.insert(stem);
        }
        opening = false;
        i = end;
    }
}

// A name written as one: every word begins with a capital but a few small joining words ("Rhode
// Island", "Articles of Confederation", "Cherokee"); "Defend the Constitution" is no name.
bool IsTitleCase(std::string_view text)
{
    if (text.find('.') != std::string_view::npos && text.back() == '.')
        return false;
    bool any = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto isLetter = [&](std::size_t k) {
            return k < text.size() && ((text[k] >= 'A' && text[k] <= 'Z') || (text[k] >= 'a' && text[k] <= 'z'));
        };
        if (!isLetter(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (isLetter(end))
            ++end;
        std::string word(text.substr(i, end - i));
        const bool capital = word[0] >= 'A' && word[0] <= 'Z';
        for (char &c : word)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        static const std::unordered_set<std::string_view> joining = {"of", "and", "at", "on", "in", "for", "to"};
        if (!capital && !joining.contains(word))
            return false;
        any = any || (word.size() > 1 && !IsStopWord(word));
        i = end;
    }
    return any;
}

// Runs of capitalised words joined by small words ("Bill of Rights", "Supreme Court",
// "Declaration of Independence") with two words that count, none of them general.
void AddNames(std::string_view text, TVocabulary &vocabulary)
{
    const auto isLetter = [&](std::size_t k) {
        return k < text.size() && ((text[k] >= 'A' && text[k] <= 'Z') || (text[k] >= 'a' && text[k] <= 'z'));
    };
    const auto addRun = [&](std::string_view run) {
        std::vector<std::string> stems;
        std::size_t general = 0;
        for (const TToken &token : TokensOf(run)) {
            if (!IsContent(token))
                continue;
            stems.push_back(token.kind == TTokenKind::Number ? token.text : Stem(token.text));
            general += token.kind == TTokenKind::Word && IsLightWord(stems.back()) ? 1 : 0;
        }
        if (stems.size() >= 2 && general == 0) {
            auto &known = vocabulary.names[stems.front()];
            if (std::find(known.begin(), known.end(), stems) == known.end())
                known.push_back(std::move(stems));
        }
    };
    static const std::unordered_set<std::string_view> joining = {"of", "the", "on", "in"};
    std::size_t runStart = std::string_view::npos;
    std::size_t runEnd = 0;
    std::size_t i = 0;
    while (i <= text.size()) {
        if (i < text.size() && !isLetter(i)) {
            const char c = text[i];
            // A run goes on over blanks, hyphens and the full stops of initials only.
            const bool within = c == ' ' || c == '-' || (c == '.' && i > 0 && isLetter(i - 1) && !isLetter(i - 2));
            if (!within && runStart != std::string_view::npos) {
                addRun(text.substr(runStart, runEnd - runStart));
                runStart = std::string_view::npos;
            }
            ++i;
            continue;
        }
        std::size_t end = i;
        while (isLetter(end))
            ++end;
        const std::string_view word = text.substr(i, end - i);
        const bool capital = !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
        if (capital) {
            if (runStart == std::string_view::npos)
                runStart = i;
            runEnd = end;
        } else if (word.empty() || !joining.contains(word)) {
            if (runStart != std::string_view::npos)
                addRun(text.substr(runStart, runEnd - runStart));
            runStart = std::string_view::npos;
        }
        i = end == i ? i + 1 : end;
    }
}

void AddKnownWords(std::string_view text, std::unordered_set<std::string> &known)
{
    for (const TToken &token : TokensOf(text)) {
        if (token.kind == TTokenKind::Word)
            known.insert(Stem(token.text));
    }
}

struct TCompileContext {
    const TVocabulary &vocabulary;
    const std::unordered_set<std::string> &questionStems;
    const std::vector<long long> &questionNumbers;
    int countWord;
    int itemsNeeded;
    bool refused;
    bool sayQuestionWords = false; // see TAnswerVariant::sayQuestionWords
};

bool InQuestion(const TCompileContext &context, const TWord &word)
{
    if (word.token.kind == TTokenKind::Number)
        return false; // a number of the answer is said even when the question holds it
    return context.questionStems.contains(word.stem);
}

bool IsStrongNumber(const TCompileContext &context, const TWord &word)
{
    return word.token.kind == TTokenKind::Number && !word.token.wordOne &&
           std::find(context.questionNumbers.begin(), context.questionNumbers.end(), word.token.value) ==
               context.questionNumbers.end();
}

bool IsLightSlot(const TCompileContext &context, const TSlot &slot)
{
    return std::all_of(slot.alternatives.begin(), slot.alternatives.end(), [&](const TWord &word) {
        if (word.negation)
            return false;
        if (IsLightWord(word.stem))
            return true;
        return !context.refused && !context.sayQuestionWords && InQuestion(context, word);
    });
}

// A variant is compiled in steps, each a function of its own, in this order:
//  1. SlotsOfWords         one slot for each content word (and negation), piece by piece
//  2. MergeOrAlternatives  "support or oppose", "local, state, or federal": one slot
//  3. MergeSynonyms        "schooling and education": one slot, heard once
//  4. SortSlots            a negation or a word that stops must be said; light words and words
//                          of the question are optional; an answer of only those is light
//  5. FreedomIsTheKind     "Freedom of speech": the kind says it
//  6. NumberSaysIt         "Six (6) years": the number says it, the one word beside it optional
// and it is dropped when nothing must be said, or when a first clause says too little.

// The words of a variant's wording, as slots, with where each piece's slots begin and end.
struct TDraft {
    std::vector<TSlot> slots;
    std::vector<bool> merged; // by slot: folded into another
    std::vector<TJoin> joins; // after each piece but the last
    std::vector<std::size_t> firstSlot, lastSlot; // by piece
};

// "of", "from", "to", "for", "against" ...: the small words that say what role the word beside
// them plays ("out of many", "fought for", "from Kuwait").
std::string_view RoleMark(std::string_view word)
{
    static constexpr std::string_view kMarks[] = {"of",   "from", "to",      "by",  "for",
                                                  "into", "with", "without", "against"};
    for (const std::string_view mark : kMarks) {
        if (word == mark)
            return mark;
    }
    return {};
}

bool IsArticle(std::string_view word)
{
    return word == "the" || word == "a" || word == "an";
}

TDraft SlotsOfWords(const std::vector<TToken> &tokens)
{
    struct TDraftWord {
        TWord word;
        std::string_view markBefore, markAfter;
        bool follows = false;
    };
    std::vector<std::vector<TDraftWord>> pieces(1);
    TDraft draft;
    std::string_view mark;
    bool afterWord = false; // the token before was a slot's word
    for (const TToken &token : tokens) {
        if (token.kind == TTokenKind::Separator) {
            pieces.emplace_back();
            draft.joins.push_back(token.join);
            mark = {};
            afterWord = false;
        } else if (IsContent(token) || IsNegation(token.text)) {
            pieces.back().push_back({MakeWord(token), mark, {}, afterWord && pieces.back().size() > 0});
            mark = {};
            afterWord = true;
        } else if (IsArticle(token.text)) {
            afterWord = false;
        } else {
            mark = RoleMark(token.text);
            if (afterWord && !mark.empty() && !pieces.back().empty())
                pieces.back().back().markAfter = mark;
            afterWord = false;
        }
    }
    draft.firstSlot.resize(pieces.size());
    draft.lastSlot.resize(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        draft.firstSlot[p] = draft.slots.size();
        for (TDraftWord &word : pieces[p]) {
            TSlot slot{{std::move(word.word)}, false, draft.slots.size(), word.markBefore, word.markAfter,
                       word.follows};
            draft.slots.push_back(std::move(slot));
        }
        draft.lastSlot[p] = draft.slots.size();
    }
    draft.merged.assign(draft.slots.size(), false);
    return draft;
}

// The words on each side of an "or" (and single words listed before it) are alternatives for
// one slot.
void MergeOrAlternatives(TDraft &draft)
{
    auto &slots = draft.slots;
    const auto &firstSlot = draft.firstSlot;
    const auto &lastSlot = draft.lastSlot;
    const auto &joins = draft.joins;
    for (std::size_t j = 0; j < joins.size(); ++j) {
        if (joins[j] != TJoin::Or || firstSlot[j] == lastSlot[j] || firstSlot[j + 1] == lastSlot[j + 1])
            continue;
        TSlot &into = slots[lastSlot[j] - 1];
        TSlot &from = slots[firstSlot[j + 1]];
        into.alternatives.insert(into.alternatives.end(), from.alternatives.begin(), from.alternatives.end());
        draft.merged[firstSlot[j + 1]] = true;
        for (std::size_t p = j; p > 0 && joins[p - 1] == TJoin::List && lastSlot[p] - firstSlot[p] == 1 &&
                                lastSlot[p - 1] > firstSlot[p - 1];
             --p) {
            const std::size_t before = lastSlot[p - 1] - 1;
            into.alternatives.insert(into.alternatives.end(), slots[before].alternatives.begin(),
                                     slots[before].alternatives.end());
            draft.merged[before] = true;
        }
    }
}

// "Provide schooling and education", "soldiers who died in military service": words of one
// synonym group are one slot, heard once.
void MergeSynonyms(TDraft &draft)
{
    auto &slots = draft.slots;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        if (draft.merged[s])
            continue;
        for (std::size_t t = s + 1; t < slots.size(); ++t) {
            if (draft.merged[t] || slots[s].alternatives.size() != 1 || slots[t].alternatives.size() != 1)
                continue;
            const TWord &a = slots[s].alternatives[0];
            const TWord &b = slots[t].alternatives[0];
            if ((a.concepts & b.concepts) != 0 && !a.negation && !b.negation) {
                slots[s].alternatives.push_back(b);
                draft.merged[t] = true;
            }
        }
    }
}

// A negation, a word that stops, ends or keeps from ("To stop the spread of communism"), or "after" /
// "before" ("After the Civil War") turns the answer round when left out.
bool MustBeSaid(const TSlot &slot)
{
    return std::any_of(slot.alternatives.begin(), slot.alternatives.end(), [](const TWord &word) {
        return word.negation || (word.concepts & (NegationConcept() | KeepConcept())) != 0 || word.token.text == "after" ||
               word.token.text == "before";
    });
}

TVariant SortSlots(const TCompileContext &context, TDraft &draft, int answer)
{
    TVariant variant;
    variant.answer = answer;
    variant.separators = draft.joins.size();
    std::size_t contentPieces = 0;
    for (std::size_t p = 0; p < draft.firstSlot.size(); ++p)
        contentPieces += draft.firstSlot[p] != draft.lastSlot[p] ? 1 : 0;
    variant.enumeration = !context.refused && context.itemsNeeded == 1 && context.countWord >= 2 &&
                          contentPieces == static_cast<std::size_t>(context.countWord);
    for (std::size_t s = 0; s < draft.slots.size(); ++s) {
        if (draft.merged[s])
            continue;
        TSlot &slot = draft.slots[s];
        slot.must = MustBeSaid(slot);
        (IsLightSlot(context, slot) ? variant.optional : variant.required).push_back(std::move(slot));
    }
    if (variant.required.empty()) {
        std::swap(variant.required, variant.optional);
        variant.lightOnly = true;
    }
    return variant;
}

// "Freedom of speech, religion and assembly": the kind of freedom says it.
void FreedomIsTheKind(TVariant &variant)
{
    if (variant.required.size() <= 1)
        return;
    const auto freedom = std::find_if(variant.required.begin(), variant.required.end(), [](const TSlot &slot) {
        return slot.alternatives.size() == 1 && slot.alternatives[0].token.text == "freedom";
    });
    if (freedom != variant.required.end()) {
        variant.optional.push_back(std::move(*freedom));
        variant.required.erase(freedom);
    }
}

// "Six (6) years", "the 22nd Amendment", "July 4, 1776": the number says it; the one word
// beside it may be left out. A month or a name stays: "4" alone is no date, "2" alone no "World
// War II".
void NumberSaysIt(const TCompileContext &context, TVariant &variant)
{
    const auto strongNumbers = std::count_if(variant.required.begin(), variant.required.end(), [&](const TSlot &slot) {
        return slot.alternatives.size() == 1 && IsStrongNumber(context, slot.alternatives[0]);
    });
    const auto droppable = [&](const TSlot &slot) {
        const TWord &word = slot.alternatives[0];
        return !slot.must && word.token.kind != TTokenKind::Number && !IsMonth(word.stem) &&
               !context.vocabulary.proper.contains(word.stem);
    };
    const auto others = std::count_if(variant.required.begin(), variant.required.end(), [](const TSlot &slot) {
        return slot.alternatives[0].token.kind != TTokenKind::Number;
    });
    if (strongNumbers > 0 && others == 1) {
        const auto other = std::find_if(variant.required.begin(), variant.required.end(), droppable);
        if (other != variant.required.end()) {
            variant.optional.push_back(std::move(*other));
            variant.required.erase(other);
        }
    }
}

std::optional<TVariant> CompileVariant(const TCompileContext &context, const TAnswerVariant &text, int answer,
                                       bool person)
{
    TDraft draft = SlotsOfWords(TokensOf(text.text));
    MergeOrAlternatives(draft);
    MergeSynonyms(draft);
    TCompileContext said = context;
    said.sayQuestionWords = text.sayQuestionWords;
    TVariant variant = SortSlots(said, draft, answer);
    FreedomIsTheKind(variant);
    if (variant.required.empty())
        return std::nullopt;
    if (text.firstClause && (variant.enumeration || variant.required.size() + variant.optional.size() < 2))
        return std::nullopt;
    NumberSaysIt(context, variant);
    variant.person = person;
    variant.surnameOnly = person && variant.required.size() + variant.optional.size() == 1;
    return variant;
}

void AddVariants(const TCompileContext &context, std::string_view official, int answer, bool person,
                 std::vector<TVariant> &out)
{
    for (const TAnswerVariant &text : AnswerVariants(official, person && !context.refused)) {
        if (auto variant = CompileVariant(context, text, answer, person)) {
            variant->name = IsTitleCase(text.text);
            out.push_back(std::move(*variant));
        }
    }
}

} // namespace

TWord MakeWord(TToken token)
{
    TWord word;
    if (token.kind == TTokenKind::Word) {
        word.stem = Stem(token.text);
        word.concepts = Concepts(word.stem);
        word.negation = IsNegation(token.text);
    } else {
        word.stem = token.text;
    }
    word.token = std::move(token);
    return word;
}

TVocabulary BuildVocabulary(std::span<const data::TCivicsQuestion> questions)
{
    TVocabulary vocabulary;
    TCapitals capitals;
    std::unordered_set<std::string> titled;
    for (const data::TCivicsQuestion &question : questions) {
        AddCapitals(question.text, capitals);
        AddNames(question.text, vocabulary);
        AddKnownWords(question.text, vocabulary.known);
        for (const data::TCivicsAnswer &answer : question.answers) {
            AddCapitals(answer.text, capitals);
            AddNames(answer.text, vocabulary);
            AddKnownWords(answer.text, vocabulary.known);
            AddKnownWords(answer.text, vocabulary.answered);
            if (IsTitleCase(answer.text)) {
                for (const TToken &token : TokensOf(answer.text)) {
                    if (token.kind == TTokenKind::Word && IsContent(token))
                        titled.insert(Stem(token.text));
                }
            }
            if (answer.person) {
                for (const TToken &token : TokensOf(answer.text)) {
                    if (token.kind == TTokenKind::Word && IsContent(token))
                        vocabulary.proper.insert(Stem(token.text));
                }
            }
        }
        for (const std::string_view refused : question.refused)
            AddKnownWords(refused, vocabulary.known);
    }
    // Proper nouns: written with a capital inside a sentence and never without one. General words
    // written with a capital in titles ("the President", "Independence Day") are written without
    // one elsewhere in the list, or belong to a synonym group.
    capitals.capitalised.insert(titled.begin(), titled.end());
    for (const std::string &stem : capitals.capitalised) {
        if (!capitals.lowercase.contains(stem) && !IsLightWord(stem) && Concepts(stem) == 0 && !stem.starts_with('#'))
            vocabulary.proper.insert(stem);
    }
    return vocabulary;
}

TCompiledQuestion CompileQuestion(const data::TCivicsQuestion &question, const TVocabulary &vocabulary)
{
    TCompiledQuestion compiled;
    compiled.question = &question;
    for (const TToken &token : TokensOf(question.text)) {
        // "Name one" makes no number of the question: "first" stays a fact.
        if (token.kind == TTokenKind::Number && !token.wordOne)
            compiled.questionNumbers.push_back(token.value);
        else if (IsContent(token)) {
            compiled.questionStems.insert(Stem(token.text));
            compiled.questionConcepts |= Concepts(Stem(token.text)) & ~NegationConcept();
        }
    }
    for (const TToken &token : TokensOf(question.note)) {
        if (token.kind == TTokenKind::Number && !token.wordOne)
            compiled.noteNumbers.insert(token.value);
    }
    const int countWord = CountWord(question);
    const TCompileContext accepted{vocabulary, compiled.questionStems, compiled.questionNumbers, countWord,
                                   question.itemsNeeded, false};
    for (std::size_t a = 0; a < question.answers.size(); ++a)
        AddVariants(accepted, question.answers[a].text, static_cast<int>(a), question.answers[a].person,
                    compiled.accepted);
    if (AsksForATribe(question)) {
        compiled.exactNames = true;
        const auto tribes = TribeShortNames();
        for (std::size_t t = 0; t < tribes.size(); ++t)
            AddVariants(accepted, tribes[t], static_cast<int>(question.answers.size() + t), false, compiled.accepted);
    }
    for (const TToken &token : TokensOf(question.text))
        compiled.allWords.insert(token.text);
    for (const data::TCivicsAnswer &answer : question.answers) {
        for (const TToken &token : TokensOf(answer.text))
            compiled.allWords.insert(token.text);
    }
    for (const std::string_view refused : question.refused) {
        for (const TToken &token : TokensOf(refused))
            compiled.allWords.insert(token.text);
    }
    const TCompileContext refused{vocabulary, compiled.questionStems, compiled.questionNumbers, countWord,
                                  question.itemsNeeded, true};
    for (std::size_t r = 0; r < question.refused.size(); ++r)
        AddVariants(refused, question.refused[r], static_cast<int>(r), false, compiled.refused);
    std::unordered_map<std::string, int> ids;
    for (auto *variants : {&compiled.accepted, &compiled.refused}) {
        for (TVariant &variant : *variants) {
            for (auto *slots : {&variant.required, &variant.optional}) {
                for (TSlot &slot : *slots) {
                    for (TWord &word : slot.alternatives) {
                        word.proper = word.token.kind == TTokenKind::Word && vocabulary.proper.contains(word.stem);
                        word.person = variant.person && word.token.kind == TTokenKind::Word;
                        const std::string key = (word.token.kind == TTokenKind::Number ? "#" : "") + word.token.text;
                        const auto [found, added] = ids.try_emplace(key, static_cast<int>(ids.size()));
                        word.id = found->second;
                        if (added)
                            compiled.words.push_back(word);
                    }
                }
            }
        }
    }
    compiled.wordCount = ids.size();
    compiled.countedStem = CountedStem(question);
    if (!compiled.exactNames)
        compiled.actors = ActorsOf(compiled.accepted);
    for (const TVariant &variant : compiled.refused)
        compiled.mostRefusedSeparators = std::max(compiled.mostRefusedSeparators, variant.separators);
    for (const TVariant &variant : compiled.accepted) {
        compiled.mostSeparators = std::max(compiled.mostSeparators, variant.separators);
        for (const auto *slots : {&variant.required, &variant.optional}) {
            for (const TSlot &slot : *slots) {
                for (const TWord &word : slot.alternatives) {
                    if (word.token.kind == TTokenKind::Number)
                        compiled.answerNumbers.insert(word.token.value);
                    else
                        compiled.answerStems.insert(word.stem);
                }
            }
        }
    }
    return compiled;
}

std::size_t SlotsNeeded(std::size_t n)
{
    if (n <= 2)
        return n;
    if (n <= 4)
        return n - 1;
    return std::max<std::size_t>(3, (n * 40 + 99) / 100);
}

std::vector<std::string> ExactKeys(const TWord &word)
{
    std::vector<std::string> keys;
    if (word.token.kind == TTokenKind::Number) {
        keys.emplace_back(1, '#');
        keys.back() += word.token.text;
        return keys;
    }
    keys.push_back(word.stem);
    for (std::uint64_t groups = word.concepts; groups != 0; groups &= groups - 1) {
        keys.emplace_back(1, '~');
        keys.back() += std::to_string(std::countr_zero(groups));
    }
    return keys;
}

TPreparedList PrepareList(std::span<const data::TCivicsQuestion> questions)
{
    TPreparedList list;
    list.vocabulary = BuildVocabulary(questions);
    list.questions.reserve(questions.size());
    for (const data::TCivicsQuestion &question : questions)
        list.questions.push_back(CompileQuestion(question, list.vocabulary));
    for (std::uint32_t q = 0; q < list.questions.size(); ++q) {
        const TCompiledQuestion &compiled = list.questions[q];
        list.mostSeparators = std::max(list.mostSeparators, compiled.mostSeparators);
        for (std::uint32_t v = 0; v < compiled.accepted.size(); ++v) {
            for (const TSlot &slot : compiled.accepted[v].required) {
                for (const TWord &word : slot.alternatives) {
                    for (std::string &key : ExactKeys(word)) {
                        auto &at = list.needing[std::move(key)];
                        if (at.empty() || at.back() != TPreparedList::TVariantAt{q, v})
                            at.push_back({q, v});
                    }
                }
            }
        }
    }
    return list;
}

} // namespace oathmark::judge
