// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oathmark::progress {

// Days are counted on the learner's own calendar: day 0 is 1 January 1970, and a day ends at
// local midnight, whatever the time zone.
int DayNumber(int year, int month, int day);

struct TCalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};
TCalendarDate CalendarDate(int dayNumber);

// "2027-02-09" for a day number, and back; nothing for a text that names no real date.
std::string DateText(int dayNumber);
std::optional<int> ParseDate(std::string_view text);

// The day of a local time as the record writes it, "2026-12-15T10:00:05+01:00" (the offset may be
// "Z" or absent); nothing for any other text.
std::optional<int> ParseTimeDay(std::string_view text);

} // namespace oathmark::progress
