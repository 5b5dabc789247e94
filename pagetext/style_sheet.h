// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oathmark {

// Style sheets as the toolkit's CSS reader takes them, as far as their cost goes: it follows
// the @import rules at a sheet's start (before any other rule) whose media are none or
// include "screen", and matches every selector of every sheet against every element and each
// of its ancestors.

struct TStyleImport {
    std::string href;
    bool followed = true; // its media are none or include "screen"
};

struct TLeadingImports {
    std::vector<TStyleImport> imports;
    // Where the sheet's own rules start, after the imports (and a leading @charset).
    std::size_t end = 0;
    // False when the sheet holds what this reading does not follow (escapes, an at-rule of an
    // unexpected form): the toolkit may then find imports that it does not.
    bool understood = true;
};

TLeadingImports ReadLeadingImports(std::string_view css);

// The most imports the toolkit can follow from a sheet.
std::size_t ImportsAtMost(std::string_view css);

// The most selectors and declarations the toolkit can read from a sheet (each ends with one
// of "{,;}", and an escape can stand for any of them), with every simple selector and
// combinator within a selector, which is matched on its own ("[a][b]", ".a.b", "a b").
std::size_t StyleRuleUnits(std::string_view css);

// The most pictures a sheet or a style attribute can name (each with "url(").
std::size_t PicturesAtMost(std::string_view css);

} // namespace oathmark
