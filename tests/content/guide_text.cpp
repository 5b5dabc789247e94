// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide_text.h"

#include "utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>

namespace oathmark::testing {

namespace {

struct TTag {
    std::string name; // lower case
    bool closing = false;
    std::map<std::string, std::string> attributes; // names in lower case
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The tag that starts at text[at] == '<'; at moves past its '>'.
TTag ReadTag(std::string_view text, std::size_t &at)
{
    TTag tag;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/')
        ++i;
    tag.name = Lower(text.substr(nameStart, i - nameStart));
    while (i < text.size() && text[i] != '>') {
        if (IsSpace(text[i]) || text[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t keyStart = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>')
            ++i;
        const std::string key = Lower(text.substr(keyStart, i - keyStart));
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        std::string value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i++];
                const std::size_t end = std::min(text.find(quote, i), text.size());
                value = text.substr(i, end - i);
                i = std::min(end + 1, text.size());
            } else {
                const std::size_t valueStart = i;
                while (i < text.size() && !IsSpace(text[i]) && text[i] != '>')
                    ++i;
                value = text.substr(valueStart, i - valueStart);
            }
        }
        tag.attributes[key] = DecodeEntities(value);
    }
    at = std::min(i + 1, text.size());
    return tag;
}

bool IsBlockBoundary(const std::string &name)
{
    static const char *const names[] = {"p", "li", "br", "td", "th", "tr", "table", "ul", "ol", "div", "h1", "h2", "h3",
                                        "h4", "h5", "h6", "blockquote", "body", "html", "hr", "dt", "dd", "dl", "center"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool IsVoid(const std::string &name)
{
    return name == "br" || name == "hr" || name == "img" || name == "meta" || name == "link" || name == "input";
}

// Whether an id or name starts a question's block: "q" and a number.
bool IsQuestionAnchor(const std::string &anchor)
{
    return anchor.size() > 1 && anchor[0] == 'q' &&
           std::all_of(anchor.begin() + 1, anchor.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::optional<std::uint32_t> EntityCode(std::string_view name)
{
    static const std::map<std::string_view, std::uint32_t> named = {
        {"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},     {"apos", '\''},
        {"nbsp", 0xA0},     {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"lsquo", 0x2018}, {"rsquo", 0x2019},
        {"middot", 0xB7},   {"ndash", 0x2013},  {"mdash", 0x2014},  {"hellip", 0x2026}, {"bull", 0x2022},
        {"times", 0xD7},    {"rarr", 0x2192},   {"larr", 0x2190},
    };
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 6)
            return std::nullopt;
        std::uint32_t code = 0;
        for (char c : digits) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(c))
                                  ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                  : -1;
            if (digit < 0)
                return std::nullopt;
            code = code * (hex ? 16 : 10) + std::uint32_t(digit);
        }
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return code;
    }
    const auto found = named.find(name);
    return found == named.end() ? std::nullopt : std::optional(found->second);
}

// Gathers text into blocks, one blank for any run of white space.
class TBlockWriter {
public:
    void Text(std::string_view text)
    {
        for (char c : text) {
            if (IsSpace(c)) {
                blank_ = !current_.empty();
            } else {
                if (blank_)
                    current_.push_back(' ');
                blank_ = false;
                current_.push_back(c);
            }
        }
    }
    void Break()
    {
        if (!current_.empty())
            blocks_.push_back(std::move(current_));
        current_.clear();
        blank_ = false;
    }
    std::vector<std::string> Finish()
    {
        Break();
        return std::move(blocks_);
    }

private:
    std::vector<std::string> blocks_;
    std::string current_;
    bool blank_ = false;
};

} // namespace

std::string DecodeEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            const std::size_t end = text.find(';', i);
            if (end != std::string_view::npos && end - i <= 10) {
                if (const auto code = EntityCode(text.substr(i + 1, end - i - 1))) {
                    AppendUtf8(out, *code == 0xA0 ? ' ' : *code);
                    i = end + 1;
                    continue;
                }
            }
        }
        // A non-breaking blank written as the character is a blank too.
        if (text.substr(i).starts_with("\xC2\xA0")) {
            out.push_back(' ');
            i += 2;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::vector<std::string> OwnTextBlocks(std::string_view html)
{
    TBlockWriter writer;
    bool inQuestion = false;
    int boldDepth = 0;        // open <b> inside a question's block
    std::string skipped;      // the element whose text is skipped: a quote, or the head
    int skippedDepth = 0;     // open elements of that name, itself included
    std::size_t at = 0;
    while (at < html.size()) {
        if (html[at] != '<') {
            const std::size_t end = std::min(html.find('<', at), html.size());
            if (skippedDepth == 0 && boldDepth == 0)
                writer.Text(DecodeEntities(html.substr(at, end - at)));
            at = end;
            continue;
        }
        if (html.substr(at).starts_with("<!--")) {
            const std::size_t end = html.find("-->", at);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        if (html.substr(at).starts_with("<!")) {
            const std::size_t end = html.find('>', at);
            at = end == std::string_view::npos ? html.size() : end + 1;
            continue;
        }
        const TTag tag = ReadTag(html, at);
        if (IsBlockBoundary(tag.name))
            writer.Break();
        if (skippedDepth > 0) {
            if (tag.name == skipped && !IsVoid(tag.name))
                skippedDepth += tag.closing ? -1 : 1;
            continue;
        }
        if (tag.closing) {
            if (tag.name == "b" && boldDepth > 0)
                --boldDepth;
            continue;
        }
        for (const char *key : {"id", "name"}) {
            const auto found = tag.attributes.find(key);
            if (found != tag.attributes.end()) {
                inQuestion = IsQuestionAnchor(found->second);
                boldDepth = 0;
                if (inQuestion)
                    break;
            }
        }
        const auto cls = tag.attributes.find("class");
        const bool quote = cls != tag.attributes.end() &&
                           (cls->second.find("quote") != std::string::npos || cls->second.find("official") != std::string::npos);
        if ((quote || tag.name == "head" || tag.name == "script" || tag.name == "style") && !IsVoid(tag.name)) {
            skipped = tag.name;
            skippedDepth = 1;
        } else if (tag.name == "b" && inQuestion) {
            ++boldDepth;
        }
    }
    return writer.Finish();
}

} // namespace oathmark::testing
