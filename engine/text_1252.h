// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utf8.h"

#include <string>
#include <string_view>

namespace oathmark {

// Single-byte Windows-1252 text as UTF-8, with the full table for 0x80-0x9F (0x92 is U+2019).
// The five bytes the code page leaves undefined map to the C1 controls of the same value.
std::string Windows1252ToUtf8(std::string_view text);

} // namespace oathmark
