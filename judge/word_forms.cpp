// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_forms.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace oathmark::judge {

namespace {

using WordSet = std::unordered_set<std::string_view>;

const std::unordered_map<std::string_view, std::string_view> &IrregularForms()
{
    static const std::unordered_map<std::string_view, std::string_view> forms = {
        {"yrs", "year"},        {"yr", "year"},        {"wrote", "write"},     {"written", "write"},  {"freed", "free"},     {"fought", "fight"},
        {"led", "lead"},        {"became", "become"},  {"began", "begin"},    {"begun", "begin"},
        {"chose", "choose"},    {"chosen", "choose"},  {"gave", "give"},      {"given", "give"},
        {"made", "make"},       {"took", "take"},      {"taken", "take"},     {"died", "die"},
        {"dies", "die"},        {"dying", "die"},      {"lives", "life"},     {"men", "man"},
        {"women", "woman"},     {"children", "child"}, {"bought", "buy"},     {"sold", "sell"},
        {"won", "win"},         {"held", "hold"},      {"paid", "pay"},       {"kept", "keep"},
        {"built", "build"},     {"brought", "bring"},  {"taught", "teach"},   {"went", "go"},
        {"stood", "stand"},     {"ran", "run"},        {"met", "meet"},       {"left", "leave"},
        {"felt", "feel"},       {"thought", "think"},  {"meant", "mean"},     {"said", "say"},
        {"told", "tell"},       {"saw", "see"},        {"seen", "see"},       {"grew", "grow"},
        {"grown", "grow"},      {"known", "know"},     {"knew", "know"},      {"struck", "strike"},
        {"shot", "shoot"},      {"lost", "lose"},      {"sent", "send"},      {"spent", "spend"},
        {"elections", "elect"}, {"election", "elect"}, {"spoke", "speak"},    {"spoken", "speak"},
        {"bore", "bear"},       {"born", "born"},      {"bombing", "bomb"},   {"bombed", "bomb"},
        // A governor heads a state; the government is not one.
        {"governor", "governor"}, {"governors", "governor"},
    };
    return forms;
}

bool EndsWith(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool IsVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

struct TSuffixRule {
    std::string_view suffix;
    std::string_view replacement;
    std::size_t leastStem;   // letters that must remain
    std::size_t leastWord;   // the word's own least length for the rule
    bool undouble;           // "stopped" -> "stop"
};

constexpr std::array kSuffixRules = {
    TSuffixRule{"ations", "", 3, 0, false}, TSuffixRule{"ation", "", 3, 0, false},
    TSuffixRule{"itions", "", 4, 0, false}, TSuffixRule{"ition", "", 4, 0, false},
    TSuffixRule{"ments", "", 4, 0, false},  TSuffixRule{"ment", "", 4, 0, false},
    TSuffixRule{"atives", "", 5, 0, false}, TSuffixRule{"ative", "", 5, 0, false},
    TSuffixRule{"ives", "", 5, 0, false},   TSuffixRule{"ive", "", 5, 0, false},
    TSuffixRule{"ities", "", 4, 0, false},  TSuffixRule{"ity", "", 4, 0, false},
    TSuffixRule{"ings", "", 3, 0, true},    TSuffixRule{"ing", "", 3, 0, true},
    TSuffixRule{"ies", "y", 3, 0, false},   TSuffixRule{"ied", "y", 3, 0, false},
    TSuffixRule{"ful", "", 4, 0, false},    TSuffixRule{"ors", "", 4, 7, false},
    TSuffixRule{"or", "", 4, 6, false},     TSuffixRule{"ers", "", 4, 7, true},
    TSuffixRule{"er", "", 4, 6, true},      TSuffixRule{"ed", "", 3, 0, true},
    TSuffixRule{"es", "", 3, 0, false},     TSuffixRule{"ly", "", 4, 0, false},
};

const WordSet &StopWords()
{
    static const WordSet words = {
        "a", "an", "the", "i", "me", "my", "mine", "you", "your", "yours", "he", "him", "his", "she",
        "her", "hers", "it", "its", "they", "them", "their", "theirs", "this", "that", "these", "those",
        "there", "here", "who", "whom", "whose", "which", "what", "whatever", "when", "where", "why",
        "how", "is", "are", "was", "were", "be", "been", "being", "am", "do", "does", "did", "done",
        "doing", "have", "has", "had", "having", "will", "would", "shall", "should", "can", "could",
        "may", "might", "must", "of", "in", "on", "at", "to", "for", "from", "by", "with", "about",
        "into", "onto", "upon", "as", "than", "then", "so", "such", "very", "really", "just", "also",
        "too", "only", "even", "both", "either", "each", "every", "any", "some", "all", "much", "own",
        "same", "if", "because", "since", "while", "though", "although", "whether", "up", "out",
        "yes", "yeah", "yep", "ok", "okay", "well", "um", "umm", "uhm", "uh", "er", "erm", "hmm",
        "ah", "oh", "sir", "madam", "maam", "officer", "please", "thank", "thanks", "hello", "hi",
        "think", "believe", "guess", "maybe", "perhaps", "probably", "possibly", "answer", "answers",
        "say", "says", "tell", "called", "call", "named", "name", "mean", "means", "meaning", "like",
        "know", "sure", "remember", "something", "anything", "thing", "things", "kind", "type",
        "sort", "mr", "mrs", "ms", "dr", "jr", "sr", "etc", "let", "lets", "basically", "actually",
        "definitely", "certainly", "exactly", "correct", "usually", "often", "always", "again", "course",
        "single",
        "and", "or", "plus", "s", "t", "d", "ll", "ve", "re", "m",
    };
    return words;
}

// The general words an answer may leave out, as words; looked up by their stems.
constexpr std::string_view kLightWords[] = {
    "people", "person", "persons", "everyone", "everybody", "individual", "individuals", "we", "our",
    "ours", "us", "usa", "#us", "america", "american", "americans", "country", "countries", "nation",
    "nations", "day", "holiday", "give", "provide", "make", "get", "go", "example", "basic", "branch",
    "federal", "national",
};

const WordSet &Negations()
{
    static const WordSet words = {"not",     "no",   "never",   "none",   "nobody",  "nothing",
                                  "neither", "nor",  "refuse",  "refuses", "refused", "refusing"};
    return words;
}

// The synonym groups, as words; looked up by their stems. General English, not answers: a word
// here may stand for another in any question.
const std::vector<std::vector<std::string_view>> &ConceptGroups()
{
    static const std::vector<std::vector<std::string_view>> groups = {
        {"us", "usa", "#us", "america", "american", "americans"},
        {"people", "person", "persons", "everyone", "everybody", "individual", "individuals", "we",
         "our", "ours", "us", "american", "americans", "man", "men"},
        {"self", "themselves", "ourselves", "yourselves", "itself", "himself", "herself", "myself"},
        {"free", "freedom", "freedoms", "liberty", "liberties", "liberate"},
        {"britain", "british", "england", "english", "uk", "brits"},
        {"write", "make", "create", "form", "mint", "print", "set", "establish"},
        {"country", "nation"},
        {"honor", "honour", "remember", "commemorate", "respect", "celebrate", "recognize", "recognise"},
        {"war", "conflict"},
        {"not", "no", "never", "none", "nobody", "nothing", "neither", "nor", "stop", "end", "prevent",
         "halt", "block", "avoid", "against", "without"},
        // "keep ... from" stops and is not, but "keep" alone keeps: not a word for "end".
        {"keep", "prevent", "stop", "not"},
        {"slave", "slavery", "enslaved"},
        {"japan", "japanese"},
        {"germany", "german", "germans"},
        {"france", "french"},
        {"russia", "russian", "russians"},
        {"africa", "african", "africans"},
        {"mexico", "mexican"},
        {"spain", "spanish"},
        {"iraq", "iraqi"},
        {"china", "chinese"},
        {"korea", "korean"},
        {"vietnam", "vietnamese"},
        {"confederacy", "confederate"},
        {"school", "schooling", "education", "educate"},
        {"govern", "government", "rule"},
        {"die", "dead", "death", "kill", "assassinate", "murder"},
        {"south", "southern"},
        {"north", "northern"},
        {"soldier", "troops", "military", "army"},
        {"follow", "obey", "abide"},
        {"advise", "advice", "counsel", "help", "assist"},
        {"elect", "choose", "select", "pick"},
        {"life", "lifetime"},
        {"buy", "purchase"},
        {"religion", "religious"},
        {"fight", "oppose", "against", "resist", "stop", "combat"},
        {"money", "dollar", "currency", "cash"},
        {"house", "home"},
        {"plane", "airplane", "aircraft", "jet"},
        {"car", "automobile", "auto"},
        {"terrorist", "terror", "terrorism"},
        {"attack", "bomb", "strike", "assault"},
        {"communism", "communist"},
        {"race", "racial", "racism", "racist"},
        {"equal", "equality"},
        {"strong", "powerful", "mighty", "dominant"},
        {"citizen", "voter"},
        {"soviet", "soviets", "ussr"},
        {"part", "branch"},
        {"justice", "judge", "seat"},
        {"bill", "law"},
        {"serve", "join"},
        {"member", "representative"},
    };
    return groups;
}

const std::unordered_map<std::string, std::uint64_t> &ConceptIndex()
{
    static const std::unordered_map<std::string, std::uint64_t> index = [] {
        std::unordered_map<std::string, std::uint64_t> built;
        const auto &groups = ConceptGroups();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (const std::string_view word : groups[g])
                built[Stem(word)] |= std::uint64_t{1} << g;
        }
        return built;
    }();
    return index;
}

const std::unordered_set<std::string> &LightStems()
{
    static const std::unordered_set<std::string> stems = [] {
        std::unordered_set<std::string> built;
        for (const std::string_view word : kLightWords)
            built.insert(Stem(word));
        return built;
    }();
    return stems;
}

} // namespace

std::string Stem(std::string_view word)
{
    const auto irregular = IrregularForms().find(word);
    if (irregular != IrregularForms().end())
        word = irregular->second;
    std::string stem(word);
    if (stem.size() <= 3 || stem[0] == '#')
        return stem;
    bool stripped = irregular != IrregularForms().end(); // its base form takes no suffix off
    for (const TSuffixRule &rule : kSuffixRules) {
        if (stripped || !EndsWith(stem, rule.suffix) || stem.size() < rule.leastWord ||
            stem.size() - rule.suffix.size() < rule.leastStem)
            continue;
        stem.resize(stem.size() - rule.suffix.size());
        stem += rule.replacement;
        if (rule.undouble && stem.size() >= 4) {
            const char last = stem.back();
            if (last == stem[stem.size() - 2] && !IsVowel(last) && last != 'l' && last != 's' && last != 'z')
                stem.pop_back();
        }
        stripped = true;
        break;
    }
    if (!stripped && stem.size() > 3 && stem.back() == 's' && !EndsWith(stem, "ss") && !EndsWith(stem, "us") &&
        !EndsWith(stem, "is"))
        stem.pop_back();
    if (stem.size() > 3 && stem.back() == 'e')
        stem.pop_back();
    return stem;
}

int SpellingTolerance(std::size_t length)
{
    if (length <= 3)
        return 0;
    if (length <= 8)
        return 1;
    if (length <= 12)
        return 2;
    return 3;
}

bool WithinEditDistance(std::string_view a, std::string_view b, int limit)
{
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit)
        return false;
    if (limit == 0)
        return a == b;
    // Three rows of the optimal-string-alignment table; words here are short (the tolerance is
    // at most three), so rows of 64 cover them and longer words are compared only for equality.
    constexpr int kLongest = 63;
    if (n > kLongest || m > kLongest)
        return a == b;
    std::array<int, kLongest + 1> before{}, previous{}, current{};
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowBest = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[j - 2] + 1);
            current[j] = value;
            rowBest = std::min(rowBest, value);
        }
        if (rowBest > limit)
            return false;
        before = previous;
        previous = current;
    }
    return previous[m] <= limit;
}

bool IsStopWord(std::string_view word)
{
    return StopWords().contains(word);
}

bool IsLightWord(std::string_view stem)
{
    return LightStems().contains(std::string(stem));
}

bool IsNegation(std::string_view word)
{
    return Negations().contains(word);
}

bool IsDoubtWord(std::string_view word)
{
    static const WordSet words = {"know", "sure", "remember", "recall", "idea", "certain", "understand"};
    return words.contains(word);
}

bool IsUnitOfTime(std::string_view stem)
{
    static const std::unordered_set<std::string> units = [] {
        std::unordered_set<std::string> built;
        for (const std::string_view word : {"year", "month", "week", "hour", "minute", "decade", "century",
                                            "centuries"})
            built.insert(Stem(word));
        return built;
    }();
    return units.contains(std::string(stem));
}

TNameChanger NameChangerOf(std::string_view word)
{
    static const std::unordered_map<std::string_view, TNameChanger> changers = [] {
        std::unordered_map<std::string_view, TNameChanger> built;
        for (const std::string_view w : {"state", "states", "local", "city", "county", "town", "village", "provincial",
                                         "tribal", "municipal", "regional", "private"})
            built.emplace(w, TNameChanger::Scope);
        for (const std::string_view w :
             {"canada", "canadian", "british", "britain", "english", "england", "french", "france", "mexican",
              "mexico", "german", "germany", "japanese", "japan", "chinese", "china", "russian", "russia", "soviet",
              "spanish", "spain", "italian", "italy", "korean", "korea", "iraqi", "iraq", "kuwaiti", "kuwait",
              "vietnamese", "vietnam", "european", "europe", "cuban", "cuba", "irish", "ireland", "scottish",
              "indian", "foreign", "confederate", "confederacy"})
            built.emplace(w, TNameChanger::Foreign);
        for (const std::string_view w : {"west", "western", "east", "eastern", "north", "northern", "south", "southern",
                                         "new", "old", "upper", "lower", "little", "greater"})
            built.emplace(w, TNameChanger::Place);
        for (const std::string_view w : {"except", "non", "half"})
            built.emplace(w, TNameChanger::Limit);
        for (const std::string_view w : {"vice", "deputy", "assistant", "acting", "former", "last", "next", "previous",
                                         "other", "another", "lady", "junior", "senior"})
            built.emplace(w, TNameChanger::Rank);
        return built;
    }();
    const auto found = changers.find(word);
    return found == changers.end() ? TNameChanger::None : found->second;
}

bool IsOppositeByPrefix(std::string_view a, std::string_view b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    for (const std::string_view prefix : {"non", "un", "in", "im", "il", "ir", "dis", "de", "anti"}) {
        if (b.size() == a.size() + prefix.size() && b.starts_with(prefix) && b.substr(prefix.size()) == a)
            return true;
        // "nonciticens": the prefix and a slip in the rest.
        if (b.starts_with(prefix) && a.size() >= 5 && !a.starts_with(prefix) &&
            WithinEditDistance(b.substr(prefix.size()), a, 1))
            return true;
    }
    return false;
}

bool IsMonth(std::string_view stem)
{
    static const std::unordered_set<std::string> months = [] {
        std::unordered_set<std::string> built;
        for (const std::string_view month : {"january", "february", "march", "april", "may", "june", "july",
                                             "august", "september", "october", "november", "december"})
            built.insert(Stem(month));
        return built;
    }();
    return months.contains(std::string(stem));
}

std::uint64_t Concepts(std::string_view stem)
{
    const auto &index = ConceptIndex();
    const auto found = index.find(std::string(stem));
    return found == index.end() ? 0 : found->second;
}

std::uint64_t KeepConcept()
{
    static const std::uint64_t keep = Concepts("keep");
    return keep;
}

std::uint64_t NegationConcept()
{
    static const std::uint64_t negation = Concepts("not");
    return negation;
}

} // namespace oathmark::judge
