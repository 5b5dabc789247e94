// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_day.h"
#include "progress_lines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace oathmark::progress {
namespace {

const std::string kTime = "2026-12-15T10:00:05+01:00";

TAnswer Answer(int question, bool right, THow how = THow::Typed, std::string time = kTime)
{
    return {time, *ParseTimeDay(time), question, right, how, TPractice::Test2025};
}

TEST(CalendarDay, CountsLocalDatesAndReadsOnlyRealOnes)
{
    EXPECT_EQ(DayNumber(1970, 1, 1), 0);
    EXPECT_EQ(DayNumber(2027, 1, 2) - DayNumber(2026, 12, 15), 18);
    EXPECT_EQ(DayNumber(2028, 3, 1) - DayNumber(2028, 2, 28), 2); // a leap year
    for (const int day : {0, 20803, 21000, 36524, 59})
        EXPECT_EQ(ParseDate(DateText(day)), day) << DateText(day);
    EXPECT_EQ(DateText(DayNumber(2027, 2, 9)), "2027-02-09");
    for (const char *bad : {"2027-02-30", "2027-13-01", "2027-2-09", "2027-02-09x", "", "1969-12-31"})
        EXPECT_FALSE(ParseDate(bad)) << bad;
    EXPECT_EQ(ParseTimeDay("2026-12-15T23:59:59-08:00"), DayNumber(2026, 12, 15)); // the local day
    EXPECT_EQ(ParseTimeDay("2026-12-15T00:00:00Z"), DayNumber(2026, 12, 15));
    EXPECT_EQ(ParseTimeDay("2026-12-15T00:00:00"), DayNumber(2026, 12, 15));
    for (const char *bad : {"2026-12-15", "2026-12-15T24:00:00", "2026-12-15T10:00:00+1", "2026-12-15 10:00:00"})
        EXPECT_FALSE(ParseTimeDay(bad)) << bad;
}

TEST(ProgressLines, WhatIsWrittenIsReadBack)
{
    std::string text = HeaderLine();
    TAnswer shown = Answer(12, true, THow::Shown, "2026-12-16T08:30:00+01:00");
    shown.practice = TPractice::Review;
    text += AnswerLine(Answer(1, true)) + AnswerLine(shown) + AnswerLine(Answer(128, false, THow::Own));
    text += TestLine(true) + InterviewLine(DayNumber(2027, 2, 9));
    text += EnglishLine({"2026-12-16T09:00:00+01:00", 0, "writing", "w12", true});
    EXPECT_EQ(text.substr(0, text.find('\n')), "oathmark progress 1");

    const TRecord record = ParseRecord(text);
    ASSERT_EQ(record.answers.size(), 3u);
    EXPECT_EQ(record.answers[0].question, 1);
    EXPECT_TRUE(record.answers[0].right);
    EXPECT_EQ(record.answers[0].how, THow::Typed);
    EXPECT_EQ(record.answers[1].time, shown.time);
    EXPECT_EQ(record.answers[1].day, DayNumber(2026, 12, 16));
    EXPECT_EQ(record.answers[1].how, THow::Shown);
    EXPECT_EQ(record.answers[1].practice, TPractice::Review);
    EXPECT_FALSE(record.answers[2].right);
    EXPECT_EQ(record.answers[2].how, THow::Own);
    EXPECT_TRUE(record.test6520);
    EXPECT_EQ(record.interviewDay, DayNumber(2027, 2, 9));
    ASSERT_EQ(record.english.size(), 1u);
    EXPECT_EQ(record.english[0].part, "writing");
    EXPECT_EQ(record.english[0].item, "w12");
    EXPECT_EQ(record.english[0].day, DayNumber(2026, 12, 16));
    EXPECT_EQ(record.skippedLines, 0);
    EXPECT_FALSE(record.tornLastLine);
}

TEST(ProgressLines, AnOverruleSupersedesItsAnswerAndTheLastSettingWins)
{
    const std::string text = HeaderLine() + AnswerLine(Answer(5, true)) + AnswerLine(Answer(6, false, THow::Own)) +
                             OverruleLine(kTime, 5, false) + OverruleLine(kTime, 6, true) + TestLine(true) +
                             TestLine(false) + InterviewLine(DayNumber(2027, 2, 9)) + InterviewLine(std::nullopt);
    const TRecord record = ParseRecord(text);
    ASSERT_EQ(record.answers.size(), 2u);
    EXPECT_FALSE(record.answers[0].right);
    EXPECT_EQ(record.answers[0].how, THow::Overruled); // the judge's verdict, overruled
    EXPECT_TRUE(record.answers[1].right);
    EXPECT_EQ(record.answers[1].how, THow::Own); // the learner's own count, changed
    EXPECT_FALSE(record.test6520);
    EXPECT_FALSE(record.interviewDay);
    // An overrule of an answer the record does not hold changes nothing.
    const TRecord stray = ParseRecord(HeaderLine() + AnswerLine(Answer(5, true)) + OverruleLine(kTime, 7, false));
    EXPECT_TRUE(stray.answers[0].right);
    EXPECT_EQ(stray.skippedLines, 1);
}

TEST(ProgressLines, SkipsLaterKindsAndBrokenLinesAndNotesATornEnd)
{
    const std::string text = HeaderLine() + "streak 40 days\n\n" + AnswerLine(Answer(3, true)) +
                             "answer 2026-12-15T10:0\n" + "answer " + kTime + " 129 right typed 2025\n" +
                             "answer " + kTime + " 4 right typed 2025 extra\n" + "test 2024\n" +
                             AnswerLine(Answer(4, false)) + "answer 2026-12-15T10:00";
    const TRecord record = ParseRecord(text);
    ASSERT_EQ(record.answers.size(), 2u);
    EXPECT_EQ(record.answers[0].question, 3);
    EXPECT_EQ(record.answers[1].question, 4);
    EXPECT_EQ(record.skippedLines, 4);
    EXPECT_TRUE(record.tornLastLine);
}

// What is read must be what the writer could have written, or the record cannot be written
// again as it was read.
TEST(ProgressLines, SkipsAnEnglishItemTheWriterCannotHold)
{
    for (const char *item : {"w\t12", "r\r3", "\t"}) {
        const std::string line = std::string("english ") + kTime + " writing " + item + " right\n";
        const TRecord record = ParseRecord(HeaderLine() + line + EnglishLine({kTime, 0, "reading", "r3", true}));
        ASSERT_EQ(record.english.size(), 1u) << item;
        EXPECT_EQ(record.english[0].item, "r3");
        EXPECT_EQ(record.skippedLines, 1) << item;
        EXPECT_THROW(EnglishLine({kTime, 0, "writing", item, true}), std::invalid_argument) << item;
    }
}

TEST(ProgressLines, AFileThatIsNoRecordOrALaterOneIsUnreadable)
{
    for (const char *text : {"oathmark progress 2\n", "oathmark progress 10\nanswer", "\x89PNG\r\n\x1a\n",
                             "oathmark progress x\n", "Oathmark progress 1\n", "oathmark progress 1x\n"})
        EXPECT_THROW(ParseRecord(text), TUnreadableRecord) << text;
    EXPECT_NO_THROW(ParseRecord("oathmark progress 1"));
}

TEST(ProgressLines, RefusesToWriteWhatCannotBeReadBack)
{
    EXPECT_THROW(AnswerLine(Answer(0, true)), std::invalid_argument);
    EXPECT_THROW(AnswerLine({"yesterday", 0, 1, true, THow::Typed, TPractice::Every}), std::invalid_argument);
    EXPECT_THROW(OverruleLine("2026-12-15T10:00:05\nanswer", 1, true), std::invalid_argument);
    EXPECT_THROW(EnglishLine({kTime, 0, "speaking", "s1", true}), std::invalid_argument);
    EXPECT_THROW(EnglishLine({kTime, 0, "reading", "two words", true}), std::invalid_argument);
}

} // namespace
} // namespace oathmark::progress
