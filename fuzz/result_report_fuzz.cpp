// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for TResultReport::Build with the built-in question bank.
//
// Input layout (read front to back; missing bytes read as described):
//   byte 0  flags
//           bits 0-1  correctCount: 0 = number of positions answered right, 1 = asked,
//                     2 = asked - 1, 3 = a signed 16-bit value from the next two bytes
//           bit 2     three shortfall bytes follow: each span is that much shorter
//           bit 3     asked is negative: -(1 + byte 1 % 4)
//           bit 4     spans hold the test run's full 251 positions (more than asked + 1)
//   byte 1  asked = byte % 251
//   then for each position k = 1..asked three bytes: drawn question, correct option,
//   chosen option (decoded by DrawnQuestion / Option below). When the input runs out, the
//   remaining positions ask bank questions in order and are answered right.
// Index 0 and the positions past asked hold a wrong answer to a question outside the bank,
// so reading any of them shows up as a difference from the expected lines or a stray error.
//
// Properties checked on every input:
//   - no crash, leak or undefined behaviour (sanitizers);
//   - Build throws exactly when asked is negative, a span is shorter than asked + 1, or a
//     wrongly answered position draws a question whose lines lie outside the bank; then it
//     throws EListError (an EOathmarkError) naming the offending index, and nothing else;
//   - otherwise the lines are the heading chosen by asked == correctCount, then for every
//     wrong position (chosen != correct) the question line, per option o three lines when
//     o is the correct or the chosen option and one line otherwise, and the separator;
//   - every line equals the expected one: bank text verbatim plus the fixed texts, which are
//     ASCII; the shipped bank is checked once to be ASCII without line breaks, so the whole
//     text is ASCII;
//   - Text() is every line followed by "\r\n" (and, by the above, no line holds CR or LF).
// A second Build on the same object checks that the list is emptied first.

#include "built_in_bank.h"
#include "errors.h"
#include "question_bank.h"
#include "result_report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using oathmark::TQuestionBank;
using oathmark::TResultReport;
using oathmark::TRunRecord;

constexpr std::string_view kHeadingAllCorrect =
    "<font color=\"#FFFFFF\" size=\"5\"><span style=\"font-weight: 700; background-color: #FF5050\">"
    "Congratulation, all of your answers were correct.</span></font><br><br><br>";
constexpr std::string_view kHeadingSomeWrong =
    "<font color=\"#FFFFFF\" size=\"5\"><span style=\"font-weight: 700; background-color: #FF5050\">"
    "List of All Incorrect Answers</span></font><br><br><br>";
constexpr std::string_view kGreenOpener = "<span style=\"background-color: #00ff00\">";
constexpr std::string_view kCorrectSuffix =
    "<b><font face=\"Verdana\" size=\"1\" color=\"#FFFFFF\"><span style=\"background-color: #008000\">"
    "&nbsp;- CORRECT ANSWER</span></font></b><br>";
constexpr std::string_view kRedOpener = "<span style=\"background-color: #ff0000\">";
constexpr std::string_view kYourSuffix =
    "<b><font face=\"Verdana\" size=\"1\" color=\"#FFFFFF\"><span style=\"background-color: #FF5050\">"
    "&nbsp;- YOUR ANSWER</span></font></b><br>";
constexpr std::string_view kCloser = "</span>";
constexpr std::string_view kLineBreak = "<br>";
constexpr std::string_view kSeparator = "<br><hr><br>";

constexpr std::int32_t kPositionCount = 251; // what the test run hands over: 1..250, 0 unused
// Drawn questions over the whole 32-bit range: a test run only draws 1..96, but a record may
// hold anything, and the first line 7q + 1 must be rejected without overflowing.
constexpr std::int32_t kDrawnMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kDrawnMin = std::numeric_limits<std::int32_t>::min();

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "result_report_fuzz: %s\n", what);
    std::abort();
}

class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::optional<std::uint8_t> Byte()
    {
        if (at_ >= size_)
            return std::nullopt;
        return data_[at_++];
    }
    std::uint8_t ByteOr(std::uint8_t fallback) { return Byte().value_or(fallback); }
    std::uint32_t Bytes32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | ByteOr(0);
        return v;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Mostly bank questions 1..96; the top quarter gives edge values and far-off numbers.
std::int32_t DrawnQuestion(std::uint8_t b, Reader &in)
{
    static constexpr std::array<std::int32_t, 16> kEdges = {
        0, 97, -1, 96, 1, 98, -2, 100, 255, -255, 1000, -1000, kDrawnMax, kDrawnMin, 95, 2};
    if (b < 192)
        return 1 + b % 96;
    if (b < 224)
        return kEdges[b % 16];
    const auto raw = static_cast<std::int32_t>(in.Bytes32());
    return raw;
}

// Mostly options 1..4; the top sixteenth gives values a valid run never holds.
std::int32_t Option(std::uint8_t b)
{
    static constexpr std::array<std::int32_t, 16> kEdges = {0, 5, -1, 6, -4, 255, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max(), 1, 2, 3, 4, 8, -2, 100, -100};
    return b < 240 ? 1 + b % 4 : kEdges[b % 16];
}

struct DecodedRun {
    std::int32_t asked = 0;
    std::int32_t correctCount = 0;
    std::vector<std::int32_t> drawn, correct, chosen;

    TRunRecord Record() const { return TRunRecord{asked, correctCount, drawn, correct, chosen}; }
};

DecodedRun Decode(const std::uint8_t *data, std::size_t size)
{
    Reader in(data, size);
    DecodedRun run;
    const std::uint8_t flags = in.ByteOr(0);
    const std::uint8_t askedByte = in.ByteOr(0);
    run.asked = (flags & 0x08) ? -(1 + askedByte % 4) : askedByte % kPositionCount;

    std::optional<std::int32_t> rawCorrectCount;
    if ((flags & 0x03) == 3) {
        const std::uint8_t hi = in.ByteOr(0);
        const std::uint8_t lo = in.ByteOr(0);
        rawCorrectCount = static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
    }
    std::array<std::size_t, 3> shortfall{};
    if (flags & 0x04)
        for (auto &s : shortfall)
            s = in.ByteOr(0);

    const std::size_t needed = run.asked < 0 ? 0 : static_cast<std::size_t>(run.asked) + 1;
    const std::size_t base = (flags & 0x10) ? std::max<std::size_t>(kPositionCount, needed) : needed;
    auto length = [&](std::size_t s) { return base > s ? base - s : 0; };
    // Index 0 and anything past asked: a wrong answer to a question beyond the bank.
    run.drawn.assign(length(shortfall[0]), 97);
    run.correct.assign(length(shortfall[1]), 1);
    run.chosen.assign(length(shortfall[2]), 2);

    std::int32_t right = 0;
    for (std::int32_t k = 1; k <= run.asked; ++k) {
        std::int32_t q = 1 + (k - 1) % TQuestionBank::QuestionCount;
        std::int32_t c = 1;
        std::int32_t u = 1;
        if (const auto b = in.Byte()) {
            q = DrawnQuestion(*b, in);
            c = Option(in.ByteOr(0));
            u = Option(in.ByteOr(0));
        }
        const auto at = static_cast<std::size_t>(k);
        if (at < run.drawn.size())
            run.drawn[at] = q;
        if (at < run.correct.size())
            run.correct[at] = c;
        if (at < run.chosen.size())
            run.chosen[at] = u;
        right += c == u ? 1 : 0;
    }

    switch (flags & 0x03) {
    case 0: run.correctCount = right; break;
    case 1: run.correctCount = run.asked; break;
    case 2: run.correctCount = run.asked - 1; break;
    default: run.correctCount = *rawCorrectCount; break;
    }
    return run;
}

// One expected line: a bank line (possibly none) followed by a fixed text.
struct ExpectedLine {
    std::string_view bank;
    std::string_view fixed;

    bool Matches(std::string_view line) const
    {
        return line.size() == bank.size() + fixed.size() && line.starts_with(bank) && line.ends_with(fixed);
    }
    std::string Spelled() const { return std::string(bank) + std::string(fixed); }
};

// What Build must produce: either the lines or the index of the failing list access.
struct Expectation {
    std::optional<std::int64_t> errorIndex;
    std::vector<ExpectedLine> lines;
};

bool BankLine(const TQuestionBank &bank, std::int64_t i, Expectation &e, std::string_view &out)
{
    if (i < 0 || i >= bank.Count()) {
        e.errorIndex = i;
        return false;
    }
    out = bank.Line(static_cast<std::int32_t>(i));
    return true;
}

Expectation Expect(const DecodedRun &run, const TQuestionBank &bank)
{
    Expectation e;
    const auto needed = static_cast<std::int64_t>(run.asked) + 1;
    if (run.asked < 0 || std::int64_t(run.drawn.size()) < needed || std::int64_t(run.correct.size()) < needed
        || std::int64_t(run.chosen.size()) < needed) {
        e.errorIndex = run.asked;
        return e;
    }
    e.lines.push_back({{}, run.asked == run.correctCount ? kHeadingAllCorrect : kHeadingSomeWrong});
    for (std::int32_t k = 1; k <= run.asked; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const std::int32_t c = run.correct[at];
        const std::int32_t u = run.chosen[at];
        if (c == u)
            continue;
        const std::int64_t first = 7 * std::int64_t(run.drawn[at]) + 1;
        std::string_view text;
        if (!BankLine(bank, first, e, text))
            return e;
        e.lines.push_back({text, kLineBreak});
        for (std::int32_t o = 1; o <= 4; ++o) {
            if (!BankLine(bank, first + o, e, text))
                return e;
            if (o == c) {
                e.lines.push_back({{}, kGreenOpener});
                e.lines.push_back({text, kCorrectSuffix});
                e.lines.push_back({{}, kCloser});
            } else if (o == u) {
                e.lines.push_back({{}, kRedOpener});
                e.lines.push_back({text, kYourSuffix});
                e.lines.push_back({{}, kCloser});
            } else {
                e.lines.push_back({text, kLineBreak});
            }
        }
        e.lines.push_back({{}, kSeparator});
    }
    return e;
}

// Lines per wrong position, counted straight from the rule, to cross-check the expectation.
std::size_t CountedLines(const DecodedRun &run)
{
    std::size_t n = 1;
    for (std::int32_t k = 1; k <= run.asked; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const std::int32_t c = run.correct[at];
        const std::int32_t u = run.chosen[at];
        if (c == u)
            continue;
        n += 2; // question line and separator
        for (std::int32_t o = 1; o <= 4; ++o)
            n += (o == c || o == u) ? 3 : 1;
    }
    return n;
}

// The shipped bank is ASCII text without line breaks; the report relies on it.
void CheckBankOnce(const TQuestionBank &bank)
{
    static const bool checked = [&] {
        for (std::int32_t i = 0; i < bank.Count(); ++i)
            for (unsigned char ch : bank.Line(i))
                if (ch >= 0x80 || ch == '\r' || ch == '\n')
                    Fail("built-in bank line holds a non-ASCII byte or a line break");
        return true;
    }();
    (void)checked;
}

void CheckText(const TResultReport &report)
{
    const std::string text = report.Text();
    std::string_view rest = text;
    for (const std::string &line : report.Lines()) {
        if (!rest.starts_with(line) || rest.substr(line.size(), 2) != "\r\n")
            Fail("Text() is not every line followed by CR LF");
        rest.remove_prefix(line.size() + 2);
    }
    if (!rest.empty())
        Fail("Text() holds more than its lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TQuestionBank &bank = oathmark::BuiltInQuestionBank();
    CheckBankOnce(bank);

    const DecodedRun run = Decode(data, size);
    const Expectation expected = Expect(run, bank);

    // A previous report with one wrong answer, so stale lines would show.
    TResultReport report;
    {
        const std::array<std::int32_t, 2> drawn{0, 1}, correct{0, 2}, chosen{0, 1};
        report.Build(TRunRecord{1, 0, drawn, correct, chosen}, bank);
        if (report.Lines().size() != 11)
            Fail("the one-wrong-answer report does not have 11 lines");
    }

    try {
        report.Build(run.Record(), bank);
    } catch (const oathmark::EListError &error) {
        if (typeid(error) != typeid(oathmark::EListError))
            Fail("Build raised a type derived from EListError");
        if (!expected.errorIndex)
            Fail("Build raised EListError for a run it should report");
        const std::string tail = "(" + std::to_string(*expected.errorIndex) + ")";
        if (!std::string_view(error.what()).ends_with(tail)) {
            std::fprintf(stderr, "message: %s, expected index %s\n", error.what(), tail.c_str());
            Fail("EListError does not name the offending index");
        }
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "unexpected exception: %s (%s)\n", typeid(error).name(), error.what());
        Fail("Build raised something other than EListError");
    } catch (...) {
        Fail("Build raised a non-standard exception");
    }

    if (expected.errorIndex) {
        std::fprintf(stderr, "expected EListError at index %lld\n", static_cast<long long>(*expected.errorIndex));
        Fail("Build returned normally for a run that must fail");
    }
    const auto &lines = report.Lines();
    if (lines.empty() || (lines[0] != kHeadingAllCorrect && lines[0] != kHeadingSomeWrong))
        Fail("first line is not one of the two headings");
    if (lines.size() != CountedLines(run)) {
        std::fprintf(stderr, "lines: %zu, expected %zu\n", lines.size(), CountedLines(run));
        Fail("wrong number of report lines");
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!expected.lines[i].Matches(lines[i])) {
            std::fprintf(stderr, "line %zu:\n  got      %s\n  expected %s\n", i, lines[i].c_str(),
                         expected.lines[i].Spelled().c_str());
            Fail("report line differs");
        }
    CheckText(report);
    return 0;
}
