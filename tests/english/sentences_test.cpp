// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentences.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace oathmark::english {
namespace {

// Every practice sentence is made only of its list's entries; a fault names the word and line.
void ExpectOnList(const std::vector<TLine> &sentences, const std::vector<TLine> &entries, const char *list)
{
    for (const TLine &sentence : sentences)
        for (const std::string &word : WordsOffList(sentence.text, entries))
            ADD_FAILURE() << "sentences.txt line " << sentence.number << ": \"" << word
                          << "\" is not on the " << list << " list (" << sentence.text << ")";
}

TEST(SentencesTest, EverySentenceUsesOnlyItsListsWords)
{
    const TSentenceFile &file = BuiltInSentences();
    ExpectOnList(file.reading, file.readingWords, "reading");
    ExpectOnList(file.writing, file.writingWords, "writing");
}

TEST(SentencesTest, TheListsAreTheOfficialOnesAndTheSentencesEnough)
{
    const TSentenceFile &file = BuiltInSentences();
    EXPECT_EQ(file.readingWords.size(), 64u);
    EXPECT_EQ(file.writingWords.size(), 75u);
    EXPECT_GE(file.reading.size(), 60u);
    EXPECT_GE(file.writing.size(), 60u);
    std::size_t questions = 0;
    for (const TLine &line : file.reading)
        questions += line.text.back() == '?';
    EXPECT_GT(questions * 4, file.reading.size() * 3) << "reading sentences are mostly questions";
    for (const TLine &line : file.writing)
        EXPECT_EQ(line.text.back(), '.') << "line " << line.number << ": a writing sentence is a statement";
    for (const auto *part : {&file.reading, &file.writing}) {
        std::set<std::string> seen;
        for (const TLine &line : *part)
            EXPECT_TRUE(seen.insert(line.text).second) << "line " << line.number << " repeats \"" << line.text << "\"";
    }
}

TEST(SentencesTest, WordsOffListNamesWhatNoEntryCovers)
{
    const std::vector<TLine> entries{{"Father of Our Country", 1}, {"is/was/be", 2}, {"the", 3},
                                     {"Washington, D.C.", 4}, {"Presidents' Day", 5}, {"in", 6},
                                     {"capital", 7}, {"country", 8}, {"February", 9}};
    struct TRow { const char *sentence; std::vector<std::string> off; };
    const TRow rows[] = {
        {"Washington, D.C. is the capital.", {}},
        {"The capital is Washington, D.C.", {}},
        {"Presidents\xE2\x80\x99 Day is in February.", {}},  // a curly apostrophe is the same
        {"The Father of Our Country was Washington.", {"Washington"}},
        {"The Father of the country is here.", {"Father", "of", "here"}},  // an entry used whole only
        {"The capitol are in the country.", {"capitol", "are"}},            // only the listed forms
        {"the capital is Capital.", {"Capital"}},                           // a capital only at the start
    };
    for (const TRow &row : rows)
        EXPECT_EQ(WordsOffList(row.sentence, entries), row.off) << row.sentence;
}

TEST(SentencesTest, AFileOutOfItsPartsIsRefusedByLine)
{
    EXPECT_NO_THROW(ReadSentenceFile("# a comment\n\n[reading]\nWho?\n"));
    try {
        ReadSentenceFile("# a comment\n[reading]\nWho?\n[readings]\n");
        FAIL() << "an unknown part was read";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "line 4: \"[readings]\" is in no part of the file");
    }
    EXPECT_THROW(ReadSentenceFile("Who was first?\n"), std::runtime_error);
}

} // namespace
} // namespace oathmark::english
