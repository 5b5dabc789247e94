// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the writing judge: the first byte picks a built-in writing sentence (its value
// modulo their count), the rest is what the learner wrote.
//
// Properties checked on every input:
//   - WritingPasses agrees with JudgeWriting, and a pass holds no difference that is not forgiven;
//   - every difference lies inside the written text, in order, and can be put in words;
//   - the dictated sentence itself passes; nothing written does not;
//   - every attempt is judged within libFuzzer's time limit (the judge's work is bounded).
// A violation prints what went wrong and aborts, so libFuzzer records the input.

#include "sentences.h"
#include "writing_judge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "writing_judge_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace oathmark::english;
    if (size == 0)
        return 0;
    const auto &sentences = BuiltInSentences().writing;
    const std::string &dictated = sentences[data[0] % sentences.size()].text;
    const std::string_view written(reinterpret_cast<const char *>(data + 1), size - 1);

    const TWritingVerdict verdict = JudgeWriting(dictated, written);
    if (verdict.passed != WritingPasses(dictated, written))
        Fail("WritingPasses and JudgeWriting disagree");
    std::size_t at = 0;
    for (const TWritingDifference &difference : verdict.differences) {
        if (verdict.passed && !difference.forgiven)
            Fail("passed with a fault");
        if (difference.writtenBegin > difference.writtenEnd || difference.writtenEnd > written.size())
            Fail("a difference outside the written text");
        const bool placed = !difference.written.empty() || !difference.dictated.empty();
        if (placed && difference.writtenBegin < at)
            Fail("differences out of order");
        if (placed)
            at = difference.writtenEnd;
        if (DescribeDifference(difference).empty())
            Fail("a difference without words");
    }
    if (!WritingPasses(dictated, dictated))
        Fail("the dictated sentence does not pass");
    if (WritingPasses(dictated, ""))
        Fail("nothing written passes");
    return 0;
}
