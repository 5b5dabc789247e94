// SPDX-License-Identifier: GPL-3.0-or-later
#include "civics_source.h"

#include "utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace oathmark::data {

namespace {

std::string Quoted(std::string_view text)
{
    std::string out(1, '"');
    out.append(text);
    out += '"';
    return out;
}

bool HasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Every "(" closed by a later ")", with nothing closed that was not opened.
bool ParenthesesBalance(std::string_view text)
{
    int depth = 0;
    for (char c : text) {
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// A positive decimal number without sign or leading zero, or nothing.
std::optional<int> Number(std::string_view text)
{
    if (text.empty() || text.size() > 4 || text[0] == '0')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Exactly `digits` decimal digits.
std::optional<int> Digits(std::string_view text, std::size_t digits)
{
    if (text.size() != digits || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool LeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// "2026-10" (withDay false) or "2027-01-03", a real day of a year from 2000 to 2999.
std::optional<TCivilDate> CivilDate(std::string_view text, bool withDay)
{
    const std::optional<int> year = Digits(text.substr(0, 4), 4);
    if (!year || *year < 2000 || *year > 2999 || text.size() < 7 || text[4] != '-')
        return std::nullopt;
    const std::optional<int> month = Digits(text.substr(5, 2), 2);
    if (!month || *month < 1 || *month > 12)
        return std::nullopt;
    if (!withDay)
        return text.size() == 7 ? std::optional<TCivilDate>(TCivilDate{*year, *month, 0}) : std::nullopt;
    if (text.size() != 10 || text[7] != '-')
        return std::nullopt;
    const std::optional<int> day = Digits(text.substr(8, 2), 2);
    if (!day || *day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return TCivilDate{*year, *month, *day};
}

constexpr std::array<std::pair<std::string_view, TOwnAnswer>, 4> kOwnKinds{{
    {"senator", TOwnAnswer::Senator},
    {"representative", TOwnAnswer::Representative},
    {"governor", TOwnAnswer::Governor},
    {"capital", TOwnAnswer::Capital},
}};

std::string_view OwnKindName(TOwnAnswer own)
{
    for (const auto &[name, kind] : kOwnKinds)
        if (kind == own)
            return name;
    return "none";
}

// Reads the source line by line, keeping the lines where each field of the open question was
// given so that a fault found at the question's end names the line to mend.
class TParser {
public:
    explicit TParser(const TCivicsLimits &limits) : limits_(limits) {}

    TCivicsSource Parse(std::string_view text)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            ++lineNumber_;
            ReadLine(line);
            start = end + 1;
        }
        lineNumber_ = std::max(lineNumber_, 1);
        CloseQuestion();
        CheckTotals();
        return std::move(source_);
    }

private:
    [[noreturn]] void Fail(int line, const std::string &message) const { throw ECivicsSource(line, message); }
    [[noreturn]] void Fail(const std::string &message) const { Fail(lineNumber_, message); }

    void ReadLine(std::string_view line)
    {
        if (!IsValidUtf8(line))
            Fail("not UTF-8 text");
        if (HasControlCharacter(line))
            Fail("a tab or control character");
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() == ' ')
            Fail("starts with a blank");
        if (line.back() == ' ')
            Fail("ends with a blank");
        const std::size_t blank = line.find(' ');
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        if (value.empty())
            Fail(std::string(key) + " needs a value");
        if (value.find("  ") != std::string_view::npos)
            Fail("two blanks in a row");

        if (key == "section")
            ReadSection(value);
        else if (key == "question")
            ReadQuestion(value);
        else if (key == "text" || key == "answer" || key == "person" || key == "refused" || key == "needs" ||
                 key == "mark" || key == "own" || key == "note" || key == "holder" || key == "confirmed" ||
                 key == "changes" || key == "check")
            ReadField(key, value);
        else if (key == "state")
            ReadPlace(TPlaceKind::State, value);
        else if (key == "district")
            ReadPlace(TPlaceKind::District, value);
        else if (key == "territory")
            ReadPlace(TPlaceKind::Territory, value);
        else
            Fail("unknown key " + Quoted(key));
    }

    void ReadSection(std::string_view value)
    {
        if (!source_.capitals.empty())
            Fail("a section after the capitals");
        CloseQuestion();
        section_ = value;
    }

    void ReadQuestion(std::string_view value)
    {
        if (!source_.capitals.empty())
            Fail("a question after the capitals");
        CloseQuestion();
        const std::optional<int> number = Number(value);
        if (!number)
            Fail("question needs a number, not " + Quoted(value));
        const int expected = static_cast<int>(source_.questions.size()) + 1;
        if (*number != expected)
            Fail("question " + std::to_string(*number) + " out of order: question " + std::to_string(expected) +
                 " comes next");
        if (*number > limits_.questionCount)
            Fail("question " + std::to_string(*number) + ": the test has " +
                 std::to_string(limits_.questionCount) + " questions");
        if (section_.empty())
            Fail("question " + std::to_string(*number) + " before any section");
        open_ = TSourceQuestion{};
        open_->number = *number;
        open_->section = section_;
        lines_ = {};
        lines_.question = lineNumber_;
    }

    void ReadField(std::string_view key, std::string_view value)
    {
        if (!open_)
            Fail(std::string(key) + " outside a question");
        TSourceQuestion &q = *open_;
        if (key == "text") {
            if (lines_.text)
                Fail("a second text for question " + std::to_string(q.number));
            if (value.back() != '?' && value.back() != '.')
                Fail("question text ends in neither \"?\" nor \".\"");
            q.text = value;
            lines_.text = lineNumber_;
        } else if (key == "answer" || key == "person") {
            if (!ParenthesesBalance(value))
                Fail("unbalanced parentheses in " + Quoted(value));
            if (std::any_of(q.answers.begin(), q.answers.end(), [&](const TSourceAnswer &a) { return a.text == value; }))
                Fail("answer " + Quoted(value) + " given twice");
            q.answers.push_back({std::string(value), key == "person"});
            if (!lines_.answer)
                lines_.answer = lineNumber_;
        } else if (key == "refused") {
            q.refused.emplace_back(value);
            lines_.refused.push_back(lineNumber_);
        } else if (key == "needs") {
            if (lines_.needs)
                Fail("a second needs for question " + std::to_string(q.number));
            const std::optional<int> items = Number(value);
            if (!items)
                Fail("needs a number of items, not " + Quoted(value));
            q.itemsNeeded = *items;
            lines_.needs = lineNumber_;
        } else if (key == "mark") {
            if (value != "65/20")
                Fail("the only mark is 65/20, not " + Quoted(value));
            if (q.mark6520)
                Fail("question " + std::to_string(q.number) + " marked twice");
            if (++marked_ > limits_.markedCount)
                Fail("more than " + std::to_string(limits_.markedCount) + " questions marked 65/20");
            q.mark6520 = true;
        } else if (key == "own") {
            const auto kind = std::find_if(kOwnKinds.begin(), kOwnKinds.end(),
                                           [&](const auto &entry) { return entry.first == value; });
            if (kind == kOwnKinds.end())
                Fail("own is senator, representative, governor or capital, not " + Quoted(value));
            if (q.own != TOwnAnswer::None)
                Fail("a second own for question " + std::to_string(q.number));
            q.own = kind->second;
            lines_.own = lineNumber_;
        } else if (key == "note") {
            q.note.emplace_back(value);
        } else {
            ReadHolderField(q, key, value);
        }
    }

    // holder NAME, confirmed YYYY-MM, changes YYYY-MM-DD or "none", check SITE.
    void ReadHolderField(TSourceQuestion &q, std::string_view key, std::string_view value)
    {
        int &line = key == "holder" ? lines_.holder : key == "confirmed" ? lines_.confirmed
                                                  : key == "changes"     ? lines_.changes
                                                                         : lines_.check;
        if (line)
            Fail("a second " + std::string(key) + " for question " + std::to_string(q.number));
        line = lineNumber_;
        if (key == "holder") {
            q.holder = value;
        } else if (key == "confirmed") {
            const std::optional<TCivilDate> date = CivilDate(value, false);
            if (!date)
                Fail("confirmed needs a year and month such as 2026-10, not " + Quoted(value));
            q.confirmed = *date;
        } else if (key == "changes") {
            if (value == "none")
                return;
            const std::optional<TCivilDate> date = CivilDate(value, true);
            if (!date)
                Fail("changes needs a day such as 2027-01-03, or none, not " + Quoted(value));
            q.changes = *date;
        } else {
            q.check = value;
        }
    }

    // An office holder comes with both dates, is one of the accepted answers, and can next change
    // after the month it was checked in.
    void CloseHolder(const TSourceQuestion &q, const std::string &name) const
    {
        if (!lines_.holder) {
            for (const int line : {lines_.confirmed, lines_.changes, lines_.check})
                if (line)
                    Fail(line, name + " names no holder for its dates or place to check");
            return;
        }
        if (!lines_.confirmed)
            Fail(lines_.holder, name + " needs the month its holder was confirmed (confirmed YYYY-MM)");
        if (!lines_.changes)
            Fail(lines_.holder, name + " needs the day its holder can next change (changes YYYY-MM-DD or none)");
        if (std::none_of(q.answers.begin(), q.answers.end(), [&](const TSourceAnswer &a) { return a.text == q.holder; }))
            Fail(lines_.holder, "holder " + Quoted(q.holder) + " is not an accepted answer of " + name);
        if (q.changes.year != 0 && q.changes < TCivilDate{q.confirmed.year, q.confirmed.month, 32})
            Fail(lines_.changes, name + " can change only after the month its holder was confirmed");
    }

    // Checks what can only be checked once the question's last line has been read.
    void CloseQuestion()
    {
        if (!open_)
            return;
        const TSourceQuestion &q = *open_;
        const std::string name = "question " + std::to_string(q.number);
        if (!lines_.text)
            Fail(lines_.question, name + " has no text");
        if (q.own != TOwnAnswer::None) {
            if (!q.answers.empty())
                Fail(lines_.answer, name + " is answered from where the learner lives (own " +
                                        std::string(OwnKindName(q.own)) + "): it lists no answers");
            if (lines_.needs)
                Fail(lines_.needs, name + " is answered from where the learner lives: it needs no item count");
            if (q.note.empty())
                Fail(lines_.own, name + " needs a note that says what to give");
        } else {
            if (q.answers.empty())
                Fail(lines_.question, name + " has no answers");
            if (q.itemsNeeded > static_cast<int>(q.answers.size()))
                Fail(lines_.needs, name + " needs " + std::to_string(q.itemsNeeded) + " items but lists only " +
                                       std::to_string(q.answers.size()) + " answers");
        }
        CloseHolder(q, name);
        if (q.text.ends_with(" now?") && q.own == TOwnAnswer::None && q.holder.empty())
            Fail(lines_.question, name + " asks who holds an office now: it needs its holder, when that was "
                                         "confirmed and when it can next change");
        for (std::size_t k = 0; k < q.refused.size(); ++k)
            if (std::any_of(q.answers.begin(), q.answers.end(), [&](const auto &a) { return a.text == q.refused[k]; }))
                Fail(lines_.refused[k], "refused answer " + Quoted(q.refused[k]) + " is also accepted");
        for (const TSourceQuestion &earlier : source_.questions)
            if (q.own != TOwnAnswer::None && earlier.own == q.own)
                Fail(lines_.own, "own " + std::string(OwnKindName(q.own)) + " already belongs to question " +
                                     std::to_string(earlier.number));
        source_.questions.push_back(std::move(*open_));
        open_.reset();
    }

    void ReadPlace(TPlaceKind kind, std::string_view value)
    {
        CloseQuestion();
        const std::size_t bar = value.find(" | ");
        if (bar == std::string_view::npos || bar == 0 || bar + 3 >= value.size() ||
            value.find('|', bar + 3) != std::string_view::npos)
            Fail("a place needs \"place | capital\", not " + Quoted(value));
        TSourcePlace entry{kind, std::string(value.substr(0, bar)), std::string(value.substr(bar + 3))};
        if (!source_.capitals.empty()) {
            const TSourcePlace &last = source_.capitals.back();
            if (kind < last.kind)
                Fail("the states come first, then the District of Columbia, then the territories");
            if (kind == last.kind && kind == TPlaceKind::District)
                Fail("a second district");
            if (kind == last.kind && entry.place <= last.place)
                Fail(Quoted(entry.place) + " out of alphabetical order after " + Quoted(last.place));
        }
        if (kind == TPlaceKind::State && CountPlaces(TPlaceKind::State) == limits_.stateCount)
            Fail("more than " + std::to_string(limits_.stateCount) + " states");
        source_.capitals.push_back(std::move(entry));
    }

    int CountPlaces(TPlaceKind kind) const
    {
        return static_cast<int>(std::count_if(source_.capitals.begin(), source_.capitals.end(),
                                              [&](const TSourcePlace &p) { return p.kind == kind; }));
    }

    void CheckTotals() const
    {
        const int questions = static_cast<int>(source_.questions.size());
        if (questions < limits_.questionCount)
            Fail("the file ends after question " + std::to_string(questions) + "; the test has " +
                 std::to_string(limits_.questionCount));
        if (marked_ != limits_.markedCount)
            Fail(std::to_string(marked_) + " questions marked 65/20; the test has " +
                 std::to_string(limits_.markedCount));
        if (CountPlaces(TPlaceKind::State) != limits_.stateCount)
            Fail(std::to_string(CountPlaces(TPlaceKind::State)) + " states with capitals; there are " +
                 std::to_string(limits_.stateCount));
        if (CountPlaces(TPlaceKind::District) != 1)
            Fail("no district line for the District of Columbia");
    }

    struct TFieldLines {
        int question = 0;
        int text = 0;
        int answer = 0; // the first
        int needs = 0;
        int own = 0;
        int holder = 0;
        int confirmed = 0;
        int changes = 0;
        int check = 0;
        std::vector<int> refused;
    };

    const TCivicsLimits &limits_;
    TCivicsSource source_;
    std::optional<TSourceQuestion> open_;
    TFieldLines lines_;
    std::string section_;
    int marked_ = 0;
    int lineNumber_ = 0;
};

// A C++ string literal holding the text: clean UTF-8 whose only control character is the
// newline between a note's paragraphs.
std::string Literal(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Joined(const std::vector<std::string> &paragraphs)
{
    std::string out;
    for (const std::string &p : paragraphs)
        out += (out.empty() ? "" : "\n") + p;
    return out;
}

std::string_view OwnEnumerator(TOwnAnswer own)
{
    switch (own) {
    case TOwnAnswer::None: return "None";
    case TOwnAnswer::Senator: return "Senator";
    case TOwnAnswer::Representative: return "Representative";
    case TOwnAnswer::Governor: return "Governor";
    case TOwnAnswer::Capital: return "Capital";
    }
    return "None";
}

std::string DateLiteral(const TCivilDate &date)
{
    return "{" + std::to_string(date.year) + ", " + std::to_string(date.month) + ", " + std::to_string(date.day) + "}";
}

} // namespace

TCivicsSource ParseCivicsSource(std::string_view text, const TCivicsLimits &limits)
{
    return TParser(limits).Parse(text);
}

std::string CivicsTablesCpp(const TCivicsSource &source, std::string_view sourceName)
{
    std::string answers, refused, questions, capitals;
    std::size_t answerCount = 0, refusedCount = 0;
    for (const TSourceQuestion &q : source.questions) {
        for (const TSourceAnswer &a : q.answers)
            answers += "    {" + Literal(a.text) + ", " + (a.person ? "true" : "false") + "},\n";
        for (const std::string &r : q.refused)
            refused += "    " + Literal(r) + ",\n";
        questions += "    {.number = " + std::to_string(q.number) + ",\n     .section = " + Literal(q.section) +
                     ",\n     .text = " + Literal(q.text) + ",\n     .answers = {kAnswers + " +
                     std::to_string(answerCount) + ", " + std::to_string(q.answers.size()) + "}";
        questions += ",\n     .refused = " +
                     (q.refused.empty() ? std::string("{}")
                                        : "{kRefused + " + std::to_string(refusedCount) + ", " +
                                              std::to_string(q.refused.size()) + "}");
        questions += ",\n     .itemsNeeded = " + std::to_string(q.itemsNeeded) +
                     ",\n     .mark6520 = " + (q.mark6520 ? "true" : "false") + ",\n     .own = TOwnAnswer::" +
                     std::string(OwnEnumerator(q.own)) + ",\n     .note = " + Literal(Joined(q.note)) +
                     ",\n     .holder = {" + Literal(q.holder) + ", " + DateLiteral(q.confirmed) + ", " +
                     DateLiteral(q.changes) + ", " + Literal(q.check) + "}},\n";
        answerCount += q.answers.size();
        refusedCount += q.refused.size();
    }
    for (const TSourcePlace &p : source.capitals)
        capitals += "    {" + Literal(p.place) + ", " + Literal(p.capital) + "},\n";

    // An array may not be empty: a source without any refused answer gets a placeholder no span covers.
    if (refused.empty())
        refused = "    \"\",\n";

    return "// Generated from " + std::string(sourceName) +
           " by civics_gen at build time: edit that file, not this one.\n"
           "#include \"civics_2025.h\"\n\n"
           "namespace oathmark::data {\n\nnamespace {\n\n"
           "constexpr TCivicsAnswer kAnswers[] = {\n" + answers + "};\n\n"
           "constexpr std::string_view kRefused[] = {\n" + refused + "};\n\n"
           "constexpr TCivicsQuestion kQuestions[] = {\n" + questions + "};\n\n"
           "constexpr TStateCapital kCapitals[] = {\n" + capitals + "};\n\n"
           "} // namespace\n\n"
           "std::span<const TCivicsQuestion> CivicsQuestions2025() { return kQuestions; }\n\n"
           "std::span<const TStateCapital> StateCapitals() { return kCapitals; }\n\n"
           "} // namespace oathmark::data\n";
}

} // namespace oathmark::data
