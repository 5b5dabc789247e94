// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace oathmark::data {

// The 2025 civics test: its 128 questions in the official wording with every accepted answer,
// built into the program from one readable source file.

// Where the answer depends on where the learner lives.
enum class TOwnAnswer { None, Senator, Representative, Governor, Capital };

struct TCivicsAnswer {
    // The official wording, as shown to the learner, e.g. "(Thomas) Jefferson".
    std::string_view text;
    // A person's name: the surname alone is accepted too.
    bool person = false;
};

// A day of the calendar, as the list writes it. Month 0 or day 0: that part is not given.
struct TCivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend constexpr auto operator<=>(const TCivilDate &, const TCivilDate &) = default;
};

// Who holds the office a question asks about "now", as the list was last checked. The office can
// change sooner (a death, a resignation, a vote), but these are the dates to plan by.
struct TOfficeHolder {
    // The name the list gives, one of the question's accepted answers; empty for other questions.
    std::string_view name;
    // When the name was last checked against the official sources: a year and a month.
    TCivilDate confirmed;
    // The next day fixed by law on which it can change; year 0 when none is fixed.
    TCivilDate changes;
    // Where the learner can check the name besides the USCIS test-updates page, e.g. "www.house.gov".
    std::string_view check;
};

struct TCivicsQuestion {
    // Its number on the 2025 list, 1 to 128.
    int number = 0;
    // The section of the official list it stands in, e.g. "American Government: System of Government".
    std::string_view section;
    // The question in the official wording.
    std::string_view text;
    // Every accepted answer.
    std::span<const TCivicsAnswer> answers;
    // Answers an officer does not accept on this test though learners give them (accepted on an
    // older test only, or a common near miss the list names).
    std::span<const std::string_view> refused;
    // How many distinct accepted answers the learner must give: 1, or 2, 3 or 5 for "name two",
    // "name three", "name five".
    int itemsNeeded = 1;
    // One of the 20 questions of the 65/20 test.
    bool mark6520 = false;
    TOwnAnswer own = TOwnAnswer::None;
    // Shown with the answers where the answer changes or depends on the learner: "as of December
    // 2026 ... give the person in office on the day of your interview", where to find one's own.
    std::string_view note;
    // For a question about who holds an office now.
    TOfficeHolder holder;
};

// Whether the office holder the list names may have changed by the day given: from the day it
// can next change on. A question without an office holder, or an office without a fixed day,
// never has.
bool HolderMayHaveChanged(const TCivicsQuestion &question, const TCivilDate &today);

inline constexpr int kCivicsQuestionCount = 128;
inline constexpr int kCivics6520Count = 20;

// All 128, in the order of the official list.
std::span<const TCivicsQuestion> CivicsQuestions2025();
// Question number 1 to 128; throws std::out_of_range for any other number.
const TCivicsQuestion &CivicsQuestion2025(int number);

struct TStateCapital {
    // A state, the District of Columbia or a territory.
    std::string_view place;
    // Its capital; for the District of Columbia, what to answer instead.
    std::string_view capital;
};

// The 50 states with their capitals, then the District of Columbia and the territories.
std::span<const TStateCapital> StateCapitals();

} // namespace oathmark::data
