// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner_words.h"

#include "word_forms.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace oathmark::judge {

namespace {

bool IsGenerationSuffix(std::string_view word)
{
    return word == "jr" || word == "sr" || word == "junior" || word == "senior";
}

bool AsksForAPerson(const TCompiledQuestion &question)
{
    return std::any_of(question.accepted.begin(), question.accepted.end(),
                       [](const TVariant &variant) { return variant.person; });
}

// Opens with "like", "such as", "for example", "including": an example of what came before.
bool OpensAnExample(const std::vector<TToken> &tokens, std::size_t t)
{
    static const std::unordered_set<std::string_view> kExample = {"like",    "such", "including",
                                                                  "example", "eg",   "especially"};
    const TToken &token = tokens[t];
    return token.kind == TTokenKind::Word &&
           (kExample.contains(token.text) ||
            (token.text == "for" && t + 1 < tokens.size() && tokens[t + 1].text == "example"));
}

bool OpensAGuess(const TToken &token)
{
    static const std::unordered_set<std::string_view> kGuess = {"maybe", "perhaps", "possibly", "probably"};
    return token.kind == TTokenKind::Word && kGuess.contains(token.text);
}

void SplitIntoPieces(const TCompiledQuestion &question, const TVocabulary &vocabulary,
                     const std::vector<TToken> &tokens, TLearnerText &text)
{
    TJoin before = TJoin::List;
    bool startPiece = true;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const TToken &token = tokens[t];
        if (token.kind == TTokenKind::Separator) {
            if (!text.pieces.empty())
                text.pieces.back().after = token.join;
            before = token.join;
            startPiece = true;
            continue;
        }
        if (startPiece)
            text.pieces.push_back(
                {text.words.size(), text.words.size(), before, TJoin::List, OpensAnExample(tokens, t), OpensAGuess(token)});
        startPiece = false;
        text.words.push_back(LearnWord(question, vocabulary, token));
        text.pieces.back().end = text.words.size();
    }
    text.pieceOf.resize(text.words.size());
    for (std::size_t p = 0; p < text.pieces.size(); ++p)
        std::fill(text.pieceOf.begin() + static_cast<std::ptrdiff_t>(text.pieces[p].begin),
                  text.pieceOf.begin() + static_cast<std::ptrdiff_t>(text.pieces[p].end), p);
}

void MarkDoubts(std::vector<TLearnerWord> &words)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!words[i].negation)
            continue;
        for (std::size_t k = i + 1; k < words.size() && k <= i + 3; ++k) {
            if (words[k].word.token.kind == TTokenKind::Word && IsDoubtWord(words[k].word.token.text)) {
                for (std::size_t d = i; d <= k; ++d) {
                    words[d].negation = false;
                    words[d].neutral = true;
                    words[d].strong = false;
                }
                break;
            }
        }
    }
}

void MarkTagQuestions(TLearnerText &text)
{
    for (const TPiece &piece : text.pieces) {
        if (piece.end - piece.begin == 1 && piece.begin > 0 && text.words[piece.begin].word.token.text == "right")
            text.words[piece.begin].neutral = true;
    }
}

// "Some" or "only" where the answer says "all", "every" or "any" ("some people are created
// equal"); "federal" where the question asks what only the states do: a word that changes a
// name here, beyond those that change one anywhere ("state", "Canadian", "West").
TNameChanger ChangerHere(const TCompiledQuestion &question, std::string_view word)
{
    static const std::unordered_set<std::string_view> kWhole = {"all", "every", "any", "everyone", "everybody"};
    static const std::unordered_set<std::string_view> kPart = {"some", "only", "few", "most", "several"};
    if (kPart.contains(word) &&
        std::any_of(kWhole.begin(), kWhole.end(), [&](std::string_view whole) {
            return question.allWords.contains(std::string(whole));
        }))
        return TNameChanger::Limit;
    if ((word == "federal" || word == "national") && question.questionStems.contains(Stem("states")) &&
        !question.questionStems.contains(Stem("federal")))
        return TNameChanger::Scope;
    return NameChangerOf(word);
}

} // namespace

TLearnerWord LearnWord(const TCompiledQuestion &question, const TVocabulary &vocabulary, const TToken &token)
{
    TLearnerWord learner;
    learner.word = MakeWord(token);
    learner.keys = ExactKeys(learner.word);
    const TWord &word = learner.word;
    if (token.kind == TTokenKind::Number) {
        const bool inQuestion = std::find(question.questionNumbers.begin(), question.questionNumbers.end(),
                                          token.value) != question.questionNumbers.end();
        learner.neutral = (token.wordOne && !token.ordinal) || inQuestion;
        learner.strong = !learner.neutral && !question.answerNumbers.contains(token.value) &&
                         !question.noteNumbers.contains(token.value);
        return learner;
    }
    const bool ofQuestion =
        question.questionStems.contains(word.stem) || (word.concepts & question.questionConcepts) != 0;
    learner.misspellable = !vocabulary.known.contains(word.stem) && !IsStopWord(token.text);
    learner.negation = word.negation;
    learner.known = vocabulary.known.contains(word.stem);
    const bool ofAnswers = question.answerStems.contains(word.stem) || question.allWords.contains(token.text);
    if (!ofQuestion && !ofAnswers)
        learner.changer = ChangerHere(question, token.text);
    learner.neutral = !word.negation && learner.changer == TNameChanger::None &&
                      (IsStopWord(token.text) || token.text.size() == 1 || IsLightWord(word.stem) || ofQuestion);
    // A name, a unit, a month or "before" / "after" that none of the question's answers holds.
    learner.strong = !ofQuestion && !ofAnswers &&
                     (vocabulary.proper.contains(word.stem) || IsUnitOfTime(word.stem) || IsMonth(word.stem) ||
                      word.token.text == "before" || word.token.text == "after");
    // "Franklin Roosevelt Jr": after a person's name, another person.
    if (!ofQuestion && !ofAnswers && IsGenerationSuffix(token.text) && AsksForAPerson(question)) {
        learner.strong = true;
        learner.neutral = false;
    }
    return learner;
}

TLearnerText ReadLearnerWords(const TCompiledQuestion &question, const TPreparedList &list,
                              const std::vector<TToken> &tokens)
{
    TLearnerText text;
    SplitIntoPieces(question, list.vocabulary, tokens, text);
    MarkDoubts(text.words);
    MarkTagQuestions(text);
    return text;
}

} // namespace oathmark::judge
