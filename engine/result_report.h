// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oathmark {

class TQuestionBank;

// What one finished run hands to the report: per position k (1..asked) the drawn bank
// question, its correct option and the option the user chose. Index 0 is unused.
struct TRunRecord {
    std::int32_t asked = 0;
    std::int32_t correctCount = 0;
    std::span<const std::int32_t> drawnQuestion;
    std::span<const std::int32_t> correctOption;
    std::span<const std::int32_t> chosenOption;
};

// The HTML page listing every wrongly answered question, written to "result.html".
class TResultReport {
public:
    static constexpr const char *FileName = "result.html";

    // The report's fixed texts. The first line is one of the headings; each wrong answer then
    // gets its question line, its four option lines and the separator. A question or an option
    // is the bank's line followed by LineBreak, the correct option's by CorrectSuffix between
    // GreenOpener and Closer, the chosen one's by YourSuffix between RedOpener and Closer.
    static constexpr std::string_view HeadingAllCorrect =
        "<font color=\"#FFFFFF\" size=\"5\"><span style=\"font-weight: 700; background-color: #FF5050\">"
        "Congratulation, all of your answers were correct.</span></font><br><br><br>";
    static constexpr std::string_view HeadingSomeWrong =
        "<font color=\"#FFFFFF\" size=\"5\"><span style=\"font-weight: 700; background-color: #FF5050\">"
        "List of All Incorrect Answers</span></font><br><br><br>";
    static constexpr std::string_view GreenOpener = "<span style=\"background-color: #00ff00\">";
    static constexpr std::string_view CorrectSuffix =
        "<b><font face=\"Verdana\" size=\"1\" color=\"#FFFFFF\"><span style=\"background-color: #008000\">"
        "&nbsp;- CORRECT ANSWER</span></font></b><br>";
    static constexpr std::string_view RedOpener = "<span style=\"background-color: #ff0000\">";
    static constexpr std::string_view YourSuffix =
        "<b><font face=\"Verdana\" size=\"1\" color=\"#FFFFFF\"><span style=\"background-color: #FF5050\">"
        "&nbsp;- YOUR ANSWER</span></font></b><br>";
    static constexpr std::string_view Closer = "</span>";
    static constexpr std::string_view LineBreak = "<br>";
    static constexpr std::string_view Separator = "<br><hr><br>";

    void Build(const TRunRecord &run, const TQuestionBank &bank);
    // Writes every line followed by CR LF to FileName in the working folder, replacing it.
    // Returns FileName. Throws EFCreateError or EWriteError.
    std::string Save() const;

    const std::vector<std::string> &Lines() const { return lines_; }
    // The bytes Save writes.
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};

// Writes bytes to a new file beside path and renames it over path, so that whatever was named
// path (a file, a link, a pipe) is replaced whole and never written through, and is left as it
// was when the write fails. Throws EFCreateError when the new file cannot be created or put in
// place, EWriteError when not every byte reached it (a full disk); nothing is left behind.
void WriteWholeFile(const std::string &path, const std::string &bytes);

} // namespace oathmark
