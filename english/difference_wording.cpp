// SPDX-License-Identifier: GPL-3.0-or-later
#include "writing_judge.h"

namespace oathmark::english {

std::string DescribeDifference(const TWritingDifference &difference)
{
    const std::string said = "\"" + difference.dictated + "\"";
    auto named = [&](const std::string &what) { return difference.written + ": " + what; };
    switch (difference.kind) {
    case TDifferenceKind::Capital: return named("capital letter, forgiven");
    case TDifferenceKind::Punctuation: return named("punctuation, forgiven");
    case TDifferenceKind::Spelling: return named("spelling, forgiven");
    case TDifferenceKind::Joined: return named("written as one word, forgiven");
    case TDifferenceKind::Split: return named("written as two words, forgiven");
    case TDifferenceKind::WordForm: return named("another form of " + said + ", forgiven");
    case TDifferenceKind::NumberForm: return named("the number " + said + " written another way, allowed");
    case TDifferenceKind::ShortWordLeftOut: return difference.dictated + ": a short word left out, allowed";
    case TDifferenceKind::ShortWordChanged: return named("a short word in place of " + said + ", forgiven");
    case TDifferenceKind::ShortWordAdded: return named("an extra short word, forgiven");
    case TDifferenceKind::Repeated: return named("written twice, forgiven");
    case TDifferenceKind::StrayLetter: return named("a stray letter, forgiven");
    case TDifferenceKind::TooManyShortWordsLeftOut:
        return "Too many short words left out: the sentence is lost, not allowed";
    case TDifferenceKind::Shortened: return named("a shortened word, not allowed");
    case TDifferenceKind::OtherWord: return named("another word in place of " + said + ", not allowed");
    case TDifferenceKind::Unrecognised: return named("cannot be read as " + said + ", not allowed");
    case TDifferenceKind::Different: return named("a different word in place of " + said + ", not allowed");
    case TDifferenceKind::LeftOut: return difference.dictated + ": left out, not allowed";
    case TDifferenceKind::Added: return named("a word that was not said, not allowed");
    case TDifferenceKind::TooFewWords: return "Only one or two words written, not allowed";
    case TDifferenceKind::Nothing: return "Nothing written, not allowed";
    }
    return difference.written;
}

} // namespace oathmark::english
