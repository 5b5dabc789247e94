// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the answer judge: typical answers, the longest inputs on the questions with the most
// answers to weigh, and preparing the judge of the whole list (paid once, on the first answer).
#include "answer_judge.h"
#include "typed_text.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace oathmark;

namespace {

struct TTypical {
    int question;
    const char *typed;
};

constexpr TTypical kTypical[] = {
    {2, "the Constitution"},
    {7, "twenty seven"},
    {16, "legislative, executive and judicial"},
    {48, "Secretary of State and Secretary of Defense"},
    {81, "New York, New Jersey, Virginia, Georgia, Maryland"},
    {92, "the war between the states"},
    {115, "terrorists crashed planes into the World Trade Center"},
    {126, "Christmas, Thanksgiving and the Fourth of July"},
};

// A text of exactly the judged length made of `unit` over and over.
std::string Filled(std::string_view unit)
{
    std::string text;
    while (text.size() < judge::kJudgedCharacters)
        text += unit;
    text.resize(judge::kJudgedCharacters);
    return text;
}

// Long inputs that make the judge work hardest: many items, many misspelled words (each one
// weighed against every word of the answers), words of the answers everywhere, a pasted megabyte,
// and the most words 400 characters hold (the slowest of a dozen such inputs over all 128 questions).
const std::string &LongInput(int kind)
{
    static const std::string inputs[] = {
        Filled("x, y, "),
        Filled("Secretery of Homland Securty, Administrater of the Envirnmental Protecton, "),
        Filled("secretary of state and attorney general, director of national intelligence, "),
        Filled("terrorists took over planes and crashed into the world trade center, "),
        "the Constitution " + std::string(1 << 20, 'a'),
        Filled("a b c d e f g h i j k l m n o p q r s t u v w x y z "),
    };
    return inputs[kind];
}

void TypicalAnswers(benchmark::State &state)
{
    JudgeAnswer(2, "warm up: the judge of the list is prepared on first use");
    for (auto _ : state) {
        for (const TTypical &typical : kTypical)
            benchmark::DoNotOptimize(JudgeAnswer(typical.question, typical.typed));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kTypical)));
}
BENCHMARK(TypicalAnswers)->Unit(benchmark::kMicrosecond);

// The questions with the most answers to weigh (48, 117, 69, 14) and the longest answers (115).
void LongestInputs(benchmark::State &state)
{
    const int question = static_cast<int>(state.range(0));
    const std::string &typed = LongInput(static_cast<int>(state.range(1)));
    JudgeAnswer(question, "warm up");
    for (auto _ : state)
        benchmark::DoNotOptimize(JudgeAnswer(question, typed));
}
BENCHMARK(LongestInputs)
    ->ArgsProduct({{48, 115, 117, 69, 14}, {0, 1, 2, 3, 4, 5}})
    ->ArgNames({"question", "input"})
    ->Unit(benchmark::kMicrosecond);

void PreparingTheListsJudge(benchmark::State &state)
{
    for (auto _ : state) {
        const TAnswerJudge judge(data::CivicsQuestions2025());
        benchmark::DoNotOptimize(&judge);
    }
}
BENCHMARK(PreparingTheListsJudge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
