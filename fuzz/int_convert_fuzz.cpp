// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for StrToInt / IntToStr.
//
// Every input is taken as the text to convert, bytes as they are (NUL and bytes >= 0x80
// included). The result is compared with a reference reading of the conversion rules built
// on std::from_chars:
//   - leading blanks are skipped, then one optional "+" or "-";
//   - "$", "x", "X", "0x" or "0X" start 1..8 hexadecimal digits read as a 32-bit pattern
//     (negated modulo 2^32 after "-");
//   - otherwise the rest is one or more decimal digits whose signed value fits 32 bits;
//   - anything else is rejected.
// Properties checked on every input:
//   - accepted texts are exactly those the reference accepts, with the same value;
//   - IntToStr of any accepted value is plain canonical decimal and converts back to it
//     (in particular every accepted plain decimal text re-converts to the same value);
//   - hexadecimal texts with more than eight digits are never accepted;
//   - every rejection is an EConvertError (exactly that type, nothing else escapes) whose
//     message is "'" + text + "' is not a valid integer value".
// A violation prints what went wrong and aborts, so libFuzzer records the input.

#include "errors.h"
#include "int_convert.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

using oathmark::EConvertError;

[[noreturn]] void Fail(const char *what, std::string_view text)
{
    std::fprintf(stderr, "int_convert_fuzz: %s; text (%zu bytes): \"", what, text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

enum class Kind { Rejected, Decimal, Hexadecimal };

struct Reading {
    Kind kind = Kind::Rejected;
    std::int32_t value = 0;
    std::size_t hexDigits = 0; // digits after a hexadecimal prefix, whether accepted or not
};

Reading Reference(std::string_view text)
{
    Reading r;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);
    const char *end = rest.data() + rest.size();

    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        prefix = 2;

    if (prefix > 0) {
        const std::string_view digits = rest.substr(prefix);
        r.hexDigits = digits.size();
        if (digits.empty() || digits.size() > 8)
            return r;
        std::uint32_t pattern = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), end, pattern, 16);
        if (ec != std::errc() || ptr != end)
            return r;
        r.kind = Kind::Hexadecimal;
        r.value = static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
        return r;
    }

    // from_chars would take a second minus sign itself; only digits may follow here.
    if (rest.empty() || rest[0] < '0' || rest[0] > '9')
        return r;
    std::int64_t magnitude = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), end, magnitude, 10);
    if (ec != std::errc() || ptr != end) // out of 64-bit range is out of 32-bit range too
        return r;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return r;
    r.kind = Kind::Decimal;
    r.value = static_cast<std::int32_t>(value);
    return r;
}

// "-"? then digits without leading zeros, "0" alone for zero, no "-0".
bool IsCanonicalDecimal(std::string_view s)
{
    std::size_t i = s.starts_with('-') ? 1 : 0;
    const std::string_view digits = s.substr(i);
    if (digits.empty() || digits.size() > 10)
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    if (digits.size() > 1 && digits[0] == '0')
        return false;
    return !(i == 1 && digits == "0");
}

void CheckAccepted(std::string_view text, std::int32_t value, const Reading &expected)
{
    if (expected.kind == Kind::Rejected) {
        if (expected.hexDigits > 8)
            Fail("accepted a hexadecimal text with more than eight digits", text);
        Fail("accepted a text the conversion rules reject", text);
    }
    if (value != expected.value)
        Fail("accepted with a value other than the rules give", text);

    const std::string back = oathmark::IntToStr(value);
    if (!IsCanonicalDecimal(back))
        Fail("IntToStr of the value is not plain canonical decimal", text);
    std::int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(back.data(), back.data() + back.size(), parsed, 10);
    if (ec != std::errc() || ptr != back.data() + back.size() || parsed != value)
        Fail("IntToStr of the value does not spell the value", text);

    std::int32_t again = 0;
    try {
        again = oathmark::StrToInt(back);
    } catch (...) {
        Fail("IntToStr of an accepted value does not convert back", text);
    }
    if (again != value)
        Fail("IntToStr of an accepted value converts back to another value", text);
}

void CheckRejected(std::string_view text, const EConvertError &error, const Reading &expected)
{
    if (typeid(error) != typeid(EConvertError))
        Fail("rejection raised a type derived from EConvertError", text);
    if (expected.kind != Kind::Rejected)
        Fail("rejected a text the conversion rules accept", text);
    // what() is a C string: a NUL inside the text ends the message there.
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    if (std::strcmp(error.what(), message.c_str()) != 0)
        Fail("rejection message differs from \"'<text>' is not a valid integer value\"", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const Reading expected = Reference(text);

    std::int32_t value = 0;
    try {
        value = oathmark::StrToInt(text);
    } catch (const EConvertError &error) {
        CheckRejected(text, error, expected);
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "unexpected exception: %s (%s)\n", typeid(error).name(), error.what());
        Fail("rejection raised something other than EConvertError", text);
    } catch (...) {
        Fail("rejection raised a non-standard exception", text);
    }
    CheckAccepted(text, value, expected);
    return 0;
}
