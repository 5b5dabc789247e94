// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace oathmark {

// What a page's bytes are written in: a byte-order mark decides first, then a charset named in
// a <meta> tag; a page with neither is UTF-8 when its bytes are valid UTF-8, otherwise
// Windows-1252, the program's own text encoding.
enum class TPageEncoding { Utf8, Utf16LE, Utf16BE, Windows1252, Declared };

struct TEncodingChoice {
    TPageEncoding encoding = TPageEncoding::Utf8;
    // For Declared: the charset named in the page, lower case, which only the toolkit knows.
    std::string declaredName;
    // Bytes of a byte-order mark to skip.
    std::size_t markLength = 0;
};

TEncodingChoice ChooseEncoding(std::string_view bytes);

// The page as UTF-8 for every encoding but Declared; bytes that do not decode become U+FFFD.
std::string DecodeToUtf8(std::string_view bytes, const TEncodingChoice &choice);

// The same page with the rule for pages that declare nothing (a declared charset the toolkit
// does not know either falls back to it).
std::string DecodeUndeclared(std::string_view bytes);

// How much a page asks of the layout, read as the toolkit reads it (markup_reader.h). The
// toolkit's layout time grows much faster than the page in a few shapes (measured in
// bench/page_layout_bench.cpp): long lists, many table cells, deep nesting and many pictures
// grow it with the square of their number, and the inside of a table is laid out about twice
// for every table around it. So everything inside n tables is counted 2^n times here (a cell
// counts for the tables around its own). Style sheets cost while the page is read: every rule
// is matched against every element and each of its ancestors.
struct TLayoutCost {
    std::size_t deepestNesting = 0;
    std::size_t deepestTableNesting = 0;
    std::size_t elements = 0;
    std::size_t tableCells = 0;
    std::size_t listItems = 0;
    // Every picture however it is named: <img>, a background attribute, url() in a style.
    std::size_t pictures = 0;
    std::size_t textBytes = 0;
    // Style sheets the page has the toolkit read: <link>s and the imports of its <style>s.
    std::size_t styleSheets = 0;
    // Selectors and declarations of the page's own <style>s (StyleRuleUnits).
    std::size_t styleRuleUnits = 0;
    // Each element with its ancestors: how often every rule is matched.
    std::size_t ancestorVisits = 0;
};

// Limits that keep every page's layout well below a second on a modest machine, all of them
// reached at once included; our largest page stays within a fifth of each.
struct TLayoutLimits {
    std::size_t deepestNesting = 100;
    std::size_t deepestTableNesting = 6;
    std::size_t elements = 20000;
    std::size_t tableCells = 2000;
    std::size_t listItems = 2000;
    std::size_t pictures = 100;
    std::size_t textBytes = 256 * 1024;
    std::size_t styleSheets = 8;
    // Rule units times ancestor visits, for all of a page's style sheets together.
    std::size_t styleRuleChecks = 1000 * 1000;
};

// Reading stops once the nesting is past its limit (the page will be refused), which keeps it
// linear in the page.
TLayoutCost MeasureLayoutCost(std::string_view html, const TLayoutLimits &limits = {});

// Why a page would take too long to lay out, or empty when it would not.
std::string LayoutRefusal(const TLayoutCost &cost, const TLayoutLimits &limits = {});

// The longest run of text without a place to break a line; longer runs (never in a real page)
// get an invisible break opportunity, U+200B, after every kLongestWord characters, which keeps
// the layout's line breaking linear.
inline constexpr std::size_t kLongestWord = 200;
std::string BreakLongWords(std::string_view html);

// Everything between a page's bytes and the HTML the view shows, for pages that do not declare
// a charset only the toolkit knows: decoded, checked for layout cost, long words broken.
// Returns false with the reason in refusal when the page is not to be shown.
bool PreparePage(std::string_view bytes, std::string &html, std::string &refusal);

// The same from text already decoded to UTF-8; measured, when given, receives what the page
// asks of the layout.
bool PrepareDecodedPage(std::string decoded, std::string &html, std::string &refusal, TLayoutCost *measured = nullptr);

} // namespace oathmark
