// SPDX-License-Identifier: GPL-3.0-or-later
#include "int_convert.h"

#include "errors.h"

#include <optional>

namespace oathmark {

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

namespace {

// Unsigned magnitude of the text after its sign, or nullopt when it is not a number.
// The limit is the largest magnitude allowed for decimal digits.
std::optional<std::uint32_t> ReadMagnitude(std::string_view rest, std::uint32_t decimalLimit)
{
    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;

    if (prefix > 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        std::uint32_t value = 0;
        for (char c : digits) {
            const auto d = HexDigit(c);
            if (!d)
                return std::nullopt;
            value = value << 4 | static_cast<std::uint32_t>(*d);
        }
        return value;
    }

    if (rest.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > decimalLimit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = ReadMagnitude(rest, limit);
    if (!magnitude)
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");

    // Two's-complement wrap: "$FFFFFFFF" is -1 and "-2147483648" stays in range.
    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits);
}

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace oathmark
