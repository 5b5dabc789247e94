// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_lines.h"

#include "calendar_day.h"

#include <array>
#include <charconv>
#include <unordered_map>

namespace oathmark::progress {
namespace {

constexpr std::array<std::string_view, 4> kHowNames = {"typed", "shown", "own", "overruled"};
constexpr std::array<std::string_view, 6> kPracticeNames = {"2025", "65/20", "every", "missed", "review", "one"};
constexpr int kQuestionCount = 128;
constexpr std::size_t kMostFields = 8;

// Splits a line at single blanks; more fields than expected make it unreadable.
std::size_t Fields(std::string_view line, std::array<std::string_view, kMostFields> &fields)
{
    std::size_t count = 0;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        if (count == fields.size())
            return count + 1;
        fields[count++] = line.substr(0, blank);
        if (blank == std::string_view::npos)
            break;
        line.remove_prefix(blank + 1);
    }
    return count;
}

template <std::size_t N> std::optional<std::size_t> Find(const std::array<std::string_view, N> &names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return i;
    return std::nullopt;
}

std::optional<int> Question(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kQuestionCount)
        return std::nullopt;
    return value;
}

std::optional<bool> RightOrWrong(std::string_view text)
{
    if (text == "right")
        return true;
    if (text == "wrong")
        return false;
    return std::nullopt;
}

// What an English result's part and item may be: the writer writes nothing else, and the
// reader takes nothing else, so what is read can be written again the same.
bool EnglishFits(std::string_view part, std::string_view item)
{
    return (part == "reading" || part == "writing") && !item.empty() &&
           item.find_first_of(" \n\r\t") == std::string_view::npos;
}

std::string Key(std::string_view time, int question)
{
    std::string key(time);
    key += ' ';
    key += std::to_string(question);
    return key;
}

class TReader {
public:
    explicit TReader(TRecord &record) : record_(record) {}

    // Whether the line was understood; unknown kinds count as understood (they are skipped).
    bool Read(std::string_view line)
    {
        std::array<std::string_view, kMostFields> f;
        const std::size_t n = Fields(line, f);
        if (n == 0)
            return true;
        const std::string_view kind = f[0];
        if (kind == "answer")
            return n == 6 && Answer(f);
        if (kind == "overrule")
            return n == 4 && Overrule(f);
        if (kind == "test") {
            if (n != 2 || (f[1] != "2025" && f[1] != "65/20"))
                return false;
            record_.test6520 = f[1] == "65/20";
            return true;
        }
        if (kind == "interview") {
            if (n != 2)
                return false;
            if (f[1] == "none") {
                record_.interviewDay.reset();
                return true;
            }
            const auto day = ParseDate(f[1]);
            if (!day)
                return false;
            record_.interviewDay = day;
            return true;
        }
        if (kind == "english")
            return n == 5 && English(f);
        return true;
    }

private:
    bool Answer(const std::array<std::string_view, kMostFields> &f)
    {
        const auto day = ParseTimeDay(f[1]);
        const auto question = Question(f[2]);
        const auto right = RightOrWrong(f[3]);
        const auto how = Find(kHowNames, f[4]);
        const auto practice = Find(kPracticeNames, f[5]);
        if (!day || !question || !right || !how || *how == static_cast<std::size_t>(THow::Overruled) || !practice)
            return false;
        // A second answer with the same time and question is another window's: both count, and
        // an overrule names the later.
        byKey_[Key(f[1], *question)] = record_.answers.size();
        record_.answers.push_back({std::string(f[1]), *day, *question, *right, static_cast<THow>(*how),
                                   static_cast<TPractice>(*practice)});
        return true;
    }

    bool Overrule(const std::array<std::string_view, kMostFields> &f)
    {
        const auto question = Question(f[2]);
        const auto right = RightOrWrong(f[3]);
        if (!ParseTimeDay(f[1]) || !question || !right)
            return false;
        const auto found = byKey_.find(Key(f[1], *question));
        if (found == byKey_.end())
            return false;
        TAnswer &answer = record_.answers[found->second];
        if (answer.how == THow::Typed)
            answer.how = THow::Overruled;
        answer.right = *right;
        return true;
    }

    bool English(const std::array<std::string_view, kMostFields> &f)
    {
        const auto day = ParseTimeDay(f[1]);
        const auto right = RightOrWrong(f[4]);
        if (!day || !EnglishFits(f[2], f[3]) || !right)
            return false;
        record_.english.push_back({std::string(f[1]), *day, std::string(f[2]), std::string(f[3]), *right});
        return true;
    }

    TRecord &record_;
    std::unordered_map<std::string, std::size_t> byKey_;
};

} // namespace

TRecord ParseRecord(std::string_view text)
{
    TRecord record;
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    if (first.substr(0, kRecordHeader.size()) != kRecordHeader)
        throw TUnreadableRecord("it is not a record of answers kept by Oathmark");
    int version = 0;
    const std::string_view number = first.substr(kRecordHeader.size());
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), version);
    if (error != std::errc() || end != number.data() + number.size() || version < 1)
        throw TUnreadableRecord("it is not a record of answers kept by Oathmark");
    if (version > kRecordVersion)
        throw TUnreadableRecord("it was written by a later version of Oathmark");
    if (firstEnd == std::string_view::npos)
        return record;

    TReader reader(record);
    std::string_view rest = text.substr(firstEnd + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            // The program stopped while writing it: whatever it held was never shown as kept.
            record.tornLastLine = true;
            break;
        }
        if (!reader.Read(rest.substr(0, end)))
            ++record.skippedLines;
        rest.remove_prefix(end + 1);
    }
    return record;
}

std::string HeaderLine()
{
    return std::string(kRecordHeader) + std::to_string(kRecordVersion) + '\n';
}

std::string AnswerLine(const TAnswer &answer)
{
    if (!ParseTimeDay(answer.time) || answer.question < 1 || answer.question > kQuestionCount)
        throw std::invalid_argument("AnswerLine: a time or question the record cannot hold");
    std::string line = "answer ";
    line += answer.time;
    line += ' ' + std::to_string(answer.question) + (answer.right ? " right " : " wrong ");
    line += kHowNames[static_cast<std::size_t>(answer.how == THow::Overruled ? THow::Typed : answer.how)];
    line += ' ';
    line += kPracticeNames[static_cast<std::size_t>(answer.practice)];
    line += '\n';
    return line;
}

std::string OverruleLine(std::string_view time, int question, bool right)
{
    if (!ParseTimeDay(time) || question < 1 || question > kQuestionCount)
        throw std::invalid_argument("OverruleLine: a time or question the record cannot hold");
    std::string line = "overrule ";
    line += time;
    line += ' ' + std::to_string(question) + (right ? " right\n" : " wrong\n");
    return line;
}

std::string TestLine(bool test6520)
{
    return test6520 ? "test 65/20\n" : "test 2025\n";
}

std::string InterviewLine(std::optional<int> day)
{
    return "interview " + (day ? DateText(*day) : std::string("none")) + '\n';
}

std::string EnglishLine(const TEnglishResult &result)
{
    if (!EnglishFits(result.part, result.item) || !ParseTimeDay(result.time))
        throw std::invalid_argument("EnglishLine: a part or item the record cannot hold");
    return "english " + result.time + ' ' + result.part + ' ' + result.item + (result.right ? " right\n" : " wrong\n");
}

} // namespace oathmark::progress
