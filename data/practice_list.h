// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace oathmark::data {

// The 100 civics questions of the practice page, in order, as Windows-1252 text.
inline constexpr std::size_t kPracticeItemCount = 100;
extern const std::array<std::string_view, kPracticeItemCount> kPracticeItems;

} // namespace oathmark::data
