// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace oathmark::progress {

// The officer's rule as a draw: `asked` questions drawn at random, without repeats, from the
// questions whose chances of being answered right are given, passed at `needed` right. (The
// 2025 test stops at 12 right or 9 wrong of 20: it is passed exactly when at least 12 of the 20
// that would be drawn are known, so the stop changes nothing.)
struct TPassRule {
    int asked = 20;
    int needed = 12;
};
inline constexpr TPassRule kRule2025{20, 12};
inline constexpr TPassRule kRule6520{10, 6};

// The exact chance of passing, 0 to 1: the average over every set of `asked` questions of the
// chance that at least `needed` of them are answered right, each on its own. Throws
// std::invalid_argument when fewer questions than asked are given or a chance is not 0 to 1.
double PassChance(std::span<const double> recall, TPassRule rule);

} // namespace oathmark::progress
