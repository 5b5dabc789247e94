// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_day.h"

#include <cstdio>

namespace oathmark::progress {
namespace {

bool Digits(std::string_view text, std::size_t from, std::size_t count, int &value)
{
    if (from + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

// Howard Hinnant's days-from-civil, for the proleptic Gregorian calendar.
int DayNumber(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TCalendarDate CalendarDate(int dayNumber)
{
    const int z = dayNumber + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    TCalendarDate date;
    date.day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    date.month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

std::string DateText(int dayNumber)
{
    const TCalendarDate date = CalendarDate(dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<int> ParseDate(std::string_view text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, year) ||
        !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day))
        return std::nullopt;
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DayNumber(year, month, day);
}

std::optional<int> ParseTimeDay(std::string_view text)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (text.size() < 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':' || !Digits(text, 11, 2, hour) ||
        !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second) || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    const std::string_view offset = text.substr(19);
    int offsetHours = 0;
    int offsetMinutes = 0;
    const bool offsetOk = offset.empty() || offset == "Z" ||
                          (offset.size() == 6 && (offset[0] == '+' || offset[0] == '-') && offset[3] == ':' &&
                           Digits(offset, 1, 2, offsetHours) && Digits(offset, 4, 2, offsetMinutes) &&
                           offsetHours <= 18 && offsetMinutes <= 59);
    if (!offsetOk)
        return std::nullopt;
    return ParseDate(text.substr(0, 10));
}

} // namespace oathmark::progress
