// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentences.h"

#include <stdexcept>

namespace oathmark::english {

extern const std::string_view kSentencesText;

namespace {

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// A sentence's or an entry's words: split at blanks, with the commas and end marks that follow a
// word dropped; the periods of "D.C." and "U.S." are part of their word.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ')
            ++end;
        std::string word(text.substr(at, end - at));
        const bool initials = word.size() >= 2 && word[word.size() - 2] != '.' &&
                              word.find('.') != std::string::npos && word.find('.') < word.size() - 1;
        while (!word.empty() && (word.back() == ',' || word.back() == '?' || word.back() == '!' ||
                                 (word.back() == '.' && !initials)))
            word.pop_back();
        if (!word.empty())
            words.push_back(word);
        at = end;
    }
    return words;
}

// Whether the sentence's word matches the entry's: exactly, or with a capital at the start.
bool SameWord(const std::string &written, const std::string &entry, bool first)
{
    if (written == entry)
        return true;
    if (!first || entry.empty() || written.size() != entry.size())
        return false;
    std::string capital = entry;
    if (capital[0] >= 'a' && capital[0] <= 'z')
        capital[0] = char(capital[0] - 'a' + 'A');
    return written == capital;
}

} // namespace

TSentenceFile ReadSentenceFile(std::string_view text)
{
    TSentenceFile file;
    std::vector<TLine> *part = nullptr;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view raw = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++number;
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.front() == '#')
            continue;
        if (line == "[reading words]") part = &file.readingWords;
        else if (line == "[writing words]") part = &file.writingWords;
        else if (line == "[reading]") part = &file.reading;
        else if (line == "[writing]") part = &file.writing;
        else if (line.front() == '[' || part == nullptr)
            throw std::runtime_error("line " + std::to_string(number) + ": \"" + std::string(line) +
                                     "\" is in no part of the file");
        else
            part->push_back({std::string(line), number});
    }
    return file;
}

const TSentenceFile &BuiltInSentences()
{
    static const TSentenceFile file = ReadSentenceFile(kSentencesText);
    return file;
}

std::vector<std::string> WordsOffList(std::string_view sentence, std::span<const TLine> entries)
{
    // Each entry's forms, each form as its words.
    std::vector<std::vector<std::string>> forms;
    for (const TLine &entry : entries) {
        std::string_view rest = entry.text;
        while (true) {
            const std::size_t slash = rest.find('/');
            forms.push_back(Words(rest.substr(0, slash)));
            if (slash == std::string_view::npos)
                break;
            rest.remove_prefix(slash + 1);
        }
    }
    std::string straight(sentence);
    for (std::size_t at; (at = straight.find("\xE2\x80\x99")) != std::string::npos;)
        straight.replace(at, 3, "'");
    const std::vector<std::string> words = Words(straight);

    std::vector<std::string> off;
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t longest = 0;
        for (const auto &form : forms) {
            if (form.size() <= longest || at + form.size() > words.size())
                continue;
            bool match = true;
            for (std::size_t k = 0; k < form.size() && match; ++k)
                match = SameWord(words[at + k], form[k], at + k == 0);
            if (match)
                longest = form.size();
        }
        if (longest == 0) {
            off.push_back(words[at]);
            ++at;
        } else {
            at += longest;
        }
    }
    return off;
}

} // namespace oathmark::english
