// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

class QTextDocument;

namespace oathmark {

// What a document the toolkit has built from a page asks of its layout, counted on the
// document itself before it is laid out: whatever the reading of the markup missed, this is
// what the layout would do. The toolkit lays out nothing taller or wider than 2^23 pixels
// (the window never appears), and its layout time grows much faster than the page with nested
// tables, floating frames and distinct fonts (bench/page_layout_bench.cpp).
struct TDocumentCost {
    std::size_t deepestTableNesting = 0;
    // Every cell of every table's grid, counted 2^n times inside n tables.
    std::size_t tableCells = 0;
    // Frames that float beside the text: tables and pictures with float or align.
    std::size_t floats = 0;
    // Distinct fonts of the text, and font family names asked for (each one missing on this
    // computer is looked for in every font it has).
    std::size_t fonts = 0;
    std::size_t fontFamilies = 0;
    // The longest single length, the largest font and the largest share (percentage) any
    // format asks for: margins, paddings, borders, indents, line heights, widths, heights,
    // letter and word spacing.
    double longestLength = 0;
    double largestFont = 0;
    double largestPercentage = 0;
    // More than the page can take up at the largest zoom in a view kNarrowestLine wide: every
    // block's margins and lines, every frame's margins, paddings and borders, added up.
    double height = 0;
    double width = 0;
};

// How large a view may make its page: a zoom of four times its fonts and lengths (the views
// zoom to 300 % at most, view_zoom.h), on the largest default font.
inline constexpr double kLargestZoom = 4.0;
inline constexpr double kLargestDefaultFontPixels = 16.0;
// The narrowest line the height is reckoned for, in pixels: the window is never narrower, and
// the page is kept within half of what the toolkit lays out for a view half as wide.
inline constexpr double kNarrowestLine = 400.0;
// What the toolkit lays out, in pixels; a page is kept within half of it.
inline constexpr double kLargestLayout = 8388608.0; // 2^23

struct TDocumentLimits {
    std::size_t deepestTableNesting = 6;
    std::size_t tableCells = 2000;
    std::size_t floats = 100;
    std::size_t fonts = 200;
    std::size_t fontFamilies = 32;
    double longestLength = 10000.0; // pixels
    double largestFont = 200.0;     // pixels, before any zoom
    double largestPercentage = 1000.0;
    double height = kLargestLayout / 2;
    double width = kLargestLayout / 2;
};

TDocumentCost MeasureDocument(const QTextDocument &document, const TDocumentLimits &limits = {});

// Why a document would take too long or be too large to lay out, or empty when it would not;
// worded as LayoutRefusal words the reading of the markup.
std::string DocumentRefusal(const TDocumentCost &cost, const TDocumentLimits &limits = {});

} // namespace oathmark
