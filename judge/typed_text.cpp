// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_text.h"

#include "utf8.h"

#include <array>
#include <cstdint>

namespace oathmark::judge {

namespace {

bool IsAsciiWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// Base letters of U+00C0-U+017F, lower case; '*' for the few that fold to two letters or are
// signs (handled in FoldLatin), ' ' for the multiplication and division signs.
constexpr std::string_view kLatin1Letters = "aaaaaa*ceeeeiiiidnooooo ouuuuy**"  // C0-DF
                                            "aaaaaa*ceeeeiiiidnooooo ouuuuy*y"; // E0-FF
static_assert(kLatin1Letters.size() == 0x40);
constexpr std::string_view kLatinExtendedA = "aaaaaaccccccccdd"  // 0100
                                             "ddeeeeeeeeeegggg"  // 0110
                                             "gggghhhhiiiiiiii"  // 0120
                                             "ii**jjkkklllllll"  // 0130
                                             "lllnnnnnnnnnoooo"  // 0140
                                             "oo**rrrrrrssssss"  // 0150
                                             "ssttttttuuuuuuuu"  // 0160
                                             "uuuuwwyyyzzzzzzs"; // 0170
static_assert(kLatinExtendedA.size() == 0x80);

// Appends the ASCII fold of a Latin letter U+00C0-U+017F.
void FoldLatin(std::string &out, char32_t c)
{
    switch (c) {
    case 0xC6: case 0xE6: out += "ae"; return;
    case 0xDE: case 0xFE: out += "th"; return;
    case 0xDF: out += "ss"; return;
    case 0x132: case 0x133: out += "ij"; return;
    case 0x152: case 0x153: out += "oe"; return;
    default: break;
    }
    const char folded = c < 0x100 ? kLatin1Letters[c - 0xC0] : kLatinExtendedA[c - 0x100];
    out += folded;
}

bool IsRemovedMark(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x0300 && c <= 0x036F);
}

bool IsApostrophe(char32_t c)
{
    return c == 0x2018 || c == 0x2019 || c == 0x201B || c == 0x02BC || c == 0x2032 || c == 0x00B4 ||
           c == 0x0060 || c == 0xFF07;
}

bool IsDash(char32_t c)
{
    return (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE58 || c == 0xFE63;
}

bool IsBlank(char32_t c)
{
    return c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0x1680;
}

bool IsLineBreak(char32_t c)
{
    return c == 0x0085 || c == 0x2028 || c == 0x2029;
}

// Punctuation of other scripts that separates items as a comma, full stop or semicolon does.
char ForeignPunctuation(char32_t c)
{
    switch (c) {
    case 0x060C: case 0x3001: case 0xFE50: case 0xFF64: return ',';
    case 0x061B: return ';';
    case 0x061F: case 0x037E: return '?';
    case 0x3002: case 0x06D4: case 0x0964: case 0xFF61: return '.';
    default: return 0;
    }
}

bool IsSymbolOrPunctuation(char32_t c)
{
    return (c >= 0x00A1 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7 || (c >= 0x02C2 && c <= 0x02FF) ||
           (c >= 0x2016 && c <= 0x2BFF) || (c >= 0x2E00 && c <= 0x2E7F) || (c >= 0x3001 && c <= 0x303F) ||
           (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFE10 && c <= 0xFE6F) || (c >= 0xFFF0 && c <= 0xFFFF) ||
           c >= 0x1F000;
}

void AppendAscii(std::string &out, char32_t c)
{
    if (c >= 'A' && c <= 'Z') {
        out += static_cast<char>(c - 'A' + 'a');
    } else if (c == '\r' || c == '\n' || c == '\v' || c == '\f') {
        out += '\n';
    } else if (c < 0x20 || c == 0x7F) {
        out += ' ';
    } else {
        out += static_cast<char>(c);
    }
}

} // namespace

std::string_view JudgedPart(std::string_view typed)
{
    // Where the character after the first kJudgedCharacters begins.
    std::size_t bound = 0;
    for (std::size_t counted = 0; counted < kJudgedCharacters && bound < typed.size(); ++counted)
        DecodeUtf8(typed, bound);
    if (bound >= typed.size())
        return typed;
    std::size_t cut = bound;
    // Inside a word (or a character) the byte at the cut and the one before it are both word
    // bytes; go back to the last byte that is not.
    while (cut > 0 && IsAsciiWordByte(static_cast<unsigned char>(typed[cut])) &&
           IsAsciiWordByte(static_cast<unsigned char>(typed[cut - 1])))
        --cut;
    if (cut == 0)
        cut = bound;
    return typed.substr(0, cut);
}

std::string FoldTypedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = DecodeUtf8(text, i);
        if (c == kNotUtf8) {
            out += ' ';
        } else if (c < 0xA0) {
            AppendAscii(out, c < 0x80 ? c : char32_t{' '});
        } else if (IsRemovedMark(c)) {
            // nothing: these marks only steer display
        } else if (IsApostrophe(c)) {
            out += '\'';
        } else if (IsDash(c)) {
            out += '-';
        } else if (c >= 0x201C && c <= 0x201F) {
            out += '"';
        } else if (IsBlank(c)) {
            out += ' ';
        } else if (IsLineBreak(c)) {
            out += '\n';
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            AppendAscii(out, c - 0xFEE0);
        } else if (const char mark = ForeignPunctuation(c); mark != 0) {
            out += mark;
        } else if (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7) {
            FoldLatin(out, c);
        } else if (IsSymbolOrPunctuation(c)) {
            out += ' ';
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

} // namespace oathmark::judge
