// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_text.h"

#include <cstdio>

namespace oathmark {

double SuccessRate(std::int32_t correct, std::int32_t asked)
{
    // A run always asks at least one question; an empty one scores nothing instead of NaN.
    if (asked == 0)
        return 0.0;
    const long double quotient = static_cast<long double>(correct) / static_cast<long double>(asked);
    return static_cast<double>(quotient * 100.0L);
}

std::string RateText(double rate, std::string_view decimalSeparator)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.15G", rate);
    std::string text;
    for (const char *c = digits; *c != '\0'; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c;
    }
    return text + " %";
}

} // namespace oathmark
