// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_target.h"

#include "int_convert.h"

#include <vector>

namespace oathmark {
namespace {

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const auto high = escape ? HexDigit(text[i + 1]) : std::nullopt;
        const auto low = escape ? HexDigit(text[i + 2]) : std::nullopt;
        if (high && low) {
            decoded += static_cast<char>(*high * 16 + *low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Every byte but letters, digits and those in kept as %XX.
std::string PercentEncoded(std::string_view text, std::string_view kept)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~' || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string Lower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string WithoutControls(std::string_view text)
{
    std::string kept;
    for (const char c : text)
        if (!IsControl(c))
            kept += c;
    return kept;
}

// One line: every line break and control character a blank.
std::string SubjectText(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        line += IsControl(text[i]) ? ' ' : text[i];
    }
    return line;
}

// Line breaks as CR LF, the body's own; other control characters but tabs dropped.
std::string BodyText(std::string_view text)
{
    std::string body;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            body += "\r\n";
        } else if (c == '\t' || !IsControl(c)) {
            body += c;
        }
    }
    return body;
}

} // namespace

std::string_view TrimmedLinkTarget(std::string_view target)
{
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!target.empty() && isTrimmed(target.front()))
        target.remove_prefix(1);
    while (!target.empty() && isTrimmed(target.back()))
        target.remove_suffix(1);
    return target;
}

std::string MailtoForMailProgram(std::string_view link)
{
    if (Lower(std::string(link.substr(0, 7))) != "mailto:")
        return {};
    std::string_view rest = link.substr(7);
    rest = rest.substr(0, rest.find('#'));
    const std::size_t question = rest.find('?');
    const std::string address = WithoutControls(PercentDecoded(rest.substr(0, question)));
    std::string result = "mailto:" + PercentEncoded(address, "@,+!*'");

    bool hasSubject = false;
    bool hasBody = false;
    std::string subject;
    std::string body;
    std::string_view query = question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);
    while (!query.empty()) {
        const std::string_view field = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), field.size() + 1));
        const std::size_t equals = field.find('=');
        const std::string name = Lower(PercentDecoded(field.substr(0, equals)));
        const std::string value =
            equals == std::string_view::npos ? std::string() : PercentDecoded(field.substr(equals + 1));
        if (name == "subject" && !hasSubject) {
            hasSubject = true;
            subject = SubjectText(value);
        } else if (name == "body" && !hasBody) {
            hasBody = true;
            body = BodyText(value);
        }
    }
    std::vector<std::string> fields;
    if (hasSubject)
        fields.push_back("subject=" + PercentEncoded(subject, ""));
    if (hasBody)
        fields.push_back("body=" + PercentEncoded(body, ""));
    for (std::size_t i = 0; i < fields.size(); ++i)
        result += (i == 0 ? "?" : "&") + fields[i];
    return result;
}

} // namespace oathmark
