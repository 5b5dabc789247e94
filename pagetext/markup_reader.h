// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oathmark {

// Reads HTML as the toolkit's HTML reader (QTextHtmlParser of Qt 6.4) reads it, so that what
// is counted before a page is shown is what the view will build: every '<' starts a tag, after
// any blanks; a tag's name is any word, quoted or not; a quote starts a value only as its
// first character; an end tag closes the nearest open element of its name; and elements find
// their parent by the toolkit's rules (a <td> outside a row opens a table, a <p> or <li> never
// nests in its own kind, an element it does not know nests in whatever is open). Text is
// never markup: <style>, <script> and <textarea> hold tags like any other element.
//
// The reader works on UTF-8 and keeps one node per element and per run of text, as the toolkit
// does; it is linear in the page times the depth of its nesting.

// How an element is laid out, as the toolkit's table of elements has it.
enum class TDisplay : std::uint8_t { Block, Inline, Table, None };

// The elements whose kind changes how a page is read or counted; every other element the
// toolkit knows is Known, and a name it does not know is Unknown.
enum class TElement : std::uint8_t {
    Unknown, Known, Body, Br, Caption, Dd, Dl, Dt, Head, Hr, Img, Li, Link, Meta, Nobr, P, Pre, Style,
    Table, Tbody, Td, Tfoot, Th, Thead, Tr,
};

struct TMarkupNode {
    std::int32_t parent = 0;
    TElement element = TElement::Unknown;
    TDisplay display = TDisplay::Inline;
    // The white-space mode, as far as elements set it (pre, br, nobr).
    std::uint8_t whiteSpace = 0;
    // The node's text as the toolkit would judge it: how many UTF-16 units (up to 3), and
    // whether the first is a blank and the last a line feed.
    std::uint8_t textUnits = 0;
    bool textStartsWithBlank = false;
    bool textEndsWithNewline = false;
    // Elements from the top down to this one, itself included; tables among them.
    std::uint32_t depth = 0;
    std::uint32_t tables = 0;
    // Placed by the toolkit's importer wherever its cursor was left (in a table, a section or a
    // row where no row or cell goes, or inside such a node), not where the markup puts it.
    bool adrift = false;
    std::string tag; // lower case; empty for a run of text
    // For a table cell: the columns and rows it spans.
    std::int32_t columnSpan = 1;
    std::int32_t rowSpan = 1;
    // The nodes placed in this one, in order, as the toolkit lists them: a node used again for
    // a later element is listed again (so "<tr><><td>" gives its row two cells).
    std::vector<std::int32_t> children;
};

// One piece of the page, in order.
struct TMarkupPiece {
    enum class TKind {
        Text,     // [begin, end) is text of Node(TextNode())
        Markup,   // [begin, end) is a tag, an end tag, a comment or a declaration
    } kind = TKind::Text;
    std::size_t begin = 0;
    std::size_t end = 0;
    // For the start tag of an element: its node, and its attributes as the toolkit reads them
    // (names in lower case, values with character references resolved); -1 otherwise.
    std::int32_t element = -1;
    std::vector<std::pair<std::string, std::string>> attributes;
    // Set on the end tag that has the toolkit read a <style> element's text as a style sheet.
    bool endsStyleSheet = false;
};

class TMarkupReader {
public:
    explicit TMarkupReader(std::string_view html);

    // The next piece of the page; false at its end.
    bool Next(TMarkupPiece &piece);

    const TMarkupNode &Node(std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }
    // The node that text read now belongs to.
    std::int32_t TextNode() const { return static_cast<std::int32_t>(nodes_.size()) - 1; }
    // The text of the last <style> element, as the style sheet the toolkit reads from it.
    const std::string &StyleText() const { return styleText_; }

    // The part of the page the toolkit reads: a page with a "<!--StartFragment-->" is read
    // from there to its "<!--EndFragment-->" only. Pieces are positions in the whole page.
    std::size_t FragmentBegin() const { return fragmentBegin_; }
    std::size_t FragmentEnd() const { return fragmentEnd_; }

private:
    char32_t Peek(std::size_t at, std::size_t *length = nullptr) const;
    bool HasPrefix(char c, std::size_t lookahead = 0) const;
    void EatSpace();
    std::string ReadEntity();
    std::string ReadWord();
    std::vector<std::pair<std::string, std::string>> ReadAttributes();
    std::int32_t NewNode(std::int32_t parent);
    void ResolveParent();
    void ResolveNode(std::int32_t index);
    bool Adrift(std::int32_t parent, TElement element) const;
    std::uint32_t TablesAround(std::int32_t parent, TElement element) const;
    void AppendText(std::int32_t node, std::string_view text);
    void ReadTag(TMarkupPiece &piece);
    void ReadEndTag();
    void ReadDeclaration();

    std::string text_; // what the toolkit reads (a fragment may get a header first)
    std::size_t header_ = 0;     // bytes of text_ before the page's own
    std::size_t pageOffset_ = 0; // where text_'s own bytes start in the page
    std::size_t fragmentBegin_ = 0;
    std::size_t fragmentEnd_ = 0;
    std::size_t pos_ = 0;
    bool textEditMode_ = false;
    std::vector<TMarkupNode> nodes_;
    std::int32_t styleNode_ = -1;
    // The most tables any node made so far lies in.
    std::uint32_t deepestTables_ = 0;
    std::string styleText_;
};

// Whether the toolkit counts a UTF-16 unit as blank space (QChar::isSpace).
bool IsToolkitSpace(char32_t c);
std::string TrimmedOfSpace(std::string text);

// Every cell of every table's grid that the toolkit makes, each counted for the tables around
// its table; a table's grid has a row for each of its rows and as many columns as its widest
// row, with the columns its cells span and those cells of rows above reach down into. Counting
// stops past limit.
std::size_t TableGridCells(const TMarkupReader &reader, std::size_t limit);

} // namespace oathmark
