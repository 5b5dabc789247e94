// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace oathmark::data {

// The multiple-choice bank as stored text lines (Windows-1252, here all 7-bit ASCII).
// Lines 0-7 are a lead-in, then 96 blocks of seven lines: question, options [A]-[D],
// the number of the correct option, and an empty separator (the last block has none).
inline constexpr std::size_t kQuestionBankLineCount = 679;
extern const std::array<std::string_view, kQuestionBankLineCount> kQuestionBankLines;

} // namespace oathmark::data
