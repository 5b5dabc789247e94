// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing_judge.h"

#include "word_likeness.h"
#include "written_words.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace oathmark::english {

namespace {

// What lining one dictated word (or a few) up with one written word (or two) costs, and what
// difference it shows. The cheapest lining-up of the two sentences is taken as what the learner
// meant to write; the costs only rank the explanations, a fatal one always costing more than a
// forgiven one.
struct TMatch {
    std::optional<TDifferenceKind> kind; // none: the same word
    bool forgiven = true;
    double cost = 0;
};

constexpr double kLeftOutCost = 3.0;
constexpr double kAddedCost = 3.0;
constexpr double kShortWordCost = 0.5;
constexpr double kNoMatch = std::numeric_limits<double>::infinity();

TMatch Forgiven(TDifferenceKind kind, double cost) { return {kind, true, cost}; }
TMatch Fatal(TDifferenceKind kind, double cost) { return {kind, false, cost}; }

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

bool IsSubsequence(std::string_view part, std::string_view whole)
{
    std::size_t at = 0;
    for (char c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

constexpr std::size_t kNoSpelling = std::numeric_limits<std::size_t>::max();

// "50", "1st": a number in digits, with an ordinal's ending.
bool IsDigits(std::string_view key) { return !key.empty() && key[0] >= '0' && key[0] <= '9'; }

// What a word spells, a number in digits as its words do: "one handred" is a slip for "100".
std::string SpeltKey(const TWord &word)
{
    if (word.number && IsDigits(word.key))
        if (std::string spelt = NumberInWords(*word.number, word.ordinal); !spelt.empty())
            return spelt;
    return word.key;
}

bool AllCapitals(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || c == '.';
    });
}

// "Wash.", "Wash", "Sept.", "Calif.", "CA", "Feb", "Jun": a dictated word cut short.
bool LooksShortened(const TWord &dictated, const TWord &written)
{
    const std::string &whole = dictated.key;
    const std::string &part = written.key;
    if (part.empty() || part.size() >= whole.size())
        return false;
    static constexpr std::array<std::string_view, 12> kMonths{
        "january", "february", "march", "april", "may", "june", "july", "august", "september",
        "october", "november", "december"};
    if (std::find(kMonths.begin(), kMonths.end(), whole) != kMonths.end() && part.size() >= 3 &&
        part.size() <= 4 &&
        whole.starts_with(part.substr(0, 3)) && IsSubsequence(part, whole))
        return true;
    if (whole == "president" && part == "prez")
        return true;
    const bool prefix = whole.starts_with(part);
    const bool letters = part[0] == whole[0] && IsSubsequence(part, whole);
    if (letters && written.endsWithPeriod && part.size() + 2 <= whole.size())
        return true;
    // "Prsdnt", "Gvrnmnt": the vowels left out, a shortening; "Indepence" is a slip.
    const bool noVowels = part.find_first_of("aeiouy", 1) == std::string::npos;
    if (letters && noVowels && part.size() + 3 <= whole.size())
        return true;
    if (prefix && part.size() * 10 <= whole.size() * 6)
        return true;
    return letters && part.size() >= 2 && part.size() * 2 <= whole.size() && AllCapitals(written.text);
}

// Capital and punctuation slips in a word spelt right. A capital at the start of the written
// sentence is no slip.
TMatch SameKeyMatch(const TWord &dictated, const TWord &written, bool writtenFirst, bool dictatedFirst)
{
    if (Lower(dictated.text) != Lower(written.text))
        return Forgiven(TDifferenceKind::Punctuation, 0.05);
    if (dictated.text == written.text)
        return {};
    if (writtenFirst && !dictatedFirst && written.text.substr(1) == dictated.text.substr(1) &&
        Lower(written.text.substr(0, 1)) == dictated.text.substr(0, 1))
        return {};
    return Forgiven(TDifferenceKind::Capital, 0.05);
}

TMatch CompareWords(const TWord &dictated, const TWord &written, bool writtenFirst, bool dictatedFirst)
{
    if (written.symbol) {
        const bool standsFor = ((written.key == "&" || written.key == "+") && dictated.key == "and") ||
                               (written.key == "$" && dictated.key.starts_with("dollar")) ||
                               (written.key == "%" && dictated.key == "percent") ||
                               (written.key == "@" && dictated.key == "at");
        return standsFor ? Fatal(TDifferenceKind::Shortened, 1.0) : Fatal(TDifferenceKind::Different, 2.5);
    }
    if (dictated.number && written.number) {
        if (*dictated.number != *written.number || dictated.ordinal != written.ordinal)
            return Fatal(TDifferenceKind::Different, 2.5);
        if (dictated.key != written.key)
            return Forgiven(TDifferenceKind::NumberForm, 0.1);
        return SameKeyMatch(dictated, written, writtenFirst, dictatedFirst);
    }
    // "fivety" for "50": the number in words, misspelt.
    if (dictated.number && !written.number && IsDigits(dictated.key)) {
        const std::string spelt = NumberInWords(*dictated.number, dictated.ordinal);
        const std::size_t distance = spelt.empty() ? kNoSpelling : SpellingDistance(spelt, written.key);
        if (distance <= SpellingTolerance(spelt.size()) && !IsEverydayWord(written.key)) {
            if (NearerAnotherNumber(written.key, *dictated.number, dictated.ordinal, distance))
                return Fatal(TDifferenceKind::Unrecognised, 2.0);
            return Forgiven(TDifferenceKind::Spelling, 0.15 + 0.1 * double(distance));
        }
    }
    // "a right" for "one right": the article says the number.
    if (dictated.number == 1 && !dictated.ordinal && (written.key == "a" || written.key == "an"))
        return Forgiven(TDifferenceKind::NumberForm, 0.3);
    if (dictated.key == written.key)
        return SameKeyMatch(dictated, written, writtenFirst, dictatedFirst);
    if (SameWordForms(dictated.key, written.key))
        return Forgiven(TDifferenceKind::WordForm, 0.3);
    const auto dictatedShort = ShortWordKind(dictated.key);
    const auto writtenShort = ShortWordKind(written.key);
    if (dictatedShort && dictatedShort == writtenShort && *dictatedShort != TShortWord::Joining)
        return Forgiven(TDifferenceKind::ShortWordChanged, 0.4);
    if (LooksShortened(dictated, written))
        return Fatal(TDifferenceKind::Shortened, 1.0);
    const std::size_t distance = SpellingDistance(dictated.key, written.key);
    const std::size_t tolerance = SpellingTolerance(dictated.key.size());
    if (distance <= tolerance) {
        if (IsEverydayWord(written.key) || written.number)
            return Fatal(TDifferenceKind::OtherWord, 1.5);
        if (dictated.number && NearerAnotherNumber(written.key, *dictated.number, dictated.ordinal, distance))
            return Fatal(TDifferenceKind::Unrecognised, 2.0);
        return Forgiven(TDifferenceKind::Spelling, 0.15 + 0.1 * double(distance));
    }
    // Spelt by ear: "pipol" for "people", "Joon" for "June", "Meksiko" for "Mexico".
    if (dictated.key.size() >= 3 && !written.number && !IsEverydayWord(written.key) &&
        SoundKey(written.key) == SoundKey(dictated.key))
        return Forgiven(TDifferenceKind::Spelling, 0.15 + 0.1 * double(std::min<std::size_t>(distance, 4)));
    if (distance <= tolerance + 2 && !IsEverydayWord(written.key))
        return Fatal(TDifferenceKind::Unrecognised, 2.0);
    return Fatal(TDifferenceKind::Different, 2.5);
}

// A word written as several or several written as one: "Whitehouse", "Thanks giving", "D. C.".
// writtenKey is what the learner wrote, as one word: a slip that makes an everyday word of it has
// made another word.
TMatch CompareJoined(const std::string &joinedKey, const std::string &otherKey, const std::string &writtenKey,
                     TDifferenceKind kind)
{
    if (joinedKey == otherKey)
        return Forgiven(kind, 0.1);
    const std::size_t distance = SpellingDistance(joinedKey, otherKey);
    // One slip fewer than a word of that length may hold, but at least one.
    const std::size_t wordTolerance = SpellingTolerance(joinedKey.size());
    const std::size_t tolerance = wordTolerance > 1 ? wordTolerance - 1 : 1;
    if (distance <= tolerance && !IsEverydayWord(writtenKey))
        return Forgiven(TDifferenceKind::Spelling, 0.4 + 0.2 * double(distance));
    return {std::nullopt, true, kNoMatch};
}

TMatch InsertedWord(const std::vector<TWord> &written, std::size_t j)
{
    const TWord &word = written[j];
    if (j > 0 && written[j - 1].key == word.key)
        return Forgiven(TDifferenceKind::Repeated, 0.3);
    if (!word.symbol && ShortWordKind(word.key))
        return Forgiven(TDifferenceKind::ShortWordAdded, kShortWordCost);
    if (word.key.size() == 1 && word.key[0] >= 'a' && word.key[0] <= 'z' && word.key != "a" &&
        word.key != "i")
        return Forgiven(TDifferenceKind::StrayLetter, kShortWordCost);
    return Fatal(TDifferenceKind::Added, kAddedCost);
}

TMatch LeftOutWord(const TWord &word)
{
    if (!word.number && ShortWordKind(word.key))
        return Forgiven(TDifferenceKind::ShortWordLeftOut, kShortWordCost);
    return Fatal(TDifferenceKind::LeftOut, kLeftOutCost);
}

// One step of the lining-up: `dictatedWords` dictated words against `writtenWords` written ones.
struct TStep {
    double cost = kNoMatch;
    std::size_t dictatedWords = 0;
    std::size_t writtenWords = 0;
    TMatch match;
};

std::string Joined(const std::vector<TWord> &words, std::size_t from, std::size_t to, bool keys)
{
    std::string out;
    for (std::size_t k = from; k < to; ++k) {
        if (!keys && k > from)
            out += ' ';
        out += keys ? words[k].key : words[k].text;
    }
    return out;
}

} // namespace

TWritingVerdict JudgeWriting(std::string_view dictatedText, std::string_view writtenText)
{
    const std::vector<TWord> dictated = SplitWords(dictatedText);
    const std::vector<TWord> written = SplitWords(writtenText);
    const std::size_t n = dictated.size(), m = written.size();

    std::vector<TStep> best((n + 1) * (m + 1));
    auto at = [&](std::size_t i, std::size_t j) -> TStep & { return best[i * (m + 1) + j]; };
    at(0, 0).cost = 0;
    auto offer = [&](std::size_t i, std::size_t j, std::size_t di, std::size_t wj, const TMatch &match) {
        if (match.cost == kNoMatch || at(i - di, j - wj).cost == kNoMatch)
            return;
        const double cost = at(i - di, j - wj).cost + match.cost;
        if (cost < at(i, j).cost)
            at(i, j) = {cost, di, wj, match};
    };
    for (std::size_t i = 0; i <= n; ++i)
        for (std::size_t j = 0; j <= m; ++j) {
            if (i > 0)
                offer(i, j, 1, 0, LeftOutWord(dictated[i - 1]));
            if (j > 0)
                offer(i, j, 0, 1, InsertedWord(written, j - 1));
            if (i == 0 || j == 0)
                continue;
            const TWord &w = written[j - 1];
            offer(i, j, 1, 1, CompareWords(dictated[i - 1], w, j == 1, i == 1));
            for (std::size_t k = 2; k <= 3 && k <= i; ++k) {
                bool words = true;
                // Numbers in digits join nothing; in words they may ("firstPresident").
                for (std::size_t d = i - k; d < i; ++d)
                    words = words && !dictated[d].symbol &&
                            !(dictated[d].number && dictated[d].key.find_first_of("0123456789") != std::string::npos);
                if (!words || w.symbol)
                    continue;
                offer(i, j, k, 1,
                      CompareJoined(Joined(dictated, i - k, i, true), w.key, w.key, TDifferenceKind::Joined));
            }
            // "US" for "United States", "NYC" for "New York City".
            for (std::size_t k = 2; k <= 4 && k <= i; ++k) {
                std::string initials;
                for (std::size_t d = i - k; d < i; ++d)
                    initials += dictated[d].key.empty() ? '?' : dictated[d].key[0];
                if (!w.symbol && (w.key == initials || w.key == initials + "a"))
                    offer(i, j, k, 1, Fatal(TDifferenceKind::Shortened, 0.8 + 0.1 * double(k)));
            }
            // A number in digits is a word of its own: "4 July" is not a slip for "July" (nor is
            // anything joined across the "$" of "$1", lined up as "1 $").
            if (j >= 2 && !dictated[i - 1].symbol && !written[j - 2].symbol && !w.symbol &&
                !IsDigits(written[j - 2].key) && !IsDigits(w.key)) {
                const bool letters = written[j - 2].key.size() == 1 && w.key.size() == 1;
                const std::string joined = written[j - 2].key + w.key;
                offer(i, j, 1, 2,
                      CompareJoined(joined, SpeltKey(dictated[i - 1]), joined,
                                    letters ? TDifferenceKind::Punctuation : TDifferenceKind::Split));
            }
        }

    TWritingVerdict verdict;
    std::vector<TWritingDifference> differences;
    std::size_t shortWordsLeftOut = 0;
    for (std::size_t i = n, j = m; i > 0 || j > 0;) {
        const TStep step = at(i, j);
        if (step.match.kind) {
            TWritingDifference difference{*step.match.kind, step.match.forgiven, {}, {}};
            difference.dictated = Joined(dictated, i - step.dictatedWords, i, false);
            if (step.writtenWords > 0) {
                difference.writtenBegin = written[j - step.writtenWords].begin;
                difference.writtenEnd = written[j - 1].end;
                // "Wash.": the period is what shows the word was cut short.
                if (difference.kind == TDifferenceKind::Shortened && difference.writtenEnd < writtenText.size() &&
                    writtenText[difference.writtenEnd] == '.')
                    ++difference.writtenEnd;
                difference.written = std::string(writtenText.substr(
                    difference.writtenBegin, difference.writtenEnd - difference.writtenBegin));
            } else {
                difference.writtenBegin = difference.writtenEnd = j > 0 ? written[j - 1].end : 0;
            }
            if (difference.kind == TDifferenceKind::ShortWordLeftOut &&
                ShortWordKind(dictated[i - 1].key) != TShortWord::Article)
                ++shortWordsLeftOut;
            differences.push_back(std::move(difference));
        }
        i -= step.dictatedWords;
        j -= step.writtenWords;
    }
    std::reverse(differences.begin(), differences.end());
    // In the written order ("$1" is lined up as "1 $"); a word left out just after "Wash." stands
    // after its period.
    std::stable_sort(differences.begin(), differences.end(),
                     [](const TWritingDifference &a, const TWritingDifference &b) { return a.writtenBegin < b.writtenBegin; });
    std::size_t lastEnd = 0;
    for (TWritingDifference &difference : differences) {
        if (difference.written.empty() && difference.writtenBegin < lastEnd)
            difference.writtenBegin = difference.writtenEnd = lastEnd;
        lastEnd = std::max(lastEnd, difference.writtenEnd);
    }

    // Dropping many small words leaves a string of words, no longer the sentence.
    auto fault = [](TDifferenceKind kind) { return TWritingDifference{kind, false, {}, {}}; };
    if (shortWordsLeftOut > 2)
        differences.push_back(fault(TDifferenceKind::TooManyShortWordsLeftOut));
    if (m == 0)
        differences = {fault(TDifferenceKind::Nothing)};
    else if (m <= 2 && n > 2)
        differences.push_back(fault(TDifferenceKind::TooFewWords));
    // Nothing dictated: nothing can be written right.
    if (n == 0)
        differences.push_back(fault(TDifferenceKind::Added));

    verdict.passed = std::all_of(differences.begin(), differences.end(),
                                 [](const TWritingDifference &d) { return d.forgiven; });
    verdict.differences = std::move(differences);
    return verdict;
}

} // namespace oathmark::english

bool WritingPasses(std::string_view dictated, std::string_view written)
{
    return oathmark::english::JudgeWriting(dictated, written).passed;
}
