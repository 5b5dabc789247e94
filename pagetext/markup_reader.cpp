// SPDX-License-Identifier: GPL-3.0-or-later
#include "markup_reader.h"

#include "page_text.h"
#include "text_1252.h"

#include <algorithm>
#include <array>

namespace oathmark {
namespace {

// The white-space modes that keep a line feed after a block's start tag.
enum TWhiteSpace : std::uint8_t { kUndefined, kNormal, kPre, kNoWrap, kPreWrap, kPreLine };

struct TKnownElement {
    std::string_view name;
    TElement element;
    TDisplay display;
};

// The toolkit's table of elements, with how each is laid out.
constexpr TKnownElement kKnownElements[] = {
    {"a", TElement::Known, TDisplay::Inline},          {"address", TElement::Known, TDisplay::Inline},
    {"b", TElement::Known, TDisplay::Inline},          {"big", TElement::Known, TDisplay::Inline},
    {"blockquote", TElement::Known, TDisplay::Block},  {"body", TElement::Body, TDisplay::Block},
    {"br", TElement::Br, TDisplay::Inline},            {"caption", TElement::Caption, TDisplay::Block},
    {"center", TElement::Known, TDisplay::Block},      {"cite", TElement::Known, TDisplay::Inline},
    {"code", TElement::Known, TDisplay::Inline},       {"dd", TElement::Dd, TDisplay::Block},
    {"dfn", TElement::Known, TDisplay::Inline},        {"div", TElement::Known, TDisplay::Block},
    {"dl", TElement::Dl, TDisplay::Block},             {"dt", TElement::Dt, TDisplay::Block},
    {"em", TElement::Known, TDisplay::Inline},         {"font", TElement::Known, TDisplay::Inline},
    {"h1", TElement::Known, TDisplay::Block},          {"h2", TElement::Known, TDisplay::Block},
    {"h3", TElement::Known, TDisplay::Block},          {"h4", TElement::Known, TDisplay::Block},
    {"h5", TElement::Known, TDisplay::Block},          {"h6", TElement::Known, TDisplay::Block},
    {"head", TElement::Head, TDisplay::None},          {"hr", TElement::Hr, TDisplay::Block},
    {"html", TElement::Known, TDisplay::Inline},       {"i", TElement::Known, TDisplay::Inline},
    {"img", TElement::Img, TDisplay::Inline},          {"kbd", TElement::Known, TDisplay::Inline},
    {"li", TElement::Li, TDisplay::Block},             {"link", TElement::Link, TDisplay::None},
    {"meta", TElement::Meta, TDisplay::None},          {"nobr", TElement::Nobr, TDisplay::Inline},
    {"ol", TElement::Known, TDisplay::Block},          {"p", TElement::P, TDisplay::Block},
    {"pre", TElement::Pre, TDisplay::Block},           {"qt", TElement::Body, TDisplay::Block},
    {"s", TElement::Known, TDisplay::Inline},          {"samp", TElement::Known, TDisplay::Inline},
    {"script", TElement::Known, TDisplay::None},       {"small", TElement::Known, TDisplay::Inline},
    {"span", TElement::Known, TDisplay::Inline},       {"strong", TElement::Known, TDisplay::Inline},
    {"style", TElement::Style, TDisplay::None},        {"sub", TElement::Known, TDisplay::Inline},
    {"sup", TElement::Known, TDisplay::Inline},        {"table", TElement::Table, TDisplay::Table},
    {"tbody", TElement::Tbody, TDisplay::Table},       {"td", TElement::Td, TDisplay::Block},
    {"tfoot", TElement::Tfoot, TDisplay::Table},       {"th", TElement::Th, TDisplay::Block},
    {"thead", TElement::Thead, TDisplay::Table},       {"title", TElement::Known, TDisplay::None},
    {"tr", TElement::Tr, TDisplay::Table},             {"tt", TElement::Known, TDisplay::Inline},
    {"u", TElement::Known, TDisplay::Inline},          {"ul", TElement::Known, TDisplay::Block},
    {"var", TElement::Known, TDisplay::Inline},
};

const TKnownElement *FindElement(std::string_view name)
{
    for (const TKnownElement &known : kKnownElements)
        if (known.name == name)
            return &known;
    return nullptr;
}

bool MayNotHaveChildren(TElement element)
{
    return element == TElement::Img || element == TElement::Hr || element == TElement::Br || element == TElement::Meta;
}

bool IsNotSelfNesting(TElement element)
{
    return element == TElement::P || element == TElement::Li;
}

bool AllowedInContext(TElement element, TElement parent)
{
    switch (element) {
    case TElement::Dd:
    case TElement::Dt:
        return parent == TElement::Dl;
    case TElement::Tr:
        return parent == TElement::Table || parent == TElement::Thead || parent == TElement::Tbody
               || parent == TElement::Tfoot;
    case TElement::Th:
    case TElement::Td:
        return parent == TElement::Tr;
    case TElement::Thead:
    case TElement::Tbody:
    case TElement::Tfoot:
    case TElement::Caption:
        return parent == TElement::Table;
    case TElement::Body:
        return parent != TElement::Head;
    default:
        return true;
    }
}

bool IsTablePart(TElement element)
{
    return element == TElement::Table || element == TElement::Thead || element == TElement::Tbody
           || element == TElement::Tfoot || element == TElement::Tr;
}

// Whether the toolkit's importer puts a node where a table's rows and cells go: rows in a table
// or a section, sections in a table, cells in a row. Anything else placed in a table, a section
// or a row (a paragraph, a caption, another table) goes wherever the importer's cursor was
// left, which can be deep inside a table already closed.
bool PlacedByItsTable(TElement element, TElement parent)
{
    switch (parent) {
    case TElement::Table:
        return element == TElement::Tr || element == TElement::Thead || element == TElement::Tbody
               || element == TElement::Tfoot;
    case TElement::Thead:
    case TElement::Tbody:
    case TElement::Tfoot:
        return element == TElement::Tr;
    case TElement::Tr:
        return element == TElement::Td || element == TElement::Th;
    default:
        return true;
    }
}

bool KeepsLeadingNewline(std::uint8_t whiteSpace)
{
    return whiteSpace == kPre || whiteSpace == kPreWrap || whiteSpace == kPreLine;
}

// Lower case as the toolkit lowers a tag's name, for everything that can name an element it
// knows: ASCII, and the Kelvin sign, which lowers to 'k'.
std::string Lowered(std::string_view word)
{
    std::string lowered;
    lowered.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= 'A' && c <= 'Z')
            lowered += static_cast<char>(c - 'A' + 'a');
        else if (word.substr(i).starts_with("\xE2\x84\xAA")) {
            lowered += 'k';
            i += 2;
        } else
            lowered += c;
    }
    return lowered;
}

// A whole number as QString::toUInt reads one, from an entity's digits.
bool ReadNumber(std::string_view digits, int base, std::uint64_t &value)
{
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    if (base == 16 && (digits.starts_with("0x") || digits.starts_with("0X")))
        digits.remove_prefix(2);
    if (digits.empty())
        return false;
    value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            return false;
    }
    return true;
}

// What an entity's name resolves to, as UTF-8; empty when the toolkit would not resolve it.
// Of the named entities only those that give ASCII or blank space are resolved here: the rest
// give other characters, which no count looks at, and keeping their text is the safer reading.
std::string ResolvedEntity(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, char32_t>, 14> kNamed = {{
        {"AMP", '&'}, {"amp", '&'}, {"GT", '>'}, {"gt", '>'}, {"LT", '<'}, {"lt", '<'}, {"QUOT", '"'},
        {"quot", '"'}, {"apos", '\''}, {"percnt", '%'}, {"nbsp", 0xA0}, {"ensp", 0x2002}, {"emsp", 0x2003},
        {"thinsp", 0x2009},
    }};
    std::string text;
    for (const auto &[entity, code] : kNamed)
        if (entity == name) {
            AppendUtf8(text, code);
            return text;
        }
    if (name.size() > 1 && name[0] == '#') {
        std::string_view digits = name.substr(1);
        int base = 10;
        if (digits[0] == 'x' || digits[0] == 'X') {
            digits.remove_prefix(1);
            base = 16;
        }
        std::uint64_t value = 0;
        if (!ReadNumber(digits, base, value))
            return {};
        const auto code = static_cast<char32_t>(value);
        if (code >= 0x80 && code < 0xA0) // read as Windows-1252, as the toolkit does
            return Windows1252ToUtf8(std::string(1, static_cast<char>(code)));
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            text = "\xEF\xBF\xBD\xEF\xBF\xBD"; // two units that are neither blank nor markup
        else
            AppendUtf8(text, code);
        return text;
    }
    return {};
}

char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t &length)
{
    if (static_cast<unsigned char>(text[at]) < 0x80) {
        length = 1;
        return static_cast<unsigned char>(text[at]);
    }
    length = Utf8SequenceLength(text.substr(at));
    if (length == 0) {
        length = 1;
        return 0xFFFD;
    }
    char32_t code = static_cast<unsigned char>(text[at]);
    if (length > 1) {
        code &= 0x7F >> length;
        for (std::size_t i = 1; i < length; ++i)
            code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return code;
}

// A number as the toolkit reads an attribute's (QString::toInt): up to a zero character, with
// ASCII blanks around it and a sign.
bool ReadInteger(const std::string &value, long long &number)
{
    std::string_view digits(value.c_str());
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!digits.empty() && isBlank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && isBlank(digits.back()))
        digits.remove_suffix(1);
    bool negative = false;
    if (digits.starts_with('+') || digits.starts_with('-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return false;
    number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        if (number > 2147483648LL)
            return false;
    }
    number = negative ? -number : number;
    return number >= -2147483648LL && number <= 2147483647LL;
}

} // namespace

// Without blank space at either end, as QString::trimmed leaves a name.
std::string TrimmedOfSpace(std::string text)
{
    std::size_t length = 0;
    while (!text.empty() && IsToolkitSpace(DecodeAt(text, 0, length)))
        text.erase(0, length);
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        if (!IsToolkitSpace(DecodeAt(text, start, length)) || start + length != text.size())
            break;
        text.erase(start);
    }
    return text;
}

bool IsToolkitSpace(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

TMarkupReader::TMarkupReader(std::string_view html)
{
    // As the toolkit's importer does before it reads anything.
    static constexpr std::string_view kStart = "<!--StartFragment-->";
    static constexpr std::string_view kEnd = "<!--EndFragment-->";
    static constexpr std::string_view kHeader = "<meta name=\"qrichtext\" content=\"1\" />";
    fragmentEnd_ = html.size();
    const std::size_t start = html.find(kStart);
    if (start != std::string_view::npos) {
        const std::size_t end = html.find(kEnd);
        fragmentBegin_ = start;
        fragmentEnd_ = end != std::string_view::npos && start < end ? end : html.size();
        if (html.find(kHeader) != std::string_view::npos) {
            text_ = kHeader;
            header_ = kHeader.size();
        }
    }
    pageOffset_ = fragmentBegin_;
    text_.append(html.substr(fragmentBegin_, fragmentEnd_ - fragmentBegin_));
    nodes_.emplace_back();
}

char32_t TMarkupReader::Peek(std::size_t at, std::size_t *length) const
{
    std::size_t size = 0;
    const char32_t code = DecodeAt(text_, at, size);
    if (length)
        *length = size;
    return code;
}

bool TMarkupReader::HasPrefix(char c, std::size_t lookahead) const
{
    return pos_ + lookahead < text_.size() && text_[pos_ + lookahead] == c;
}

void TMarkupReader::EatSpace()
{
    while (pos_ < text_.size()) {
        std::size_t length = 0;
        const char32_t c = Peek(pos_, &length);
        if (!IsToolkitSpace(c) || c == 0x2029)
            break;
        pos_ += length;
    }
}

// After '&': the text it stands for, or "&" alone when it is not a character reference.
std::string TMarkupReader::ReadEntity()
{
    const std::size_t recover = pos_;
    std::size_t units = 0;
    std::size_t nameEnd = recover;
    bool failed = false;
    while (pos_ < text_.size()) {
        std::size_t length = 0;
        const char32_t c = Peek(pos_, &length);
        pos_ += length;
        units += c > 0xFFFF ? 2 : 1;
        if (IsToolkitSpace(c) || units > 9) {
            failed = true;
            break;
        }
        if (c == ';')
            break;
        nameEnd = pos_;
    }
    if (!failed && nameEnd > recover) {
        std::string resolved = ResolvedEntity(std::string_view(text_).substr(recover, nameEnd - recover));
        if (!resolved.empty())
            return resolved;
    }
    pos_ = recover;
    return "&";
}

std::string TMarkupReader::ReadWord()
{
    std::string word;
    if (HasPrefix('"')) {
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                break;
            if (c == '&')
                word += ReadEntity();
            else
                word += c;
        }
    } else if (HasPrefix('\'')) {
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            // A quote after a backslash is part of the value (the first after the opening
            // quote is compared with the opening quote itself).
            if (c == '\'' && text_[pos_ - 2] != '\\')
                break;
            word += c;
        }
    } else {
        while (pos_ < text_.size()) {
            std::size_t length = 0;
            const char32_t c = Peek(pos_, &length);
            if (c == '>' || (c == '/' && HasPrefix('>', 1)) || c == '<' || c == '=' || IsToolkitSpace(c))
                break;
            pos_ += length;
            if (c == '&')
                word += ReadEntity();
            else
                word.append(text_, pos_ - length, length);
        }
    }
    return word;
}

std::vector<std::pair<std::string, std::string>> TMarkupReader::ReadAttributes()
{
    std::vector<std::pair<std::string, std::string>> attributes;
    while (pos_ < text_.size()) {
        EatSpace();
        if (HasPrefix('>') || HasPrefix('/'))
            break;
        std::string key = Lowered(ReadWord());
        std::string value = "1";
        if (key.empty())
            break;
        EatSpace();
        if (HasPrefix('=')) {
            ++pos_;
            EatSpace();
            value = ReadWord();
        }
        if (value.empty())
            continue;
        attributes.emplace_back(std::move(key), std::move(value));
    }
    return attributes;
}

// A node for what is read next, under parent; the last node is used again when it is an empty
// run of text, or a blank one that the layout would drop.
std::int32_t TMarkupReader::NewNode(std::int32_t parent)
{
    const auto lastIndex = static_cast<std::int32_t>(nodes_.size()) - 1;
    const TMarkupNode &last = nodes_.back();
    bool reuse = false;
    if (nodes_.size() > 1 && last.tag.empty()) {
        if (last.textUnits == 0) {
            reuse = true;
        } else if (last.textUnits == 1 && last.textStartsWithBlank) {
            std::int32_t sibling = lastIndex - 1;
            while (sibling != 0 && Node(sibling).parent != last.parent && Node(sibling).display == TDisplay::Inline)
                sibling = Node(sibling).parent;
            reuse = Node(sibling).display != TDisplay::Inline;
        }
    }
    if (reuse) {
        TMarkupNode &node = nodes_.back();
        node.tag.clear();
        node.element = TElement::Unknown;
        node.textUnits = 0;
        node.textStartsWithBlank = false;
        node.textEndsWithNewline = false;
    } else {
        nodes_.emplace_back();
    }
    nodes_.back().parent = parent;
    return static_cast<std::int32_t>(nodes_.size()) - 1;
}

void TMarkupReader::ResolveParent()
{
    auto index = static_cast<std::int32_t>(nodes_.size()) - 1;
    std::int32_t p = nodes_.back().parent;
    const TElement element = nodes_.back().element;
    // Made as the toolkit makes them: laid out inline, and taking nothing from their parent.
    const auto insertBefore = [&](TElement inserted, const char *tag, std::int32_t parent) -> std::int32_t {
        TMarkupNode node;
        node.parent = parent;
        node.element = inserted;
        node.tag = tag;
        node.depth = Node(parent).depth + 1;
        node.tables = TablesAround(parent, inserted) + (inserted == TElement::Table ? 1 : 0);
        node.adrift = Adrift(parent, inserted);
        deepestTables_ = std::max(deepestTables_, node.tables);
        nodes_.insert(nodes_.end() - 1, std::move(node));
        ++index;
        return index - 1;
    };
    if (element == TElement::Td) {
        std::int32_t n = p;
        while (n != 0 && Node(n).element != TElement::Tr)
            n = Node(n).parent;
        if (n == 0) {
            const std::int32_t table = insertBefore(TElement::Table, "table", p);
            p = insertBefore(TElement::Tr, "tr", table);
            nodes_[static_cast<std::size_t>(table)].children.push_back(p);
        }
    }
    if (element == TElement::Tr) {
        std::int32_t n = p;
        while (n != 0 && Node(n).element != TElement::Table)
            n = Node(n).parent;
        if (n == 0)
            p = insertBefore(TElement::Table, "table", p);
    }
    if (element == TElement::P) {
        // A new paragraph closes the inline elements of an open paragraph.
        while (p != 0 && Node(p).display != TDisplay::Block)
            p = Node(p).parent;
        if (p == 0 || Node(p).element != TElement::P)
            p = nodes_.back().parent;
    }
    if (element == Node(p).element && IsNotSelfNesting(element))
        p = Node(p).parent;
    while ((p != 0 && !AllowedInContext(element, Node(p).element)) || MayNotHaveChildren(Node(p).element))
        p = Node(p).parent;
    nodes_.back().parent = p;
    nodes_[static_cast<std::size_t>(p)].children.push_back(index);
}

// What a node takes from its parent: a hidden parent hides it, and the white-space mode.
void TMarkupReader::ResolveNode(std::int32_t index)
{
    TMarkupNode &node = nodes_[static_cast<std::size_t>(index)];
    const TMarkupNode &parent = Node(node.parent);
    if (parent.display == TDisplay::None)
        node.display = TDisplay::None;
    node.whiteSpace = parent.whiteSpace;
    node.depth = parent.depth + (node.tag.empty() ? 0 : 1);
    node.tables = TablesAround(node.parent, node.element) + (node.element == TElement::Table ? 1 : 0);
    node.adrift = Adrift(node.parent, node.element);
    deepestTables_ = std::max(deepestTables_, node.tables);
}

// Whether a node placed in parent goes wherever the importer's cursor was left: placed in a
// table, a section or a row where no row or cell goes, or inside such a node (until a cell,
// which the importer goes into itself).
bool TMarkupReader::Adrift(std::int32_t parent, TElement element) const
{
    const TMarkupNode &node = Node(parent);
    if (IsTablePart(node.element))
        return !PlacedByItsTable(element, node.element);
    return node.adrift && element != TElement::Td && element != TElement::Th;
}

// The tables around a node placed in parent. The importer's cursor is never deeper than the
// deepest table made so far, so a node it places where the cursor was left is counted there.
std::uint32_t TMarkupReader::TablesAround(std::int32_t parent, TElement element) const
{
    const TMarkupNode &node = Node(parent);
    return Adrift(parent, element) ? std::max(node.tables, deepestTables_) : node.tables;
}

void TMarkupReader::AppendText(std::int32_t index, std::string_view text)
{
    TMarkupNode &node = nodes_[static_cast<std::size_t>(index)];
    if (index == styleNode_)
        styleText_.append(text);
    if (text.empty())
        return;
    // Only the first units and the last character count.
    std::size_t at = 0;
    while (at < text.size() && node.textUnits < 3) {
        std::size_t length = 0;
        const char32_t c = DecodeAt(text, at, length);
        at += length;
        if (node.textUnits == 0)
            node.textStartsWithBlank = IsToolkitSpace(c);
        node.textUnits = static_cast<std::uint8_t>(std::min<int>(3, node.textUnits + (c > 0xFFFF ? 2 : 1)));
    }
    node.textEndsWithNewline = text.back() == '\n';
}

bool TMarkupReader::Next(TMarkupPiece &piece)
{
    if (pos_ >= text_.size())
        return false;
    piece = TMarkupPiece();
    const std::size_t begin = pos_;
    if (text_[pos_] == '<') {
        ++pos_;
        piece.kind = TMarkupPiece::TKind::Markup;
        ReadTag(piece);
    } else {
        piece.kind = TMarkupPiece::TKind::Text;
        const std::int32_t node = TextNode();
        while (pos_ < text_.size() && text_[pos_] != '<') {
            if (text_[pos_] == '&') {
                ++pos_;
                AppendText(node, ReadEntity());
            } else {
                std::size_t next = pos_;
                while (next < text_.size() && text_[next] != '<' && text_[next] != '&')
                    ++next;
                AppendText(node, std::string_view(text_).substr(pos_, next - pos_));
                pos_ = next;
            }
        }
    }
    const auto inPage = [&](std::size_t at) { return pageOffset_ + (std::max(at, header_) - header_); };
    piece.begin = inPage(begin);
    piece.end = inPage(std::min(pos_, text_.size()));
    return true;
}

void TMarkupReader::ReadDeclaration()
{
    ++pos_; // '!'
    if (HasPrefix('-') && HasPrefix('-', 1)) {
        pos_ += 2;
        const std::size_t end = text_.find("-->", pos_);
        pos_ = end != std::string::npos ? end + 3 : text_.size();
    } else {
        while (pos_ < text_.size() && text_[pos_++] != '>') {
        }
    }
    const std::uint8_t whiteSpace = nodes_.back().whiteSpace;
    if (whiteSpace != kPre && whiteSpace != kPreWrap && !textEditMode_)
        EatSpace();
}

void TMarkupReader::ReadTag(TMarkupPiece &piece)
{
    EatSpace();
    if (HasPrefix('!')) {
        ReadDeclaration();
        return;
    }
    if (HasPrefix('/')) {
        piece.endsStyleSheet = nodes_.back().element == TElement::Style && TextNode() == styleNode_;
        ReadEndTag();
        return;
    }

    std::int32_t p = TextNode();
    while (p != 0 && Node(p).tag.empty())
        p = Node(p).parent;
    NewNode(p);
    std::string tag = Lowered(ReadWord());
    const TKnownElement *known = FindElement(tag);
    {
        TMarkupNode &node = nodes_.back();
        node.tag = std::move(tag);
        if (known) {
            node.element = known->element;
            node.display = known->display;
        } else {
            node.element = TElement::Unknown;
        }
    }
    if (pos_ < text_.size() && IsToolkitSpace(Peek(pos_)))
        piece.attributes = ReadAttributes();
    ResolveParent();
    const std::int32_t index = TextNode();
    ResolveNode(index);
    TMarkupNode &node = nodes_.back();
    if (node.element == TElement::Pre)
        node.whiteSpace = kPre;
    else if (node.element == TElement::Br)
        node.whiteSpace = kPreWrap;
    else if (node.element == TElement::Nobr)
        node.whiteSpace = kNoWrap;
    if (node.element == TElement::Meta) {
        bool named = false;
        for (const auto &[key, value] : piece.attributes) {
            named = named || (key == "name" && value == "qrichtext");
            textEditMode_ = textEditMode_ || (key == "content" && value == "1" && named);
        }
    }
    if (node.element == TElement::Td || node.element == TElement::Th)
        for (const auto &[key, value] : piece.attributes) {
            long long number = 0;
            if (key == "colspan" && ReadInteger(value, number))
                node.columnSpan = static_cast<std::int32_t>(std::clamp(number, 1LL, 20480LL));
            else if (key == "rowspan" && ReadInteger(value, number))
                node.rowSpan = static_cast<std::int32_t>(std::max(number, 1LL));
        }
    if (node.element == TElement::Style) {
        styleNode_ = index;
        styleText_.clear();
    }
    piece.element = index;

    bool closed = false;
    while (pos_ < text_.size() && text_[pos_] != '>') {
        closed = closed || text_[pos_] == '/';
        ++pos_;
    }
    ++pos_;
    if (KeepsLeadingNewline(node.whiteSpace) && node.display == TDisplay::Block && pos_ + 1 < text_.size()
        && text_[pos_] == '\n')
        ++pos_;
    if (MayNotHaveChildren(node.element) || closed) {
        const std::int32_t parent = node.parent;
        ResolveNode(NewNode(parent));
    }
}

void TMarkupReader::ReadEndTag()
{
    ++pos_; // '/'
    const std::string tag = TrimmedOfSpace(Lowered(ReadWord()));
    while (pos_ < text_.size() && text_[pos_++] != '>') {
    }

    std::int32_t p = TextNode();
    if (p > 0 && Node(p - 1).tag == tag && MayNotHaveChildren(Node(p - 1).element))
        --p;
    while (p != 0 && Node(p).tag != tag)
        p = Node(p).parent;
    if (p == 0)
        return;
    if (KeepsLeadingNewline(Node(p).whiteSpace) && Node(p).display == TDisplay::Block) {
        TMarkupNode &last = nodes_.back();
        if (last.textEndsWithNewline) {
            last.textUnits = static_cast<std::uint8_t>(last.textUnits - 1);
            last.textEndsWithNewline = false;
        }
    }
    ResolveNode(NewNode(Node(p).parent));
}

std::size_t TableGridCells(const TMarkupReader &reader, std::size_t limit)
{
    struct TSpan {
        long long row = 0;
        long long rows = 0;
        long long columns = 0;
    };
    std::size_t cells = 0;
    std::vector<std::int32_t> rows;
    std::vector<TSpan> spanFor;
    for (std::int32_t index = 0; index <= reader.TextNode() && cells <= limit; ++index) {
        const TMarkupNode &table = reader.Node(index);
        if (table.element != TElement::Table)
            continue;
        rows.clear();
        for (const std::int32_t child : table.children) {
            const TElement element = reader.Node(child).element;
            if (element == TElement::Tr)
                rows.push_back(child);
            else if (element == TElement::Thead || element == TElement::Tbody || element == TElement::Tfoot)
                for (const std::int32_t row : reader.Node(child).children)
                    if (reader.Node(row).element == TElement::Tr)
                        rows.push_back(row);
        }
        spanFor.clear();
        std::size_t columns = 0;
        long long effectiveRow = 0;
        for (const std::int32_t row : rows) {
            std::size_t inRow = 0;
            for (const std::int32_t child : reader.Node(row).children) {
                const TMarkupNode &cell = reader.Node(child);
                if (cell.element != TElement::Td && cell.element != TElement::Th)
                    continue;
                while (inRow < spanFor.size() && spanFor[inRow].row + spanFor[inRow].rows > effectiveRow)
                    inRow += static_cast<std::size_t>(spanFor[inRow].columns);
                const std::size_t column = inRow;
                inRow += static_cast<std::size_t>(cell.columnSpan);
                // Past the limit the page is refused: no need to remember more columns.
                const std::size_t remembered = std::min(inRow, limit + 1);
                if (spanFor.size() < remembered)
                    spanFor.resize(remembered);
                for (std::size_t i = column; i < remembered; ++i)
                    spanFor[i] = {effectiveRow, cell.rowSpan, cell.columnSpan};
            }
            columns = std::max(columns, inRow);
            ++effectiveRow;
        }
        const std::size_t around = std::size_t{1} << std::min<std::size_t>(table.tables - 1, 30);
        cells += rows.size() * columns * around;
    }
    return cells;
}

} // namespace oathmark
