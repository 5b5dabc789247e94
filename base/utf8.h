// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as every layer reads and writes it. Valid UTF-8 is the shortest form of each code
// point, no surrogate halves, nothing past U+10FFFF.
namespace oathmark {

// What DecodeUtf8 gives where no valid sequence starts.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// Length of the valid UTF-8 sequence that text starts with; 0 when it starts with none.
std::size_t Utf8SequenceLength(std::string_view text);
// Whether bytes are valid UTF-8 throughout.
bool IsValidUtf8(std::string_view bytes);
// The first byte at or after from that is not ASCII, or the end; runs of ASCII are read eight
// bytes at a time, as most of every text is ASCII.
std::size_t SkipAscii(std::string_view bytes, std::size_t from);
// The code point at text[i], advancing i past it; where no valid sequence starts, kNotUtf8,
// advancing i by one byte. i must be inside text.
char32_t DecodeUtf8(std::string_view text, std::size_t &i);
// code (at most U+10FFFF) as UTF-8, added to out.
void AppendUtf8(std::string &out, char32_t code);

} // namespace oathmark
