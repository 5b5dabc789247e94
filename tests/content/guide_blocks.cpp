// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide_blocks.h"

#include "utf8.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace oathmark::testing {

namespace {

std::optional<char32_t> EntityValue(std::string_view name)
{
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},     {"apos", U'\''},
        {"nbsp", U'\u00A0'}, {"middot", U'\u00B7'}, {"ndash", U'\u2013'}, {"mdash", U'\u2014'},
        {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'},
        {"hellip", U'\u2026'},
    };
    for (const auto &[entity, value] : kNamed)
        if (entity == name)
            return value;
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size() && value <= 0x10FFFF)
            return static_cast<char32_t>(value);
    }
    return std::nullopt;
}

// Tags removed and entities decoded, nothing else changed.
std::string PlainText(std::string_view html, std::vector<std::string> &faults)
{
    std::string out;
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            const std::size_t close = html.find('>', i);
            if (close == std::string_view::npos) {
                faults.push_back("an unclosed tag: \"" + std::string(html.substr(i, 40)) + "\"");
                break;
            }
            i = close + 1;
        } else if (html[i] == '&') {
            const std::size_t semicolon = html.find(';', i);
            const std::string_view name =
                semicolon == std::string_view::npos ? std::string_view() : html.substr(i + 1, semicolon - i - 1);
            const std::optional<char32_t> value = name.size() <= 10 ? EntityValue(name) : std::nullopt;
            if (!value) {
                faults.push_back("an unknown entity: \"" + std::string(html.substr(i, 12)) + "\"");
                out += '&';
                ++i;
                continue;
            }
            AppendUtf8(out, *value);
            i = semicolon + 1;
        } else {
            out += html[i++];
        }
    }
    return out;
}

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The start of the next tag at or after from that carries an id= or name= attribute.
std::size_t NextAnchoredTag(std::string_view html, std::size_t from)
{
    std::size_t i = html.find('<', from);
    while (i != std::string_view::npos) {
        const std::size_t close = html.find('>', i);
        if (close == std::string_view::npos)
            return std::string_view::npos;
        const std::string_view tag = html.substr(i, close - i);
        if (tag.size() > 1 && tag[1] != '/') {
            for (const std::string_view attribute : {std::string_view("id"), std::string_view("name")}) {
                for (std::size_t at = tag.find(attribute); at != std::string_view::npos;
                     at = tag.find(attribute, at + 1)) {
                    std::size_t after = at + attribute.size();
                    while (after < tag.size() && IsAsciiSpace(tag[after]))
                        ++after;
                    if (IsAsciiSpace(tag[at - 1]) && after < tag.size() && tag[after] == '=')
                        return i;
                }
            }
        }
        i = html.find('<', close);
    }
    return std::string_view::npos;
}

// The number N of an id="qN" attribute inside the tag at start, if it has one.
std::optional<int> QuestionAnchor(std::string_view html, std::size_t start)
{
    const std::size_t close = html.find('>', start);
    const std::string_view tag = html.substr(start, close - start);
    const std::size_t at = tag.find("id=\"q");
    if (at == std::string_view::npos || !IsAsciiSpace(tag[at - 1]))
        return std::nullopt;
    const std::size_t digits = at + 5;
    const std::size_t quote = tag.find('"', digits);
    int number = 0;
    const auto [end, error] = std::from_chars(tag.data() + digits, tag.data() + quote, number);
    if (quote == std::string_view::npos || error != std::errc() || end != tag.data() + quote)
        return std::nullopt;
    return number;
}

// A heading's <b> may open before the anchor that sits inside it: then the heading, and so its
// block, starts at that <b>. Only a <b> at or after floor counts.
std::size_t OpenBoldBefore(std::string_view html, std::size_t anchor, std::size_t floor)
{
    const std::size_t lastOpen = html.rfind("<b>", anchor);
    const std::size_t lastClose = html.rfind("</b>", anchor);
    if (lastOpen != std::string_view::npos && lastOpen >= floor &&
        (lastClose == std::string_view::npos || lastClose < lastOpen))
        return lastOpen;
    return anchor;
}

} // namespace

std::string NormalizedText(std::string_view html, std::vector<std::string> &faults)
{
    const std::string plain = PlainText(html, faults);
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        static constexpr std::pair<std::string_view, char> kFolded[] = {
            {"\u2018", '\''}, {"\u2019", '\''}, {"\u201C", '"'}, {"\u201D", '"'}, {"\u00A0", ' '},
        };
        char c = IsAsciiSpace(plain[i]) ? ' ' : plain[i];
        for (const auto &[from, to] : kFolded) {
            if (std::string_view(plain).substr(i).starts_with(from)) {
                c = to;
                i += from.size() - 1;
                break;
            }
        }
        if (c == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

bool HasQuestionAnchors(std::string_view html)
{
    for (std::size_t at = html.find("id=\"q"); at != std::string_view::npos; at = html.find("id=\"q", at + 1))
        if (at + 5 < html.size() && std::isdigit(static_cast<unsigned char>(html[at + 5])))
            return true;
    return false;
}

TGuideBlocks ReadGuideBlocks(std::string_view html)
{
    TGuideBlocks result;
    for (std::size_t start = NextAnchoredTag(html, 0); start != std::string_view::npos;) {
        const std::size_t tagEnd = html.find('>', start);
        const std::size_t next = NextAnchoredTag(html, tagEnd);
        const std::optional<int> number = QuestionAnchor(html, start);
        if (number) {
            const std::size_t from = OpenBoldBefore(html, start, 0);
            const std::size_t to = next == std::string_view::npos ? html.size() : OpenBoldBefore(html, next, from + 1);
            const std::string_view block = html.substr(from, to - from);
            TGuideBlock entry;
            entry.number = *number;
            entry.marked6520 = NormalizedText(block, result.faults).find("\u2605 65/20") != std::string::npos;
            if (block.find("<b ") != std::string_view::npos || block.find("<B") != std::string_view::npos)
                result.faults.push_back("question " + std::to_string(*number) + ": a bold tag other than <b>");
            for (std::size_t open = block.find("<b>"); open != std::string_view::npos;) {
                const std::size_t close = block.find("</b>", open);
                if (close == std::string_view::npos) {
                    result.faults.push_back("question " + std::to_string(*number) + ": a <b> left open");
                    break;
                }
                const std::string_view inner = block.substr(open + 3, close - open - 3);
                if (inner.find("<b>") != std::string_view::npos)
                    result.faults.push_back("question " + std::to_string(*number) + ": a <b> inside a <b>");
                std::string text = NormalizedText(inner, result.faults);
                if (entry.heading.empty() && entry.bolds.empty())
                    entry.heading = std::move(text);
                else
                    entry.bolds.push_back(std::move(text));
                open = block.find("<b>", close);
            }
            if (entry.heading.empty())
                result.faults.push_back("question " + std::to_string(*number) + ": no heading in <b>");
            result.blocks.push_back(std::move(entry));
        }
        start = next;
    }
    return result;
}

} // namespace oathmark::testing
