// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_variants.h"

#include "word_forms.h"

#include <algorithm>
#include <array>
#include <utility>

namespace oathmark::judge {

namespace {

struct TSegment {
    std::string text;
    bool parenthesised = false;
};

std::vector<TSegment> SplitParentheses(std::string_view official)
{
    std::vector<TSegment> segments;
    std::size_t i = 0;
    while (i < official.size()) {
        const std::size_t open = official.find('(', i);
        const std::size_t close = open == std::string_view::npos ? open : official.find(')', open);
        if (close == std::string_view::npos) {
            segments.push_back({std::string(official.substr(i)), false});
            break;
        }
        if (open > i)
            segments.push_back({std::string(official.substr(i, open - i)), false});
        segments.push_back({std::string(official.substr(open + 1, close - open - 1)), true});
        i = close + 1;
    }
    return segments;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Blanks made single, none at the ends, none before punctuation.
std::string Tidy(std::string_view text)
{
    std::string tidy;
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' '))
            continue;
        if ((c == ',' || c == '.') && !tidy.empty() && tidy.back() == ' ')
            tidy.pop_back();
        tidy += c;
    }
    return Trim(tidy);
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (end > i)
            words.emplace_back(text.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

// A small word opening a parenthesised part marks words that may be left out, not an
// alternative: "(of the United States)", "(if needed)", "(under conditions set by Congress)".
bool IsSmallWord(std::string_view word)
{
    static constexpr std::array kMore = {"under", "over", "between", "during", "after", "before",
                                         "until", "without", "against", "through", "near"};
    const std::string lower = Lower(word);
    return IsStopWord(lower) || std::find(kMore.begin(), kMore.end(), lower) != kMore.end();
}

struct TParenthesised {
    std::string said;                    // the part as it stands
    std::vector<std::string> oneWord;    // alternatives for the word before it
    std::vector<std::string> phrases;    // alternatives for all before it
};

TParenthesised ReadParenthesised(std::string_view content)
{
    TParenthesised part{Trim(content), {}, {}};
    std::string rest = part.said;
    bool alternative = false;
    if (Lower(rest).starts_with("or ")) {
        rest = Trim(std::string_view(rest).substr(3));
        alternative = true;
    }
    const std::vector<std::string> words = Words(rest);
    if (words.empty() || (!alternative && IsSmallWord(words.front())))
        return part;
    // A comma list without "and" offers alternatives; with "and" it names a group, said or not.
    std::vector<std::string> choices;
    if (rest.find(',') != std::string::npos) {
        if (rest.find(" and ") != std::string::npos)
            return part;
        std::size_t i = 0;
        while (i <= rest.size()) {
            const std::size_t comma = std::min(rest.find(',', i), rest.size());
            if (const std::string choice = Trim(std::string_view(rest).substr(i, comma - i)); !choice.empty())
                choices.push_back(choice);
            i = comma + 1;
        }
    } else {
        choices.push_back(rest);
    }
    for (std::string &choice : choices) {
        if (choice.find(' ') == std::string::npos)
            part.oneWord.push_back(std::move(choice));
        else
            part.phrases.push_back(std::move(choice));
    }
    return part;
}

// Replaces the last word of `before` by `word`; false when there is no word, or only a small one.
bool ReplaceLastWord(std::string &before, std::string_view word)
{
    const std::string trimmed = Trim(before);
    const std::size_t space = trimmed.find_last_of(' ');
    const std::string last = space == std::string::npos ? trimmed : trimmed.substr(space + 1);
    if (last.empty() || IsSmallWord(last) || last.back() == ',' || last.back() == '.')
        return false;
    before = (space == std::string::npos ? std::string() : trimmed.substr(0, space + 1)) + std::string(word);
    return true;
}

void Expand(const std::vector<TSegment> &segments, std::size_t at, const std::string &sofar,
            std::vector<std::string> &out)
{
    if (out.size() >= kMostVariants)
        return;
    if (at == segments.size()) {
        out.push_back(Tidy(sofar));
        return;
    }
    const TSegment &segment = segments[at];
    if (!segment.parenthesised) {
        Expand(segments, at + 1, sofar + segment.text, out);
        return;
    }
    const TParenthesised part = ReadParenthesised(segment.text);
    Expand(segments, at + 1, sofar + " " + part.said + " ", out);
    Expand(segments, at + 1, sofar + " ", out);
    for (const std::string &word : part.oneWord) {
        std::string replaced = sofar;
        if (ReplaceLastWord(replaced, word))
            Expand(segments, at + 1, replaced + " ", out);
    }
    if (!Trim(sofar).empty()) {
        for (const std::string &phrase : part.phrases)
            Expand(segments, at + 1, phrase + " ", out);
    }
}

// "John G. Roberts, Jr." -> "Roberts".
std::string Surname(std::string_view name)
{
    std::vector<std::string> words = Words(name);
    while (!words.empty()) {
        std::string last = words.back();
        std::erase_if(last, [](char c) { return c == '.' || c == ','; });
        const std::string lower = Lower(last);
        if (!last.empty() && lower != "jr" && lower != "sr" && lower != "ii" && lower != "iii" && lower != "iv")
            return words.size() >= 2 ? last : std::string();
        words.pop_back();
    }
    return {};
}

// Other names an officer knows for a few things the answers name, and the short forms of a few
// answers that are answers on their own ("veto", "agencies", "it is the law", "D.C.").
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kOtherNames = {{
    {"independence day", "Fourth of July"},
    {"world trade center", "Twin Towers"},
    {"vetoes bills", "Veto"},
    {"federal departments and agencies", "Agencies"},
    {"federal departments and agencies", "Departments"},
    {"required by law", "It is the law"},
    {"washington, d.c.", "D.C."},
    {"washington, d.c.", "District of Columbia"},
    {"soviet union", "Soviets"},
    {"signs bills into law", "Signs bills"},
    {"people who have served", "veterans"},
    {"british soldiers stayed in americans’ houses", "Quartering soldiers"},
}};

void Add(std::vector<TAnswerVariant> &variants, TAnswerVariant variant)
{
    if (variant.text.empty() || variants.size() >= kMostVariants)
        return;
    for (const TAnswerVariant &known : variants) {
        if (known.text == variant.text)
            return;
    }
    variants.push_back(std::move(variant));
}

} // namespace

std::vector<TAnswerVariant> AnswerVariants(std::string_view official, bool person)
{
    std::vector<std::string> expanded;
    Expand(SplitParentheses(official), 0, "", expanded);

    std::vector<TAnswerVariant> variants;
    for (const std::string &text : expanded)
        Add(variants, {text, false, false, false});
    const std::size_t said = variants.size();
    for (std::size_t i = 0; i < said; ++i) {
        const std::string text = variants[i].text;
        if (const std::size_t comma = text.find(", "); comma != std::string::npos)
            Add(variants, {text.substr(0, comma), true, false, false});
        const std::string lower = Lower(text);
        for (const auto &[name, other] : kOtherNames) {
            if (const std::size_t found = lower.find(name); found != std::string::npos)
                Add(variants, {text.substr(0, found) + std::string(other) + text.substr(found + name.size()), false,
                               false, true});
        }
    }
    if (person) {
        // The wording with every parenthesised part left out: "(Thomas) Jefferson" -> "Jefferson".
        std::string bare;
        for (const TSegment &segment : SplitParentheses(official)) {
            if (!segment.parenthesised)
                bare += segment.text;
        }
        Add(variants, {Surname(Tidy(bare)), false, true, false});
    }
    return variants;
}

} // namespace oathmark::judge
