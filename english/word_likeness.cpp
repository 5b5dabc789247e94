// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_likeness.h"

#include "sentences.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace oathmark::english {

extern const std::string_view kNearWordsText;

std::size_t SpellingDistance(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::size_t> rows((n + 1) * (m + 1));
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t & { return rows[i * (m + 1) + j]; };
    for (std::size_t i = 0; i <= n; ++i)
        at(i, 0) = i;
    for (std::size_t j = 0; j <= m; ++j)
        at(0, j) = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    return at(n, m);
}

std::size_t SpellingTolerance(std::size_t length)
{
    // The tolerance make_near_words.py was run with: keep the two the same.
    if (length <= 2)
        return 0;
    if (length <= 4)
        return 1;
    if (length <= 7)
        return 2;
    return 3;
}

namespace {

std::unordered_set<std::string> ReadEverydayWords()
{
    std::unordered_set<std::string> words;
    std::string_view text = kNearWordsText;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        if (!line.empty() && line.front() != '#')
            words.emplace(line);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    // The writing list's own words, names too: "Adams" is never a slip for "Alaska".
    for (const TLine &entry : BuiltInSentences().writingWords) {
        std::string word;
        for (char c : entry.text + ' ') {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                word += char(c | 0x20);
            } else if (c != '.' && c != '\'') {
                if (word.size() > 1)
                    words.insert(word);
                word.clear();
            }
        }
    }
    return words;
}

// The stems a word may be a form of: itself and itself without a plural, possessive or tense
// ending ("states" state, "lived" live, "taxes" tax, "cities" city).
std::vector<std::string> Stems(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kIrregular{{
        {"is", "be"}, {"are", "be"}, {"was", "be"}, {"were", "be"}, {"been", "be"}, {"am", "be"},
        {"has", "have"}, {"had", "have"}, {"came", "come"}, {"met", "meet"}, {"paid", "pay"},
        {"people", "person"}, {"peoples", "person"}, {"men", "man"}, {"women", "woman"},
        {"lives", "live"}, {"life", "life"}, {"freed", "free"}, {"elections", "election"},
    }};
    std::vector<std::string> stems{std::string(word)};
    for (const auto &[form, stem] : kIrregular)
        if (word == form)
            stems.emplace_back(stem);
    auto strip = [&](std::string_view ending, std::string_view put) {
        if (word.size() > ending.size() + 2 && word.ends_with(ending))
            stems.push_back(std::string(word.substr(0, word.size() - ending.size())) + std::string(put));
    };
    strip("s", "");
    strip("es", "");
    strip("ies", "y");
    strip("ed", "");
    strip("d", "");
    strip("ing", "");
    strip("ing", "e");
    strip("s'", "");
    strip("'s", "");
    return stems;
}

} // namespace

std::string SoundKey(std::string_view key)
{
    auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; };
    std::string word(key);
    // A silent final "e" ("June", "vote"); a final "le" after a consonant sounds "al" ("people").
    if (word.size() > 3 && word.ends_with("le") && !vowel(word[word.size() - 3]))
        word.replace(word.size() - 2, 2, "al");
    else if (word.size() > 2 && word.back() == 'e' && !vowel(word[word.size() - 2]))
        word.pop_back();
    std::string sound;
    for (std::size_t at = 0; at < word.size(); ++at) {
        const char c = word[at];
        const char next = at + 1 < word.size() ? word[at + 1] : '\0';
        std::string_view said(&word[at], 1);
        if (c == 'p' && next == 'h') {
            said = "f";
            ++at;
        } else if (c == 'c' && next == 'k') {
            said = "k";
            ++at;
        } else if (c == 'c') {
            said = next == 'e' || next == 'i' || next == 'y' ? "s" : "k";
        } else if (c == 'q') {
            said = "k";
        } else if (c == 'x') {
            said = "ks";
        } else if (c == 'z') {
            said = "s";
        } else if (vowel(c) && !(c == 'y' && at == 0)) {
            said = "a";
        }
        for (char s : said)
            if (sound.empty() || sound.back() != s)
                sound += s;
    }
    return sound;
}

bool IsEverydayWord(std::string_view key)
{
    static const std::unordered_set<std::string> words = ReadEverydayWords();
    return words.contains(std::string(key));
}

bool SameWordForms(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    const auto stemsOfA = Stems(a);
    for (const std::string &stem : Stems(b))
        if (stem.size() >= 2 && std::find(stemsOfA.begin(), stemsOfA.end(), stem) != stemsOfA.end())
            return true;
    return false;
}

std::optional<TShortWord> ShortWordKind(std::string_view key)
{
    static constexpr std::array<std::string_view, 3> kArticles{"the", "a", "an"};
    static constexpr std::array<std::string_view, 9> kPrepositions{"of", "in", "on", "to", "for",
                                                                    "at", "by", "from", "into"};
    static constexpr std::array<std::string_view, 5> kBeing{"is", "are", "was", "were", "be"};
    if (std::find(kArticles.begin(), kArticles.end(), key) != kArticles.end())
        return TShortWord::Article;
    if (std::find(kPrepositions.begin(), kPrepositions.end(), key) != kPrepositions.end())
        return TShortWord::Preposition;
    if (std::find(kBeing.begin(), kBeing.end(), key) != kBeing.end())
        return TShortWord::Being;
    if (key == "and")
        return TShortWord::Joining;
    return std::nullopt;
}

namespace {

struct TNumberEntry {
    std::string_view word;
    long value;
    bool ordinal;
};
constexpr std::array<TNumberEntry, 51> kNumberWords{{
    {"zero", 0, false}, {"one", 1, false}, {"two", 2, false}, {"three", 3, false},
    {"four", 4, false}, {"five", 5, false}, {"six", 6, false}, {"seven", 7, false},
    {"eight", 8, false}, {"nine", 9, false}, {"ten", 10, false}, {"eleven", 11, false},
    {"twelve", 12, false}, {"thirteen", 13, false}, {"fourteen", 14, false},
    {"fifteen", 15, false}, {"sixteen", 16, false}, {"seventeen", 17, false},
    {"eighteen", 18, false}, {"nineteen", 19, false}, {"twenty", 20, false},
    {"thirty", 30, false}, {"forty", 40, false}, {"fifty", 50, false}, {"sixty", 60, false},
    {"seventy", 70, false}, {"eighty", 80, false}, {"ninety", 90, false},
    {"hundred", 100, false}, {"thousand", 1000, false},
    {"first", 1, true}, {"second", 2, true}, {"third", 3, true}, {"fourth", 4, true},
    {"fifth", 5, true}, {"sixth", 6, true}, {"seventh", 7, true}, {"eighth", 8, true},
    {"ninth", 9, true}, {"tenth", 10, true}, {"eleventh", 11, true}, {"twelfth", 12, true},
    {"twentieth", 20, true}, {"thirtieth", 30, true}, {"fortieth", 40, true},
    {"fiftieth", 50, true}, {"sixtieth", 60, true}, {"seventieth", 70, true},
    {"eightieth", 80, true}, {"ninetieth", 90, true}, {"hundredth", 100, true},
}};

std::string_view Spelt(long value, bool ordinal)
{
    for (const TNumberEntry &entry : kNumberWords)
        if (entry.value == value && entry.ordinal == ordinal)
            return entry.word;
    return {};
}

} // namespace

std::optional<TNumberWord> NumberWord(std::string_view key)
{
    for (const TNumberEntry &entry : kNumberWords)
        if (entry.word == key)
            return TNumberWord{entry.value, entry.ordinal, entry.value >= 100};
    return std::nullopt;
}

bool NearerAnotherNumber(std::string_view key, long value, bool ordinal, std::size_t distance)
{
    for (const TNumberEntry &entry : kNumberWords)
        if ((entry.value != value || entry.ordinal != ordinal) && SpellingDistance(entry.word, key) < distance)
            return true;
    return false;
}

std::string NumberInWords(long value, bool ordinal)
{
    if (value < 0 || value > 9999)
        return {};
    if (ordinal)
        return std::string(Spelt(value, true));
    std::string words;
    long rest = value;
    if (rest >= 1000) {
        words += std::string(Spelt(rest / 1000, false)) + "thousand";
        rest %= 1000;
    }
    if (rest >= 100) {
        words += std::string(Spelt(rest / 100, false)) + "hundred";
        rest %= 100;
    }
    if (rest >= 20) {
        words += Spelt(rest - rest % 10, false);
        rest %= 10;
        if (rest > 0)
            words += Spelt(rest, false);
    } else if (rest > 0 || words.empty()) {
        words += Spelt(rest, false);
    }
    return words;
}

} // namespace oathmark::english
