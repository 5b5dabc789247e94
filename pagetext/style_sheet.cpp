// SPDX-License-Identifier: GPL-3.0-or-later
#include "style_sheet.h"

#include <algorithm>

namespace oathmark {
namespace {

bool IsCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameCharacter(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-';
}

std::string Lower(std::string_view text)
{
    std::string lowered(text);
    for (char &c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

class TCssCursor {
public:
    explicit TCssCursor(std::string_view css) : css_(css) {}

    std::size_t Position() const { return at_; }
    bool AtEnd() const { return at_ >= css_.size(); }
    char Peek() const { return AtEnd() ? '\0' : css_[at_]; }

    // Blank space, comments, and the "<!--" and "-->" the toolkit also skips between rules.
    void SkipSpace(bool alsoHtmlComments)
    {
        while (!AtEnd()) {
            if (IsCssSpace(css_[at_])) {
                ++at_;
            } else if (css_.substr(at_).starts_with("/*")) {
                const std::size_t end = css_.find("*/", at_ + 2);
                at_ = end == std::string_view::npos ? css_.size() : end + 2;
            } else if (alsoHtmlComments && css_.substr(at_).starts_with("<!--")) {
                at_ += 4;
            } else if (alsoHtmlComments && css_.substr(at_).starts_with("-->")) {
                at_ += 3;
            } else {
                break;
            }
        }
    }

    // An identifier, or empty.
    std::string_view Name()
    {
        const std::size_t start = at_;
        if (Peek() == '-')
            ++at_;
        if (!IsNameStart(Peek())) {
            at_ = start;
            return {};
        }
        while (!AtEnd() && IsNameCharacter(css_[at_]))
            ++at_;
        return css_.substr(start, at_ - start);
    }

    // A quoted string without its quotes; false when there is none, or it is not closed on its
    // line.
    bool String(std::string &text)
    {
        const char quote = Peek();
        if (quote != '"' && quote != '\'')
            return false;
        const std::size_t end = css_.find_first_of(std::string{quote, '\n', '\r', '\f'}, at_ + 1);
        if (end == std::string_view::npos || css_[end] != quote)
            return false;
        text = css_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        return true;
    }

    // url(...), with the address quoted or not.
    bool Url(std::string &text)
    {
        if (Lower(css_.substr(at_, 4)) != "url(")
            return false;
        const std::size_t start = at_;
        at_ += 4;
        SkipSpace(false);
        if (!String(text)) {
            const std::size_t from = at_;
            while (!AtEnd() && (css_[at_] == '!' || (css_[at_] >= '#' && css_[at_] <= '&')
                                || (css_[at_] >= '*' && css_[at_] <= '~')
                                || static_cast<unsigned char>(css_[at_]) >= 0x80))
                ++at_;
            text = css_.substr(from, at_ - from);
        }
        SkipSpace(false);
        if (Peek() != ')') {
            at_ = start;
            return false;
        }
        ++at_;
        return true;
    }

    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++at_;
        return true;
    }

private:
    std::string_view css_;
    std::size_t at_ = 0;
};

// One @import rule after its keyword, as the toolkit reads it; false when it is malformed.
bool ReadImport(TCssCursor &cursor, TStyleImport &import)
{
    cursor.SkipSpace(false);
    if (!cursor.String(import.href) && !cursor.Url(import.href))
        return false;
    cursor.SkipSpace(false);
    const std::string_view first = cursor.Name();
    if (!first.empty()) {
        bool screen = Lower(first) == "screen";
        cursor.SkipSpace(false);
        while (cursor.Take(',')) {
            cursor.SkipSpace(false);
            const std::string_view medium = cursor.Name();
            if (medium.empty())
                return false;
            screen = screen || Lower(medium) == "screen";
            cursor.SkipSpace(false);
        }
        import.followed = screen;
    }
    cursor.SkipSpace(false);
    return cursor.Take(';');
}

std::size_t CountOf(std::string_view text, std::string_view characters)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [&](char c) { return characters.find(c) != std::string_view::npos; }));
}

} // namespace

TLeadingImports ReadLeadingImports(std::string_view css)
{
    TLeadingImports result;
    // Escapes are read before anything else and can spell any rule: not followed here.
    result.understood = css.find('\\') == std::string_view::npos;
    TCssCursor cursor(css);
    if (cursor.Take('@')) {
        const std::string name = Lower(cursor.Name());
        if (name.ends_with("charset")) {
            std::string ignored;
            cursor.SkipSpace(false);
            const bool string = cursor.String(ignored);
            cursor.SkipSpace(false);
            if (!string || !cursor.Take(';')) {
                // The toolkit may read this differently: count every '@' as an import.
                result.understood = false;
                result.end = css.size();
                return result;
            }
        } else {
            cursor = TCssCursor(css);
        }
    }
    for (;;) {
        cursor.SkipSpace(true);
        result.end = cursor.Position();
        if (!cursor.Take('@'))
            break;
        const std::string name = Lower(cursor.Name());
        if (!name.ends_with("import"))
            break;
        TStyleImport import;
        if (!ReadImport(cursor, import)) {
            // The toolkit stops reading the sheet at a malformed import, or may read it as
            // one where this reading does not.
            result.understood = false;
            result.end = css.size();
            return result;
        }
        result.imports.push_back(std::move(import));
    }
    return result;
}

std::size_t ImportsAtMost(std::string_view css)
{
    const TLeadingImports leading = ReadLeadingImports(css);
    if (!leading.understood)
        return CountOf(css, "@\\");
    return static_cast<std::size_t>(std::count_if(leading.imports.begin(), leading.imports.end(),
                                                   [](const TStyleImport &import) { return import.followed; }));
}

std::size_t StyleRuleUnits(std::string_view css)
{
    // Every simple selector and combinator costs a match too: "[a][b]...", ".a.b...", "a b ...".
    // A blank counts only between two words, never beside a separator.
    std::size_t combinators = 0;
    constexpr std::string_view kSeparators = "{},;:";
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    for (std::size_t at = 1; at + 1 < css.size(); ++at)
        if (isBlank(css[at]) && !isBlank(css[at - 1]) && kSeparators.find(css[at - 1]) == std::string_view::npos) {
            std::size_t next = at;
            while (next < css.size() && isBlank(css[next]))
                ++next;
            if (next < css.size() && kSeparators.find(css[next]) == std::string_view::npos)
                ++combinators;
        }
    return CountOf(css, "{,;}\\[.#>+~*:") + combinators;
}

std::size_t PicturesAtMost(std::string_view css)
{
    std::size_t pictures = CountOf(css, "\\");
    const std::string lowered = Lower(css);
    for (std::size_t at = 0; (at = lowered.find("url(", at)) != std::string::npos; at += 4)
        ++pictures;
    return pictures;
}

} // namespace oathmark
