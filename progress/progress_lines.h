// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace oathmark::progress {

// The learner's record is plain text, one line a fact, read from the top; a later line of the
// same setting wins. Its first line names the format and its version:
//
//   oathmark progress 1
//   answer 2026-12-15T10:00:05+01:00 12 right typed 2025
//   overrule 2026-12-15T10:00:05+01:00 12 wrong
//   test 65/20
//   interview 2027-02-09
//   english 2026-12-15T10:20:00+01:00 reading 7 right
//
// answer: <local time> <question 1-128> right|wrong <how: typed|shown|own> <mode: 2025|65/20|
//         every|missed|review|one>
// overrule: the answer given at that time to that question counts the other way (the learner
//         overruled the judge, or changed their own count); the last overrule wins.
// test: 2025|65/20, the test the learner takes. interview: the date of the interview, or none.
// english: <local time> reading|writing <item> right|wrong, a sentence of the English test.
// A line of any other kind (a later version's) is skipped, as is an empty one.

inline constexpr std::string_view kRecordHeader = "oathmark progress ";
inline constexpr int kRecordVersion = 1;

enum class THow { Typed, Shown, Own, Overruled };
enum class TPractice { Test2025, Test6520, Every, Missed, Review, One };

struct TAnswer {
    std::string time; // local, "2026-12-15T10:00:05+01:00"
    int day = 0;      // its day number
    int question = 0;
    bool right = false;
    THow how = THow::Typed;
    TPractice practice = TPractice::Test2025;
};

struct TEnglishResult {
    std::string time;
    int day = 0;
    std::string part; // "reading" or "writing"
    std::string item; // the sentence's id, no blanks
    bool right = false;
};

// Everything the record says, overrules applied.
struct TRecord {
    std::vector<TAnswer> answers; // in the order written
    std::vector<TEnglishResult> english;
    bool test6520 = false;
    std::optional<int> interviewDay;
    int skippedLines = 0;  // of a known kind but unreadable, e.g. cut short and written after
    bool tornLastLine = false; // the last line has no end: the program stopped while writing it
};

// The whole file is not a record of this program or of this version: it is to be set aside.
class TUnreadableRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole record. Throws TUnreadableRecord when it does not start with the version line or
// names a later version.
TRecord ParseRecord(std::string_view text);

// The lines the program writes, each with its end.
std::string HeaderLine();
std::string AnswerLine(const TAnswer &answer);
std::string OverruleLine(std::string_view time, int question, bool right);
std::string TestLine(bool test6520);
std::string InterviewLine(std::optional<int> day);
// Each throws std::invalid_argument for what the record cannot hold (a time not as above, a
// question outside 1 to 128, a part other than reading or writing, an item with blanks).
std::string EnglishLine(const TEnglishResult &result);

} // namespace oathmark::progress
