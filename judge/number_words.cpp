// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_words.h"

#include <optional>
#include <unordered_map>

namespace oathmark::judge {

namespace {

enum class TPart { Unit, Teen, Tens, Hundred, Thousand };

struct TNumberWord {
    int value;
    TPart part;
    bool ordinal;
};

const std::unordered_map<std::string_view, TNumberWord> &NumberWords()
{
    static const std::unordered_map<std::string_view, TNumberWord> words = {
        {"zero", {0, TPart::Unit, false}},          {"one", {1, TPart::Unit, false}},
        {"two", {2, TPart::Unit, false}},           {"three", {3, TPart::Unit, false}},
        {"four", {4, TPart::Unit, false}},          {"five", {5, TPart::Unit, false}},
        {"six", {6, TPart::Unit, false}},           {"seven", {7, TPart::Unit, false}},
        {"eight", {8, TPart::Unit, false}},         {"nine", {9, TPart::Unit, false}},
        {"ten", {10, TPart::Teen, false}},          {"eleven", {11, TPart::Teen, false}},
        {"twelve", {12, TPart::Teen, false}},       {"thirteen", {13, TPart::Teen, false}},
        {"fourteen", {14, TPart::Teen, false}},     {"fifteen", {15, TPart::Teen, false}},
        {"sixteen", {16, TPart::Teen, false}},      {"seventeen", {17, TPart::Teen, false}},
        {"eighteen", {18, TPart::Teen, false}},     {"nineteen", {19, TPart::Teen, false}},
        {"twenty", {20, TPart::Tens, false}},       {"thirty", {30, TPart::Tens, false}},
        {"forty", {40, TPart::Tens, false}},        {"fourty", {40, TPart::Tens, false}},
        {"fifty", {50, TPart::Tens, false}},        {"sixty", {60, TPart::Tens, false}},
        {"seventy", {70, TPart::Tens, false}},      {"eighty", {80, TPart::Tens, false}},
        {"ninety", {90, TPart::Tens, false}},       {"hundred", {100, TPart::Hundred, false}},
        {"thousand", {1000, TPart::Thousand, false}},
        {"first", {1, TPart::Unit, true}},          {"second", {2, TPart::Unit, true}},
        {"third", {3, TPart::Unit, true}},          {"fourth", {4, TPart::Unit, true}},
        {"fifth", {5, TPart::Unit, true}},          {"sixth", {6, TPart::Unit, true}},
        {"seventh", {7, TPart::Unit, true}},        {"eighth", {8, TPart::Unit, true}},
        {"ninth", {9, TPart::Unit, true}},          {"tenth", {10, TPart::Teen, true}},
        {"eleventh", {11, TPart::Teen, true}},      {"twelfth", {12, TPart::Teen, true}},
        {"thirteenth", {13, TPart::Teen, true}},    {"fourteenth", {14, TPart::Teen, true}},
        {"fifteenth", {15, TPart::Teen, true}},     {"sixteenth", {16, TPart::Teen, true}},
        {"seventeenth", {17, TPart::Teen, true}},   {"eighteenth", {18, TPart::Teen, true}},
        {"nineteenth", {19, TPart::Teen, true}},    {"twentieth", {20, TPart::Tens, true}},
        {"thirtieth", {30, TPart::Tens, true}},     {"fortieth", {40, TPart::Tens, true}},
        {"fiftieth", {50, TPart::Tens, true}},      {"sixtieth", {60, TPart::Tens, true}},
        {"seventieth", {70, TPart::Tens, true}},    {"eightieth", {80, TPart::Tens, true}},
        {"ninetieth", {90, TPart::Tens, true}},     {"hundredth", {100, TPart::Hundred, true}},
        {"thousandth", {1000, TPart::Thousand, true}},
    };
    return words;
}

std::optional<TNumberWord> Lookup(std::string_view word)
{
    const auto found = NumberWords().find(word);
    if (found == NumberWords().end())
        return std::nullopt;
    return found->second;
}

struct TPlainRead {
    long long value = 0;
    std::size_t words = 0;
    bool scaled = false;  // holds "hundred" or "thousand"
    bool ordinal = false; // ends in an ordinal word, so nothing may follow
    bool single = false;  // one unit or teen word alone ("four", "nineteen")
};

bool Follows(TPart part, std::optional<TPart> last, long long current)
{
    if (!last)
        return true;
    switch (part) {
    case TPart::Unit:
        return *last == TPart::Tens || *last == TPart::Hundred || *last == TPart::Thousand;
    case TPart::Teen:
    case TPart::Tens:
        return *last == TPart::Hundred || *last == TPart::Thousand;
    case TPart::Hundred:
        return (*last == TPart::Unit || *last == TPart::Teen || *last == TPart::Tens) && current < 100;
    case TPart::Thousand:
        return *last != TPart::Thousand;
    }
    return false;
}

// One number in the ordinary way of saying it; stops where a new number must begin.
TPlainRead ReadPlain(std::span<const std::string_view> words)
{
    TPlainRead read;
    long long total = 0;
    long long current = 0;
    std::optional<TPart> last;
    std::size_t i = 0;
    while (i < words.size()) {
        std::size_t at = i;
        // "four hundred and thirty-five": "and" belongs to the number only between a scale word
        // and the rest of the number.
        if (words[at] == "and" && last && (*last == TPart::Hundred || *last == TPart::Thousand))
            ++at;
        if (at >= words.size())
            break;
        const auto number = Lookup(words[at]);
        if (!number || !Follows(number->part, last, current) || (number->part == TPart::Thousand && total != 0))
            break;
        switch (number->part) {
        case TPart::Unit:
        case TPart::Teen:
        case TPart::Tens:
            current += number->value;
            break;
        case TPart::Hundred:
            current = (current == 0 ? 1 : current) * 100;
            break;
        case TPart::Thousand:
            total = (current == 0 ? 1 : current) * 1000;
            current = 0;
            break;
        }
        read.scaled = read.scaled || number->part == TPart::Hundred || number->part == TPart::Thousand;
        read.single = !last && number->part == TPart::Unit;
        if (last)
            read.single = false;
        last = number->part;
        i = at + 1;
        if (number->ordinal) {
            read.ordinal = true;
            break;
        }
    }
    read.words = i;
    read.value = total + current;
    return read;
}

} // namespace

TNumberRead ReadNumberWords(std::span<const std::string_view> words)
{
    const TPlainRead first = ReadPlain(words);
    if (first.words == 0)
        return {};
    TNumberRead read{first.value, first.words, false, first.ordinal};
    // Years and hundreds said in pairs: "nineteen twenty", "seventeen seventy-six",
    // "nineteen oh five", "four thirty-five".
    const auto rest = words.subspan(first.words);
    if (!first.scaled && !first.ordinal && first.value >= 1 && first.value <= 99 && !rest.empty()) {
        const bool firstIsPair = first.value >= 10 || first.single;
        if (rest[0] == "oh" && first.value >= 10 && rest.size() >= 2) {
            const TPlainRead unit = ReadPlain(rest.subspan(1));
            if (unit.words == 1 && unit.value >= 1 && unit.value <= 9)
                return {first.value * 100 + unit.value, first.words + 2, false, false};
        }
        const TPlainRead second = ReadPlain(rest);
        if (firstIsPair && second.words > 0 && !second.scaled && second.value >= 10 && second.value <= 99)
            return {first.value * 100 + second.value, first.words + second.words, false, false};
    }
    read.wordOne = first.value == 1 && first.words == 1 && (words[0] == "one" || words[0] == "first");
    return read;
}

bool IsNumberWord(std::string_view word)
{
    return NumberWords().contains(word);
}

} // namespace oathmark::judge
