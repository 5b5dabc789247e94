// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace oathmark::data {

// The readable source of the 2025 civics test (data/civics_2025.txt), as the build reads it to
// generate the program's tables. Nothing here runs in the program itself.

// How many of each a whole source must hold: the real test's figures, or a small fixture's.
struct TCivicsLimits {
    int questionCount = kCivicsQuestionCount;
    int markedCount = kCivics6520Count;
    int stateCount = 50;
};

struct TSourceAnswer {
    std::string text;
    bool person = false;
};

struct TSourceQuestion {
    int number = 0;
    std::string section;
    std::string text;
    std::vector<TSourceAnswer> answers;
    std::vector<std::string> refused;
    int itemsNeeded = 1;
    bool mark6520 = false;
    TOwnAnswer own = TOwnAnswer::None;
    std::vector<std::string> note; // one entry a paragraph
    // Who holds the office now, as last checked; empty for a question about no office.
    std::string holder;
    TCivilDate confirmed;
    TCivilDate changes; // year 0: no fixed day
    std::string check;
};

enum class TPlaceKind { State, District, Territory };

struct TSourcePlace {
    TPlaceKind kind = TPlaceKind::State;
    std::string place;
    std::string capital;
};

struct TCivicsSource {
    std::vector<TSourceQuestion> questions;
    std::vector<TSourcePlace> capitals;
};

// A fault in the source, with the number of the line (from 1) it is found on.
class ECivicsSource : public std::runtime_error {
public:
    ECivicsSource(int line, const std::string &message) : std::runtime_error(message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// Reads a whole source. Throws ECivicsSource for the first fault: an unknown key, a missing or
// repeated field, a question out of order, more items needed than answers, a count of questions,
// marks or states other than the limits, text that is not clean UTF-8, an office holder who is
// not an accepted answer or whose dates are not real days in order.
TCivicsSource ParseCivicsSource(std::string_view text, const TCivicsLimits &limits = {});

// C++ that defines CivicsQuestions2025() and StateCapitals() over constant tables.
std::string CivicsTablesCpp(const TCivicsSource &source, std::string_view sourceName);

} // namespace oathmark::data
