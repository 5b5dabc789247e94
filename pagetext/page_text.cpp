// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_text.h"

#include "markup_reader.h"
#include "style_sheet.h"
#include "text_1252.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace oathmark {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - std::min(at, text.size()) < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[at + i]) != prefix[i])
            return false;
    return true;
}

std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from = 0)
{
    for (std::size_t at = from; at + needle.size() <= text.size(); ++at)
        if (StartsWithNoCase(text, at, needle))
            return at;
    return std::string_view::npos;
}

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string Utf8WithReplacements(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t ascii = SkipAscii(bytes, i);
        out.append(bytes.substr(i, ascii - i));
        i = ascii;
        if (i == bytes.size())
            break;
        const std::size_t length = Utf8SequenceLength(bytes.substr(i));
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool littleEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        return static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char16_t high = unit(i);
        i += 2;
        if (high >= 0xD800 && high <= 0xDBFF && i + 1 < bytes.size()) {
            const char16_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        if (high >= 0xD800 && high <= 0xDFFF)
            out += kReplacement;
        else
            AppendUtf8(out, high);
    }
    if (i < bytes.size())
        out += kReplacement; // an odd byte at the end
    return out;
}

// The charset named by the first <meta> tag that names one, within the first 1024 bytes as
// browsers look; lower case, empty when none does.
std::string DeclaredCharset(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, 1024);
    std::size_t at = 0;
    while ((at = FindNoCase(head, "<meta", at)) != std::string_view::npos) {
        const std::size_t end = std::min(head.find('>', at), head.size());
        const std::string_view tag = head.substr(at, end - at);
        at = end;
        std::size_t name = FindNoCase(tag, "charset");
        if (name == std::string_view::npos)
            continue;
        std::size_t i = name + 7;
        while (i < tag.size() && IsAsciiSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && (IsAsciiSpace(tag[i]) || tag[i] == '"' || tag[i] == '\''))
            ++i;
        std::string label;
        while (i < tag.size() && (IsNameCharacter(tag[i]) || tag[i] == '-' || tag[i] == '_' || tag[i] == '.'
                                  || tag[i] == ':')) {
            label += Lower(tag[i]);
            ++i;
        }
        if (!label.empty())
            return label;
    }
    return {};
}

bool IsUtf8Label(const std::string &label)
{
    // A page that names UTF-16 in its own ASCII-readable text is not UTF-16: browsers read it
    // as UTF-8 too.
    static constexpr std::array<std::string_view, 7> kLabels = {
        "utf-8", "utf8", "unicode-1-1-utf-8", "utf-16", "utf-16le", "utf-16be", "unicode"};
    return std::find(kLabels.begin(), kLabels.end(), label) != kLabels.end();
}

bool IsWindows1252Label(const std::string &label)
{
    // Browsers read Latin-1 and ASCII as Windows-1252, which gives 0x80-0x9F their quotes and
    // dashes instead of control characters.
    static constexpr std::array<std::string_view, 17> kLabels = {
        "windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1", "iso88591",
        "iso_8859-1:1987", "latin1", "l1", "us-ascii", "ascii", "ansi_x3.4-1968", "cp819", "ibm819",
        "iso-ir-100", "csisolatin1"};
    return std::find(kLabels.begin(), kLabels.end(), label) != kLabels.end();
}

} // namespace

TEncodingChoice ChooseEncoding(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {TPageEncoding::Utf8, {}, 3};
    if (bytes.starts_with("\xFF\xFE"))
        return {TPageEncoding::Utf16LE, {}, 2};
    if (bytes.starts_with("\xFE\xFF"))
        return {TPageEncoding::Utf16BE, {}, 2};
    const std::string declared = DeclaredCharset(bytes);
    if (!declared.empty()) {
        if (IsUtf8Label(declared))
            return {TPageEncoding::Utf8, {}, 0};
        if (IsWindows1252Label(declared))
            return {TPageEncoding::Windows1252, {}, 0};
        return {TPageEncoding::Declared, declared, 0};
    }
    return {IsValidUtf8(bytes) ? TPageEncoding::Utf8 : TPageEncoding::Windows1252, {}, 0};
}

std::string DecodeToUtf8(std::string_view bytes, const TEncodingChoice &choice)
{
    const std::string_view text = bytes.substr(std::min(choice.markLength, bytes.size()));
    switch (choice.encoding) {
    case TPageEncoding::Utf8:
        return Utf8WithReplacements(text);
    case TPageEncoding::Utf16LE:
        return Utf16ToUtf8(text, true);
    case TPageEncoding::Utf16BE:
        return Utf16ToUtf8(text, false);
    case TPageEncoding::Windows1252:
        return Windows1252ToUtf8(text);
    case TPageEncoding::Declared:
        break;
    }
    return DecodeUndeclared(text);
}

std::string DecodeUndeclared(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

namespace {

// Breaks overlong words in one piece of text (kLongestWord), run being the length of the word
// it continues.
void AppendBroken(std::string_view part, std::size_t &run, std::string &out)
{
    static constexpr std::string_view kBreak = "\xE2\x80\x8B"; // U+200B
    std::size_t i = 0;
    while (i < part.size()) {
        // Plain ASCII, one byte a character, appended a run at a time.
        std::size_t plain = i;
        for (; plain < part.size(); ++plain) {
            const char c = part[plain];
            if (static_cast<unsigned char>(c) >= 0x80 || c == '&')
                break;
            if (IsAsciiSpace(c))
                run = 0;
            else if (run == kLongestWord)
                break; // a break goes before it: left to the general case
            else
                ++run;
        }
        out.append(part.substr(i, plain - i));
        i = plain;
        if (i == part.size())
            break;
        // One character of text: a character reference or a UTF-8 sequence.
        const char c = part[i];
        std::size_t length = 1;
        if (c == '&') {
            const std::size_t semicolon = part.find(';', i);
            if (semicolon != std::string_view::npos && semicolon - i <= 32)
                length = semicolon - i + 1;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            length = std::max<std::size_t>(1, Utf8SequenceLength(part.substr(i)));
        }
        const std::string_view character = part.substr(i, length);
        if (IsAsciiSpace(c) || character == kBreak) {
            run = 0;
        } else if (++run > kLongestWord) {
            out += kBreak;
            run = 1;
        }
        out.append(character);
        i += length;
    }
}

// The page read once: what it asks of the layout, and into broken (when given) the page with
// its overlong words broken. Reading stops once the nesting is past its limit, and broken is
// then incomplete: the page is refused.
TLayoutCost ReadPage(std::string_view html, const TLayoutLimits &limits, std::string *broken)
{
    TLayoutCost cost;
    TMarkupReader reader(html);
    TMarkupPiece piece;
    std::size_t run = 0;
    if (broken) {
        broken->reserve(html.size());
        broken->append(html.substr(0, reader.FragmentBegin()));
    }
    // What one element or byte of text counts for inside the tables around it.
    const auto weight = [](std::size_t tablesAroundIt) { return std::size_t{1} << std::min<std::size_t>(tablesAroundIt, 30); };
    while (cost.deepestNesting <= limits.deepestNesting && reader.Next(piece)) {
        const std::string_view part = html.substr(piece.begin, piece.end - piece.begin);
        if (piece.kind == TMarkupPiece::TKind::Text) {
            const TMarkupNode &node = reader.Node(reader.TextNode());
            // The text of a style sheet is counted as one below, and never broken.
            if (node.element != TElement::Style)
                cost.textBytes += part.size() * weight(node.tables);
            if (broken && node.element != TElement::Style)
                AppendBroken(part, run, *broken);
            else if (broken)
                broken->append(part);
            continue;
        }
        if (broken)
            broken->append(part);
        if (piece.endsStyleSheet) {
            const std::string &sheet = reader.StyleText();
            cost.styleSheets += ImportsAtMost(sheet);
            cost.styleRuleUnits += StyleRuleUnits(sheet);
            cost.pictures += PicturesAtMost(sheet);
        }
        if (piece.element < 0)
            continue;
        const TMarkupNode &node = reader.Node(piece.element);
        const TMarkupNode &parent = reader.Node(node.parent);
        const std::size_t around = weight(parent.tables);
        cost.elements += around;
        cost.ancestorVisits += parent.depth + 1;
        cost.deepestNesting = std::max<std::size_t>(cost.deepestNesting, node.depth);
        // Tables the toolkit opens for a row or a cell outside one count too.
        cost.deepestTableNesting = std::max<std::size_t>(cost.deepestTableNesting, node.tables);
        switch (node.element) {
        case TElement::Img:
            cost.pictures += around;
            break;
        case TElement::Li:
            cost.listItems += around;
            break;
        default:
            break;
        }
        const bool takesBackground = node.element == TElement::Td || node.element == TElement::Th
                                     || node.element == TElement::Tr || node.element == TElement::Table
                                     || node.element == TElement::Body;
        bool linksSheet = false;
        bool styleType = false;
        for (const auto &[key, value] : piece.attributes) {
            if (key == "style")
                cost.pictures += PicturesAtMost(value) * around;
            else if (key == "background" && takesBackground)
                cost.pictures += around;
            else if (key == "href")
                linksSheet = true;
            else if (key == "type")
                styleType = value == "text/css";
        }
        if (node.element == TElement::Link && linksSheet && styleType)
            ++cost.styleSheets;
    }
    cost.tableCells = TableGridCells(reader, limits.tableCells);
    if (broken)
        broken->append(html.substr(reader.FragmentEnd()));
    return cost;
}

} // namespace

TLayoutCost MeasureLayoutCost(std::string_view html, const TLayoutLimits &limits)
{
    return ReadPage(html, limits, nullptr);
}


std::string LayoutRefusal(const TLayoutCost &cost, const TLayoutLimits &limits)
{
    const struct {
        std::size_t found;
        std::size_t limit;
        const char *what;
    } checks[] = {
        {cost.deepestTableNesting, limits.deepestTableNesting, "too many tables inside one another"},
        {cost.deepestNesting, limits.deepestNesting, "too many parts inside one another"},
        {cost.tableCells, limits.tableCells, "too many table cells"},
        {cost.listItems, limits.listItems, "too many list items"},
        {cost.pictures, limits.pictures, "too many pictures"},
        {cost.elements, limits.elements, "too many parts"},
        {cost.textBytes, limits.textBytes, "too much text inside tables"},
        {cost.styleSheets, limits.styleSheets, "too many style sheets"},
        {cost.styleRuleUnits * cost.ancestorVisits, limits.styleRuleChecks, "too many style rules for so many parts"},
    };
    for (const auto &check : checks)
        if (check.found > check.limit)
            return "It is too complex to show: " + std::string(check.what) + " (" + std::to_string(check.found)
                   + ", at most " + std::to_string(check.limit) + ").";
    return {};
}

std::string BreakLongWords(std::string_view html)
{
    std::string broken;
    ReadPage(html, {.deepestNesting = std::numeric_limits<std::size_t>::max()}, &broken);
    return broken;
}

bool PrepareDecodedPage(std::string decoded, std::string &html, std::string &refusal, TLayoutCost *measured)
{
    if (decoded.find('\0') != std::string::npos) {
        refusal = "It is not a text page.";
        return false;
    }
    std::string broken;
    const TLayoutCost cost = ReadPage(decoded, {}, &broken);
    if (measured)
        *measured = cost;
    refusal = LayoutRefusal(cost);
    if (!refusal.empty())
        return false;
    html = std::move(broken);
    return true;
}

bool PreparePage(std::string_view bytes, std::string &html, std::string &refusal)
{
    return PrepareDecodedPage(DecodeToUtf8(bytes, ChooseEncoding(bytes)), html, refusal);
}

} // namespace oathmark
