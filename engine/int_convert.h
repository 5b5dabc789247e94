// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oathmark {

// Text to 32-bit integer, the one conversion used wherever a text becomes a number.
// Leading blanks are skipped, one sign is allowed, "$", "x", "X", "0x" or "0X" start up to
// eight hexadecimal digits read as a 32-bit pattern; everything else must be decimal digits
// within the signed 32-bit range, up to the end of the text.
// Throws EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The value of one hexadecimal digit, either case; nothing for any other character.
std::optional<int> HexDigit(char c);

// Plain decimal digits with a leading minus sign for negatives.
std::string IntToStr(std::int32_t value);

} // namespace oathmark
