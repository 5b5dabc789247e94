// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that read a learner's words before any answer is matched, one row a step, and where
// the answers' words are heard among them.
#include "judge_rows.h"
#include "learner_words.h"
#include "typed_text.h"
#include "where_heard.h"

#include <string>

using namespace oathmark;
using namespace oathmark::test;

namespace {

const judge::TCompiledQuestion &Compiled(int number)
{
    for (const judge::TCompiledQuestion &question : BuiltInJudge().list.questions) {
        if (question.question->number == number)
            return question;
    }
    throw std::out_of_range("no such question");
}

judge::TLearnerText Read(int number, const std::string &typed)
{
    return judge::ReadLearnerWords(Compiled(number), BuiltInJudge().list,
                                   judge::Tokenise(judge::FoldTypedText(typed)));
}

// The flags of one typed word, as letters: n neutral, S strong, ! negation, C changes a name.
std::string Flags(const judge::TLearnerText &text, std::size_t word)
{
    const judge::TLearnerWord &learner = text.words.at(word);
    std::string flags;
    flags += learner.neutral ? "n" : "";
    flags += learner.strong ? "S" : "";
    flags += learner.negation ? "!" : "";
    flags += learner.changer != judge::TNameChanger::None ? "C" : "";
    return flags;
}

TEST(LearnerWords, EachStepMarksWhatItReads)
{
    const struct {
        const char *step;
        int question;
        const char *typed;
        std::size_t word;
        const char *flags;
    } rows[] = {
        {"LearnWord: filler", 2, "the Constitution", 0, "n"},
        {"LearnWord: a word of the question", 52, "the highest court", 1, "n"},
        {"LearnWord: a word that changes a name", 52, "a state court", 1, "C"},
        {"LearnWord: a unit no answer holds", 22, "six weeks", 1, "S"},
        {"LearnWord: Jr after a person's name", 105, "Franklin Roosevelt Jr", 2, "S"},
        {"LearnWord: Jr where the answer holds it", 57, "John Roberts Jr", 2, "n"},
        {"LearnWord: a negation", 2, "not the Constitution", 0, "!"},
        {"MarkDoubts: I don't know", 2, "I don't know", 2, "n"},
        {"MarkTagQuestions: right?", 2, "the Constitution, right?", 2, "n"},
    };
    for (const auto &row : rows) {
        const judge::TLearnerText text = Read(row.question, row.typed);
        EXPECT_EQ(Flags(text, row.word), row.flags) << row.step << ": " << row.typed;
    }
}

TEST(LearnerWords, PiecesKnowExamplesGuessesAndAlternatives)
{
    const judge::TLearnerText example = Read(58, "make treaties, like with Canada");
    ASSERT_EQ(example.pieces.size(), 2u);
    EXPECT_TRUE(example.pieces[1].example);
    const judge::TLearnerText guess = Read(38, "maybe Trump, maybe Biden");
    ASSERT_EQ(guess.pieces.size(), 2u);
    EXPECT_TRUE(guess.pieces[0].guess);
    const judge::TLearnerText alternative = Read(38, "Trump or Biden");
    ASSERT_EQ(alternative.pieces.size(), 2u);
    EXPECT_EQ(alternative.pieces[0].after, judge::TJoin::Or);
    EXPECT_EQ(alternative.pieceOf, (std::vector<std::size_t>{0, 1}));
}

TEST(WhereHeard, ANameOfATribeIsHeardOnlyAsSpeltAndANearSpellingIsNoted)
{
    const auto where = [](const char *typed) {
        return judge::ListWhereHeard(Compiled(117), Read(117, typed));
    };
    EXPECT_TRUE(where("Cherokee").answerWord[0]);
    EXPECT_FALSE(where("Cherokee").nearMiss);
    EXPECT_FALSE(where("Cherokie").answerWord[0]);
    EXPECT_TRUE(where("Cherokie").nearMiss);
    // Elsewhere a misspelling within the allowance is heard.
    EXPECT_TRUE(judge::ListWhereHeard(Compiled(2), Read(2, "the Constitusion")).answerWord[1]);
}

} // namespace
