// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Judges a sentence written from dictation as the officer does: by whether it is the dictated
// sentence, not by its spelling. Spelling, capital and punctuation slips are forgiven unless the
// word becomes another word or cannot be recognised; short words ("the", "of", "is") may be left
// out; numbers may be digits or words; straight and curly apostrophes are the same. A different
// word, a content word left out or added, a shortened word ("Wash.", "US"), only one or two
// words, or nothing is not passed. Any bytes are safe; only the first 400 are judged.
bool WritingPasses(std::string_view dictated, std::string_view written);

namespace oathmark::english {

using ::WritingPasses;

// What one difference between the dictated and the written sentence is.
enum class TDifferenceKind {
    Capital,          // "washington"
    Punctuation,      // "Presidents Day", "DC"
    Spelling,         // "Presidnet"
    Joined,           // "Whitehouse"
    Split,            // "Thanks giving"
    WordForm,         // "state" for "states", "is" for "was"
    NumberForm,       // "50" for "fifty"
    ShortWordLeftOut, // "the" left out
    ShortWordChanged, // "on" for "in"
    ShortWordAdded,   // an extra "the"
    Repeated,         // a word written twice
    StrayLetter,      // a letter on its own, a slip of the keys
    TooManyShortWordsLeftOut,
    Shortened,        // "Wash.", "US", "&"
    OtherWord,        // a slip that makes another word: "flat" for "flag"
    Unrecognised,     // "Prsdnt" cannot be read as "President"
    Different,        // another word altogether
    LeftOut,          // a content word left out
    Added,            // a content word that was not dictated
    TooFewWords,      // only one or two words
    Nothing,          // nothing written
};

struct TWritingDifference {
    TDifferenceKind kind;
    bool forgiven = false;
    std::string written;  // the learner's word or words, as written; empty where left out
    std::string dictated; // the dictated word or words; empty where added
    // Where the difference stands in the written sentence, in bytes; for a word left out, both
    // are the place where it would have been.
    std::size_t writtenBegin = 0;
    std::size_t writtenEnd = 0;
};

struct TWritingVerdict {
    bool passed = false;
    std::vector<TWritingDifference> differences; // in the written sentence's order
};

TWritingVerdict JudgeWriting(std::string_view dictated, std::string_view written);

// The difference in plain words: "Presidnet: spelling, forgiven"; "Wash.: a shortened word, not
// allowed"; "Congress: left out, not allowed".
std::string DescribeDifference(const TWritingDifference &difference);

} // namespace oathmark::english
