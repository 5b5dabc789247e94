// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the answer judge: the first byte picks a question of the 2025 list (its value
// modulo 128, plus one), the rest is what the learner typed.
//
// Properties checked on every input:
//   - the judge returns one of its four verdicts, OwnAnswer exactly for questions 23, 29, 61
//     and 62;
//   - changing the case of the typed ASCII letters changes nothing;
//   - only the judged part counts: the answer cut to it gets the same verdict;
//   - every answer is judged within libFuzzer's time limit (the judge's work is bounded by the
//     judged part).
// A violation prints what went wrong and aborts, so libFuzzer records the input.

#include "answer_judge.h"
#include "typed_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace oathmark;

[[noreturn]] void Fail(const char *what, int question)
{
    std::fprintf(stderr, "answer_judge_fuzz: question %d: %s\n", question, what);
    std::abort();
}

std::string WithCase(std::string_view text, bool upper)
{
    std::string changed(text);
    for (char &c : changed) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int question = data[0] % 128 + 1;
    const std::string_view typed(reinterpret_cast<const char *>(data + 1), size - 1);

    const TVerdict verdict = JudgeAnswer(question, typed);
    const bool own = question == 23 || question == 29 || question == 61 || question == 62;
    if (verdict != TVerdict::Accepted && verdict != TVerdict::NotAccepted && verdict != TVerdict::OwnAnswer &&
        verdict != TVerdict::NotSure)
        Fail("a verdict out of range", question);
    if ((verdict == TVerdict::OwnAnswer) != own)
        Fail("OwnAnswer for a question that has answers, or none for one that has not", question);
    if (JudgeAnswer(question, WithCase(typed, true)) != verdict)
        Fail("upper case changed the verdict", question);
    if (JudgeAnswer(question, WithCase(typed, false)) != verdict)
        Fail("lower case changed the verdict", question);
    if (JudgeAnswer(question, judge::JudgedPart(typed)) != verdict)
        Fail("the answer cut to its judged part got another verdict", question);
    return 0;
}
