// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_tokens.h"

#include "number_words.h"
#include "word_forms.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace oathmark::judge {

namespace {

// Digits beyond this are kept as a word: no answer holds such a number.
constexpr std::size_t kLongestNumber = 9;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordChar(char c)
{
    return IsLetter(c) || IsDigit(c);
}

bool AllDigits(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

// Shorthand a learner types for words an officer hears in full.
const std::unordered_map<std::string_view, std::string_view> &Shorthand()
{
    static const std::unordered_map<std::string_view, std::string_view> shorthand = {
        {"ww1", "world war 1"},   {"wwi", "world war 1"},      {"ww2", "world war 2"},
        {"wwii", "world war 2"},  {"mlk", "martin luther king"}, {"fdr", "franklin roosevelt"},
        {"nyc", "new york city"}, {"ny", "new york"},          {"nj", "new jersey"},
        {"nh", "new hampshire"},  {"nc", "north carolina"},    {"sc", "south carolina"},
        {"ri", "rhode island"},   {"pa", "pennsylvania"},      {"va", "virginia"},
        {"md", "maryland"},       {"ga", "georgia"},           {"ct", "connecticut"},
        {"ma", "massachusetts"},  {"de", "delaware"},          {"govt", "government"},
        {"gov", "government"},    {"gvt", "government"},       {"dept", "department"},
        {"pres", "president"},    {"prez", "president"},       {"potus", "president"},
        {"vp", "vice president"}, {"scotus", "supreme court"}, {"thru", "through"},
        {"cuz", "because"},       {"coz", "because"},          {"bcoz", "because"},
        {"ppl", "people"},        {"idk", "i do not know"},    {"dunno", "do not know"},
    };
    return shorthand;
}

// Negative contractions typed without their apostrophe.
const std::unordered_map<std::string_view, std::string_view> &BareNegatives()
{
    static const std::unordered_map<std::string_view, std::string_view> negatives = {
        {"dont", "do"},     {"doesnt", "does"},   {"didnt", "did"},       {"isnt", "is"},
        {"arent", "are"},   {"wasnt", "was"},     {"werent", "were"},     {"cant", "can"},
        {"cannot", "can"},  {"wont", "will"},     {"havent", "have"},     {"hasnt", "has"},
        {"hadnt", "had"},   {"shouldnt", "should"}, {"couldnt", "could"}, {"wouldnt", "would"},
        {"aint", "is"},     {"mustnt", "must"},
    };
    return negatives;
}

// Words whose following full stop is part of them, not the end of an item.
bool TakesAbbreviationDot(std::string_view word)
{
    static const std::unordered_set<std::string_view> words = {"mr", "mrs", "ms", "dr", "jr", "sr", "st",
                                                               "vs", "etc", "gen", "pres", "govt", "dept"};
    return word.size() == 1 || words.contains(word);
}

// The sounds a speaker makes while thinking ("um", "uh", "er", "hmm"; not "oh", a zero in
// "nineteen oh five") are no words, so none is kept: no rule that reads the word after another,
// or the last word, ever sees one, and a list's number needs an item after them ("6. um" is six).
bool IsHesitation(std::string_view word)
{
    static const std::unordered_set<std::string_view> sounds = {"um",  "umm", "ummm", "uhm", "uh",  "uhh", "er",
                                                                "erm", "err", "hmm",  "hm",  "mm",  "ah"};
    return sounds.contains(word);
}

constexpr std::array<std::string_view, 12> kMonths = {"january", "february", "march",     "april",
                                                      "may",     "june",     "july",      "august",
                                                      "september", "october", "november", "december"};

class TScanner {
public:
    explicit TScanner(std::string_view text) : text_(text) {}

    std::vector<TToken> Scan()
    {
        while (i_ < text_.size()) {
            const char c = text_[i_];
            if (IsWordChar(c)) {
                ScanWord();
            } else if (c == ',' || c == ';' || c == '.' || c == '!' || c == '?' || c == ':' || c == '\n' ||
                       c == '&' || c == '+') {
                Separator(TJoin::List);
                ++i_;
            } else if (c == '/' || c == '|' || c == '\\') {
                Separator(TJoin::Or);
                ++i_;
            } else {
                ++i_;
            }
        }
        return std::move(tokens_);
    }

private:
    char At(std::size_t k) const { return k < text_.size() ? text_[k] : '\0'; }

    void Separator(TJoin join)
    {
        tokens_.push_back({TTokenKind::Separator, {}, 0, false, false, join});
        pieceStart_ = true;
    }

    void Number(long long value, bool ordinal = false)
    {
        tokens_.push_back({TTokenKind::Number, std::to_string(value), value, false, ordinal, TJoin::List});
        pieceStart_ = false;
    }

    void Word(std::string word)
    {
        tokens_.push_back({TTokenKind::Word, std::move(word), 0, false, false, TJoin::List});
        pieceStart_ = false;
    }

    void ScanWord()
    {
        std::string word;
        std::size_t segment = 0; // letters since the last joined initial
        bool joined = false;
        std::size_t j = i_;
        while (j < text_.size()) {
            const char c = text_[j];
            if (IsWordChar(c)) {
                word += c;
                ++segment;
                ++j;
            } else if (c == '\'' && !word.empty() && IsWordChar(At(j + 1))) {
                word += c;
                segment = 2;
                ++j;
            } else if (c == ',' && AllDigits(word) && IsDigit(At(j + 1)) && IsDigit(At(j + 2)) &&
                       IsDigit(At(j + 3)) && !IsDigit(At(j + 4))) {
                ++j; // 1,000
            } else if (c == '.' && segment == 1 && IsLetter(word.back()) && IsLetter(At(j + 1)) &&
                       !IsWordChar(At(j + 2))) {
                ++j; // u.s.a.
                segment = 0;
                joined = true;
            } else {
                break;
            }
        }
        i_ = j;
        if (IsHesitation(word))
            return;
        if (AllDigits(word) && TryDate(word))
            return;
        if (AllDigits(word) && TryListMarker(word))
            return;
        if (At(i_) == '.' && !AllDigits(word) && (joined || TakesAbbreviationDot(word)))
            ++i_;
        Emit(word, true);
    }

    // "9/11", "7-4-1776": a month and a day (and a year).
    bool TryDate(std::string_view digits)
    {
        const char mark = At(i_);
        if ((mark != '/' && mark != '-') || !IsDigit(At(i_ + 1)) || digits.size() > 2)
            return false;
        std::size_t j = i_ + 1;
        while (IsDigit(At(j)))
            ++j;
        const std::string_view day = text_.substr(i_ + 1, j - i_ - 1);
        const int month = std::stoi(std::string(digits));
        if (day.size() > 2 || month < 1 || month > 12 || std::stoi(std::string(day)) < 1 ||
            std::stoi(std::string(day)) > 31 || IsLetter(At(j)))
            return false;
        Word(std::string(kMonths[month - 1]));
        Number(std::stoi(std::string(day)));
        i_ = j;
        if (At(i_) == mark && IsDigit(At(i_ + 1))) {
            std::size_t k = i_ + 1;
            while (IsDigit(At(k)))
                ++k;
            const std::string_view year = text_.substr(i_ + 1, k - i_ - 1);
            if ((year.size() == 2 || year.size() == 4) && !IsLetter(At(k))) {
                Number(std::stoi(std::string(year)));
                i_ = k;
            }
        }
        return true;
    }

    // "1. Freedom 2. Liberty": the numbers of a list the learner typed, at the start of an item or
    // counting on from the last one.
    bool TryListMarker(std::string_view digits)
    {
        if (digits.size() > 2 || (At(i_) != '.' && At(i_) != ')'))
            return false;
        const int number = std::stoi(std::string(digits));
        if (!pieceStart_ && number != lastMarker_ + 1)
            return false;
        std::size_t j = i_ + 1;
        if (At(j) != ' ' && At(j) != '\n')
            return false;
        j = PastSpaceAndFiller(j);
        if (!IsLetter(At(j)))
            return false;
        if (!pieceStart_)
            Separator(TJoin::List);
        lastMarker_ = number;
        i_ += 1;
        return true;
    }

    // Where the item after a list's number starts: past spaces, commas and filler ("1. well, the
    // Constitution"). A number with only filler after it ("6. um") numbers nothing.
    std::size_t PastSpaceAndFiller(std::size_t k) const
    {
        while (true) {
            while (At(k) == ' ' || At(k) == '\n' || At(k) == ',')
                ++k;
            std::size_t end = k;
            while (IsWordChar(At(end)))
                ++end;
            const std::string_view word = text_.substr(k, end - k);
            if (word.empty() || (!IsHesitation(word) && !IsStopWord(word)))
                return k;
            k = end;
        }
    }

    void Emit(std::string_view word, bool expandShorthand)
    {
        if (const auto apostrophe = word.find('\''); apostrophe != std::string_view::npos) {
            EmitContraction(word, apostrophe);
            return;
        }
        if (expandShorthand) {
            if (const auto found = Shorthand().find(word); found != Shorthand().end()) {
                EmitPhrase(found->second);
                return;
            }
        }
        if (const auto found = BareNegatives().find(word); found != BareNegatives().end()) {
            Word(std::string(found->second));
            Word("not");
            return;
        }
        EmitAlphanumeric(word);
    }

    void EmitPhrase(std::string_view phrase)
    {
        std::size_t start = 0;
        while (start < phrase.size()) {
            std::size_t end = phrase.find(' ', start);
            if (end == std::string_view::npos)
                end = phrase.size();
            Emit(phrase.substr(start, end - start), false);
            start = end + 1;
        }
    }

    void EmitContraction(std::string_view word, std::size_t apostrophe)
    {
        if (word.size() >= 3 && word.substr(word.size() - 3) == "n't") {
            std::string base(word.substr(0, word.size() - 3));
            if (base == "wo")
                base = "will";
            else if (base == "ca")
                base = "can";
            else if (base == "sha")
                base = "shall";
            else if (base == "ai")
                base = "is";
            if (!base.empty())
                Emit(base, true);
            Word("not");
            return;
        }
        const std::string_view base = word.substr(0, apostrophe);
        const std::string_view suffix = word.substr(apostrophe + 1);
        if (suffix == "s" || suffix == "re" || suffix == "ve" || suffix == "ll" || suffix == "d" || suffix == "m") {
            Emit(base, true);
            return;
        }
        std::string joined;
        for (const char c : word) {
            if (c != '\'')
                joined += c;
        }
        Emit(joined, true);
    }

    // Digits with an ordinal or plural ending are numbers ("27th", "1800s"); other mixtures of
    // letters and digits are split into their runs.
    void EmitAlphanumeric(std::string_view word)
    {
        std::size_t digits = 0;
        while (digits < word.size() && IsDigit(word[digits]))
            ++digits;
        if (digits > 0) {
            const std::string_view rest = word.substr(digits);
            const std::string_view number = word.substr(0, digits);
            const bool ending = rest.empty() || rest == "st" || rest == "nd" || rest == "rd" || rest == "th" ||
                                rest == "s";
            if (number.size() > kLongestNumber)
                Word(std::string(number));
            else
                Number(std::stoll(std::string(number)), ending && !rest.empty() && rest != "s");
            if (!ending)
                EmitAlphanumeric(rest);
            return;
        }
        std::size_t letters = 0;
        while (letters < word.size() && !IsDigit(word[letters]))
            ++letters;
        Word(std::string(word.substr(0, letters)));
        if (letters < word.size())
            EmitAlphanumeric(word.substr(letters));
    }

    std::string_view text_;
    std::size_t i_ = 0;
    bool pieceStart_ = true;
    int lastMarker_ = -1;
    std::vector<TToken> tokens_;
};

bool IsWord(const std::vector<TToken> &tokens, std::size_t i, std::string_view word)
{
    return i < tokens.size() && tokens[i].kind == TTokenKind::Word && tokens[i].text == word;
}

// "united states (of america)", "u s (a)", "district of columbia": one word each.
std::vector<TToken> JoinPhrases(std::vector<TToken> tokens)
{
    struct TPhrase {
        std::array<std::string_view, 4> words;
        std::size_t size;
        std::string_view as;
    };
    static constexpr std::array kPhrases = {
        TPhrase{{"united", "states", "of", "america"}, 4, "#us"},
        TPhrase{{"united", "state", "of", "america"}, 4, "#us"},
        TPhrase{{"united", "states"}, 2, "#us"},
        TPhrase{{"u", "s", "a"}, 3, "#us"},
        TPhrase{{"u", "s"}, 2, "#us"},
        TPhrase{{"district", "of", "columbia"}, 3, "dc"},
        TPhrase{{"d", "c"}, 2, "dc"},
    };
    std::vector<TToken> joined;
    joined.reserve(tokens.size());
    std::size_t i = 0;
    while (i < tokens.size()) {
        bool matched = false;
        for (const TPhrase &phrase : kPhrases) {
            bool all = true;
            for (std::size_t k = 0; k < phrase.size && all; ++k)
                all = IsWord(tokens, i + k, phrase.words[k]);
            if (all) {
                joined.push_back({TTokenKind::Word, std::string(phrase.as), 0, false, false, TJoin::List});
                i += phrase.size;
                matched = true;
                break;
            }
        }
        if (!matched)
            joined.push_back(std::move(tokens[i++]));
    }
    return joined;
}

std::vector<TToken> ReadNumbers(std::vector<TToken> tokens)
{
    std::vector<TToken> read;
    read.reserve(tokens.size());
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < tokens.size()) {
        if (tokens[i].kind != TTokenKind::Word || !IsNumberWord(tokens[i].text)) {
            // Roman numerals name the world wars.
            if (tokens[i].kind == TTokenKind::Word && !read.empty() && read.back().text == "war") {
                static const std::unordered_map<std::string_view, int> roman = {{"i", 1}, {"ii", 2}};
                if (const auto found = roman.find(tokens[i].text); found != roman.end()) {
                    read.push_back({TTokenKind::Number, std::to_string(found->second), found->second, false,
                                    false, TJoin::List});
                    ++i;
                    continue;
                }
            }
            read.push_back(std::move(tokens[i++]));
            continue;
        }
        words.clear();
        // No number is said in more than a dozen words ("one thousand seven hundred and ...").
        for (std::size_t k = i; k < tokens.size() && k < i + 12 && tokens[k].kind == TTokenKind::Word; ++k)
            words.push_back(tokens[k].text);
        const TNumberRead number = ReadNumberWords(words);
        const bool afterWar = !read.empty() && read.back().text == "war";
        read.push_back({TTokenKind::Number, std::to_string(number.value), number.value,
                        number.wordOne && !afterWar, number.ordinal, TJoin::List});
        i += number.words;
    }
    return read;
}

// "and", "or", "plus" become separators; a run of separators becomes one ("Or" when any is);
// none is kept at either end.
std::vector<TToken> MarkSeparators(std::vector<TToken> tokens)
{
    std::vector<TToken> marked;
    marked.reserve(tokens.size());
    for (TToken &token : tokens) {
        if (token.kind == TTokenKind::Word && (token.text == "and" || token.text == "plus" || token.text == "or")) {
            token = {TTokenKind::Separator, {}, 0, false, false, token.text == "or" ? TJoin::Or : TJoin::List};
        }
        if (token.kind == TTokenKind::Separator) {
            if (marked.empty())
                continue;
            if (marked.back().kind == TTokenKind::Separator) {
                if (token.join == TJoin::Or)
                    marked.back().join = TJoin::Or;
                continue;
            }
        }
        marked.push_back(std::move(token));
    }
    if (!marked.empty() && marked.back().kind == TTokenKind::Separator)
        marked.pop_back();
    return marked;
}

} // namespace

std::vector<TToken> Tokenise(std::string_view folded)
{
    return MarkSeparators(ReadNumbers(JoinPhrases(TScanner(folded).Scan())));
}

} // namespace oathmark::judge
