// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oathmark::english {

// A line of the sentences file, with where it stands, so that a fault can name its line.
struct TLine {
    std::string text;
    std::size_t number = 0;
};

// The sentences file read into its four parts. Throws std::runtime_error naming the line when the
// file is not made of them.
struct TSentenceFile {
    std::vector<TLine> readingWords;  // entries, one a line; "/" joins the forms of one entry
    std::vector<TLine> writingWords;
    std::vector<TLine> reading;       // sentences to read aloud
    std::vector<TLine> writing;       // sentences to write from dictation
};
TSentenceFile ReadSentenceFile(std::string_view text);

// The built-in file, read once.
const TSentenceFile &BuiltInSentences();

// The words of a sentence that no entry of the list covers, in order. An entry of several words
// covers them only all together and in order; case counts only where an entry has a capital
// (the first word of a sentence may have one).
std::vector<std::string> WordsOffList(std::string_view sentence, std::span<const TLine> entries);

} // namespace oathmark::english
