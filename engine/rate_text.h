// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oathmark {

// correct / asked * 100, both steps in extended precision, rounded once to double.
double SuccessRate(std::int32_t correct, std::int32_t asked);

// The rate in general notation with at most 15 significant digits and no trailing zeros,
// using the given decimal separator, followed by " %": 2 of 3 gives "66.6666666666667 %".
std::string RateText(double rate, std::string_view decimalSeparator);

} // namespace oathmark
