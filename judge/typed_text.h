// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oathmark::judge {

// How much of a typed answer is judged, in characters (code points), as the answer box counts
// them: an answer with accented letters is judged as whole as the same answer in plain letters.
// The longest accepted answer is about 110 characters and five states with some filler about 100;
// 400 holds any honest answer three times over and bounds the judge's work (at most 1,600 bytes),
// whatever is pasted.
inline constexpr std::size_t kJudgedCharacters = 400;

// The first kJudgedCharacters of a typed answer, cut back to the last break between words so that
// no half word is judged (a single word that long is cut where it is, between two characters). A
// byte that is not valid UTF-8 counts as one character, as the fold makes it one blank.
std::string_view JudgedPart(std::string_view typed);

// A typed answer folded for judging: lower-case ASCII letters and digits, blanks, new lines and
// ASCII punctuation. Typographic quotes, apostrophes, dashes and spaces become their ASCII forms,
// full-width forms their ASCII letters, accented Latin letters their base letters; bidi,
// zero-width and soft-hyphen marks vanish; controls, invalid UTF-8, emoji and other symbols
// become blanks. Letters of other scripts are kept as UTF-8, so they match nothing.
std::string FoldTypedText(std::string_view text);

} // namespace oathmark::judge
