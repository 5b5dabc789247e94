// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target that holds the answer judge to what a learner may rely on: the first byte picks a
// question of the 2025 list (its value modulo 128, plus one), the rest is what the learner typed.
//
// Properties checked on every input short enough that the additions below stay within the
// judged part:
//   - filler never changes a verdict: "well, " before the answer, " um" after it and " um" before
//     its first space;
//   - a wrong unit never turns a refusal into an acceptance: " weeks" after a refused answer is
//     refused, and " 6 weeks" after any answer is never accepted (no answer counts weeks);
//   - case never matters, nor punctuation other than the separators of a list: a "!" after it,
//     quotation marks around it;
//   - Not sure is given only where the question has answers to compare with.
// A violation prints what went wrong and aborts, so libFuzzer records the input.

#include "answer_judge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace oathmark;

// Short enough that nothing added here is cut off by the judged part's bound.
constexpr std::size_t kLongestTyped = 300;

[[noreturn]] void Fail(const char *what, int question, std::string_view typed)
{
    std::fprintf(stderr, "judge_properties_fuzz: question %d, typed \"%.*s\": %s\n", question,
                 static_cast<int>(typed.size()), typed.data(), what);
    std::abort();
}

std::string Upper(std::string_view text)
{
    std::string changed(text);
    for (char &c : changed) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size - 1 > kLongestTyped)
        return 0;
    const int question = data[0] % 128 + 1;
    const std::string typed(reinterpret_cast<const char *>(data + 1), size - 1);
    const auto judge = [&](const std::string &text) { return JudgeAnswer(question, text); };

    const TVerdict verdict = judge(typed);
    const bool own = question == 23 || question == 29 || question == 61 || question == 62;
    if (verdict == TVerdict::NotSure && own)
        Fail("Not sure where only the learner can judge", question, typed);

    if (judge("well, " + typed) != verdict)
        Fail("filler before the answer changed the verdict", question, typed);
    if (judge(typed + " um") != verdict)
        Fail("filler after the answer changed the verdict", question, typed);
    if (const std::size_t space = typed.find(' '); space != std::string::npos &&
        judge(typed.substr(0, space) + " um" + typed.substr(space)) != verdict)
        Fail("filler inside the answer changed the verdict", question, typed);

    if (verdict != TVerdict::Accepted && judge(typed + " weeks") == TVerdict::Accepted)
        Fail("a unit turned a refusal into an acceptance", question, typed);
    if (judge(typed + " 6 weeks") == TVerdict::Accepted)
        Fail("six weeks was accepted", question, typed);

    if (judge(Upper(typed)) != verdict)
        Fail("upper case changed the verdict", question, typed);
    if (judge(typed + "!") != verdict)
        Fail("an exclamation mark changed the verdict", question, typed);
    if (judge("\"" + typed + "\"") != verdict)
        Fail("quotation marks changed the verdict", question, typed);
    return 0;
}
