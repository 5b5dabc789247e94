// SPDX-License-Identifier: GPL-3.0-or-later
#include "written_words.h"

#include "word_likeness.h"

namespace oathmark::english {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordByte(char c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '\'' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsSymbol(char c) { return c == '&' || c == '$' || c == '+' || c == '%' || c == '@'; }

// Curly and other look-alike apostrophes become the straight one, byte for byte in place of
// their UTF-8 form, so that what is kept stays a slice of the sentence's own bytes.
std::string StraightApostrophes(std::string_view text, std::vector<std::size_t> &origin)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        std::size_t width = 0;
        for (std::string_view look : {"\xE2\x80\x99", "\xE2\x80\x98", "\xCA\xBC", "\xC2\xB4"})
            if (rest.substr(0, look.size()) == look)
                width = look.size();
        if (width == 0 && text[at] == '`')
            width = 1;
        // Quotation marks are no part of a word.
        std::size_t quote = 0;
        for (std::string_view look : {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xC2\xAB", "\xC2\xBB"})
            if (rest.substr(0, look.size()) == look)
                quote = look.size();
        origin.push_back(at);
        if (quote > 0) {
            out += ' ';
            at += quote;
        } else if (width > 0) {
            out += '\'';
            at += width;
        } else {
            out += text[at];
            ++at;
        }
    }
    origin.push_back(text.size());
    return out;
}

std::string KeyOf(std::string_view text)
{
    std::string key;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            key += char(c - 'A' + 'a');
        else if (IsAsciiLetter(c) || IsDigit(c) || static_cast<unsigned char>(c) >= 0x80)
            key += c;
    }
    return key;
}

// "D.C.", "D.C", "U.S.": single letters each followed by a period, the last one maybe not.
bool AreInitials(std::string_view text)
{
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsAsciiLetter(text[at]))
            return false;
        ++letters;
        if (at + 1 < text.size() && text[at + 1] != '.')
            return false;
        ++at;
    }
    return letters >= 2;
}

// "1st", "2nd", "50th": an ordinal in digits.
std::optional<long> DigitOrdinal(std::string_view key)
{
    std::size_t digits = 0;
    while (digits < key.size() && IsDigit(key[digits]))
        ++digits;
    if (digits == 0 || digits > 6 || key.size() != digits + 2)
        return std::nullopt;
    const std::string_view ending = key.substr(digits);
    if (ending != "st" && ending != "nd" && ending != "rd" && ending != "th")
        return std::nullopt;
    return std::stol(std::string(key.substr(0, digits)));
}

void ReadNumber(TWord &word)
{
    if (word.key.empty())
        return;
    bool allDigits = word.key.size() <= 9;
    for (char c : word.key)
        allDigits = allDigits && IsDigit(c);
    if (allDigits) {
        word.number = std::stol(word.key);
        return;
    }
    if (auto ordinal = DigitOrdinal(word.key)) {
        word.number = *ordinal;
        word.ordinal = true;
    }
}

// Joins runs of number words ("one hundred", "fifty five") into one word each.
std::vector<TWord> JoinNumberWords(std::vector<TWord> words)
{
    std::vector<TWord> joined;
    for (std::size_t at = 0; at < words.size();) {
        auto first = NumberWord(words[at].key);
        if (!first || words[at].number) {
            joined.push_back(std::move(words[at]));
            ++at;
            continue;
        }
        TWord number = words[at];
        long total = 0, current = 0;
        long lastValue = -1;
        std::size_t end = at;
        bool ordinal = false;
        while (end < words.size() && !ordinal) {
            auto part = NumberWord(words[end].key);
            if (!part)
                break;
            if (part->scale) {
                if (part->value == 1000) {
                    total += (current == 0 ? 1 : current) * 1000;
                    current = 0;
                } else {
                    current = (current == 0 ? 1 : current) * 100;
                }
            } else {
                // "one one" or "fifty twenty" are two numbers, not one.
                const bool follows = lastValue < 0 || lastValue == 100 || lastValue == 1000 ||
                                     (lastValue >= 20 && lastValue % 10 == 0 && part->value < 10);
                if (!follows)
                    break;
                current += part->value;
            }
            lastValue = part->value;
            ordinal = part->ordinal;
            ++end;
        }
        number.end = words[end - 1].end;
        number.endsWithPeriod = words[end - 1].endsWithPeriod;
        for (std::size_t k = at + 1; k < end; ++k) {
            number.text += ' ' + words[k].text;
            number.key += words[k].key;
        }
        number.number = total + current;
        number.ordinal = ordinal;
        joined.push_back(std::move(number));
        at = end;
    }
    return joined;
}

} // namespace

std::vector<TWord> SplitWords(std::string_view sentence)
{
    if (sentence.size() > kJudgedBytes)
        sentence = sentence.substr(0, kJudgedBytes);
    std::vector<std::size_t> origin;
    const std::string text = StraightApostrophes(sentence, origin);

    std::vector<TWord> words;
    std::size_t at = 0;
    while (at < text.size() && words.size() < kJudgedWords) {
        if (IsSymbol(text[at])) {
            TWord sign;
            sign.text = std::string(1, text[at]);
            sign.key = sign.text;
            sign.symbol = true;
            sign.begin = origin[at];
            sign.end = origin[at + 1];
            words.push_back(sign);
            ++at;
            continue;
        }
        if (!IsWordByte(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsWordByte(text[end]))
            ++end;
        std::string_view chunk(text.data() + at, end - at);
        std::size_t chunkAt = at;
        at = end;
        // Pieces of the chunk between periods, except that initials stay whole.
        while (!chunk.empty()) {
            std::string_view piece = chunk;
            bool period = false;
            if (!AreInitials(chunk)) {
                const std::size_t dot = chunk.find('.');
                piece = chunk.substr(0, dot);
                period = dot != std::string_view::npos;
            }
            const std::size_t used = piece.size() + (period ? 1 : 0);
            TWord word;
            word.text = std::string(piece);
            word.key = KeyOf(piece);
            word.begin = origin[chunkAt];
            word.end = origin[chunkAt + piece.size()];
            word.endsWithPeriod = period || (!piece.empty() && piece.back() == '.');
            word.initials = AreInitials(piece);
            if (!word.key.empty() && words.size() < kJudgedWords) {
                ReadNumber(word);
                words.push_back(word);
            }
            chunk.remove_prefix(used);
            chunkAt += used;
        }
    }
    // "$1" is said "one dollar": the sign goes after its number, where the word would be.
    for (std::size_t k = 0; k + 1 < words.size(); ++k)
        if (words[k].symbol && words[k].key == "$" && words[k + 1].number)
            std::swap(words[k], words[k + 1]), ++k;
    return JoinNumberWords(std::move(words));
}

} // namespace oathmark::english
