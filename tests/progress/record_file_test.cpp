// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_day.h"
#include "record_file.h"
#include "scratch.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oathmark::progress {
namespace {

using testing::InChildAsUser;
using testing::Permissions;
using testing::ReadAll;
using testing::TScratch;
using testing::WriteAll;

// The n-th answer of a writer: a time of its own, so that every line differs.
std::string NthAnswer(int writer, int n)
{
    char time[32];
    std::snprintf(time, sizeof time, "2026-12-15T%02d:%02d:%02d", writer, (n / 60) % 60, n % 60);
    return AnswerLine({time, 0, n % 128 + 1, n % 3 != 0, THow::Typed, TPractice::Every});
}

TEST(RecordFile, BeginsAPrivateRecordAndReadsBackWhatItKeeps)
{
    TScratch folder;
    const mode_t umask = ::umask(0); // no umask may make it readable by others
    TRecordFile file(folder.Path());
    const TRecordFile::TLoaded first = file.Load();
    ::umask(umask);
    EXPECT_TRUE(first.record.answers.empty());
    EXPECT_TRUE(first.setAside.empty());
    EXPECT_EQ(file.Path(), folder / "progress.txt");
    EXPECT_EQ(ReadAll(file.Path()), "oathmark progress 1\n");
    EXPECT_EQ(Permissions(file.Path()), 0600u);

    file.Append(NthAnswer(1, 0));
    file.Append(NthAnswer(1, 1) + TestLine(true));
    TRecordFile again(folder.Path());
    const TRecord record = again.Load().record;
    ASSERT_EQ(record.answers.size(), 2u);
    EXPECT_EQ(record.answers[1].question, 2);
    EXPECT_TRUE(record.test6520);
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(RecordFile, MakesAnOthersReadableRecordPrivate)
{
    TScratch folder;
    WriteAll(folder / "progress.txt", HeaderLine() + NthAnswer(1, 0));
    ::chmod((folder / "progress.txt").c_str(), 0644);
    TRecordFile file(folder.Path());
    EXPECT_EQ(file.Load().record.answers.size(), 1u);
    EXPECT_EQ(Permissions(folder / "progress.txt"), 0600u);
}

TEST(RecordFile, ATornLastLineIsLeftOutAndTheNextAnswerStartsOnANewLine)
{
    TScratch folder;
    const std::string whole = HeaderLine() + NthAnswer(1, 0) + NthAnswer(1, 1);
    const std::string torn = NthAnswer(1, 2).substr(0, 20);
    WriteAll(folder / "progress.txt", whole + torn);
    {
        TRecordFile file(folder.Path());
        const TRecord record = file.Load().record;
        EXPECT_TRUE(record.tornLastLine);
        EXPECT_EQ(record.answers.size(), 2u);
        file.Append(NthAnswer(1, 3));
    }
    // The bytes are kept, as they were; the cut line is now one line skipped.
    EXPECT_EQ(ReadAll(folder / "progress.txt"), whole + torn + "\n" + NthAnswer(1, 3));
    TRecordFile file(folder.Path());
    const TRecord record = file.Load().record;
    EXPECT_FALSE(record.tornLastLine);
    EXPECT_EQ(record.skippedLines, 1);
    EXPECT_EQ(record.answers.size(), 3u);
}

TEST(RecordFile, AnUnreadableFileIsSetAsideUntouched)
{
    std::mt19937 random(34); // fixed: the same bytes every run
    std::string noise(4096, '\0');
    for (char &byte : noise)
        byte = static_cast<char>(random());
    const struct {
        const char *name;
        std::string bytes;
        const char *why;
    } rows[] = {{"random bytes", noise, "not a record"},
                {"a later version", "oathmark progress 2\nanswer in a new form\n", "later version"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TScratch folder;
        WriteAll(folder / "progress.txt", row.bytes);
        WriteAll(folder / "progress.unreadable-1.txt", "set aside earlier");
        TRecordFile file(folder.Path());
        const TRecordFile::TLoaded loaded = file.Load();
        EXPECT_EQ(loaded.setAside, folder / "progress.unreadable-2.txt");
        EXPECT_NE(loaded.setAsideWhy.find(row.why), std::string::npos) << loaded.setAsideWhy;
        EXPECT_EQ(ReadAll(loaded.setAside), row.bytes);
        EXPECT_EQ(ReadAll(folder / "progress.unreadable-1.txt"), "set aside earlier");
        EXPECT_TRUE(loaded.record.answers.empty());
        EXPECT_EQ(ReadAll(folder / "progress.txt"), HeaderLine());
    }
}

TEST(RecordFile, NeverReadsOrWritesThroughASymbolicLink)
{
    TScratch folder;
    WriteAll(folder / "elsewhere.txt", HeaderLine());
    ASSERT_EQ(::symlink((folder / "elsewhere.txt").c_str(), (folder / "progress.txt").c_str()), 0);
    TRecordFile file(folder.Path());
    try {
        file.Load();
        ADD_FAILURE() << "read through a link";
    } catch (const TRecordError &error) {
        EXPECT_NE(std::string(error.what()).find("symbolic link"), std::string::npos) << error.what();
    }
    EXPECT_THROW(file.Append(NthAnswer(1, 0)), TRecordError);
    EXPECT_EQ(ReadAll(folder / "elsewhere.txt"), HeaderLine());
    // The folder itself given as a link is refused too.
    TScratch other;
    ASSERT_EQ(::symlink(folder.Path().c_str(), (other / "linked").c_str()), 0);
    TRecordFile linked(other / "linked");
    EXPECT_THROW(linked.Load(), TRecordError);
}

TEST(RecordFile, AFullDiskIsToldAndLosesOnlyWhatWasNotKept)
{
    TScratch folder;
    TRecordFile file(folder.Path());
    file.Load();
    file.Append(NthAnswer(1, 0));
    const auto size = static_cast<rlim_t>(ReadAll(file.Path()).size());
    {
        const oathmark::testing::TFullDisk full(size + 10); // part of the next line fits
        try {
            file.Append(NthAnswer(1, 1));
            ADD_FAILURE() << "a full disk went unnoticed";
        } catch (const TRecordError &error) {
            EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos) << error.what();
        }
    }
    file.Append(NthAnswer(1, 2));
    TRecordFile again(folder.Path());
    const TRecord record = again.Load().record;
    ASSERT_EQ(record.answers.size(), 2u);
    EXPECT_EQ(record.answers[1].question, 3);
    EXPECT_EQ(record.skippedLines, 1); // the part that fitted
}

TEST(RecordFile, AReadOnlyFolderIsTold)
{
    TScratch folder;
    ::chmod(folder.Path().c_str(), 0500);
    const int status = InChildAsUser(
        [&] {
            TRecordFile file(folder.Path());
            try {
                file.Load();
                return 1;
            } catch (const TRecordError &error) {
                return std::string(error.what()).find("may not write") != std::string::npos ? 0 : 2;
            }
        },
        {folder.Path()});
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.txt"));
}

TEST(RecordFile, AWriterKilledMidAppendsKeepsEveryWholeLine)
{
    TScratch folder;
    TRecordFile(folder.Path()).Load();
    const pid_t writer = ::fork();
    if (writer == 0) {
        TRecordFile file(folder.Path());
        for (int n = 0;; ++n)
            file.Append(NthAnswer(1, n));
    }
    // Killed once it has written a good many lines, wherever it is.
    while (ReadAll(folder / "progress.txt").size() < 40000)
        ::usleep(1000);
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = ReadAll(folder / "progress.txt");
    const auto wholeLines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    TRecordFile file(folder.Path());
    const TRecord record = file.Load().record;
    EXPECT_EQ(record.answers.size(), wholeLines);
    EXPECT_EQ(record.skippedLines, 0);
    for (std::size_t n = 0; n < record.answers.size(); ++n)
        ASSERT_EQ(AnswerLine(record.answers[n]), NthAnswer(1, static_cast<int>(n))) << n;
}

TEST(RecordFile, TwoWritersAtOnceLoseNothing)
{
    TScratch folder;
    constexpr int kEach = 400;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        if (writers[w] == 0) {
            // Both begin the record, as two windows opened together do.
            TRecordFile file(folder.Path());
            file.Load();
            for (int n = 0; n < kEach; ++n)
                file.Append(NthAnswer(w + 1, n));
            ::_exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TRecordFile file(folder.Path());
    const TRecord record = file.Load().record;
    EXPECT_EQ(record.answers.size(), 2u * kEach);
    EXPECT_EQ(record.skippedLines, 0);
    const std::string text = ReadAll(folder / "progress.txt");
    EXPECT_EQ(text.find(HeaderLine()), 0u);
    EXPECT_EQ(text.find(HeaderLine(), 1), std::string::npos); // begun once
}

TEST(RecordFile, ForgettingLeavesNothingOfIt)
{
    TScratch folder;
    TRecordFile file(folder.Path());
    file.Load();
    file.Append(NthAnswer(1, 0));
    file.Forget();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
    file.Append(NthAnswer(1, 1)); // a new record, begun with its version line
    EXPECT_EQ(ReadAll(file.Path()), HeaderLine() + NthAnswer(1, 1));
}

// Two pages of one window (or two windows) keep the record each through a file of its own; one
// forgets it or sets it aside while the other holds it open to append.
TEST(RecordFile, AnAppendAfterAnotherForgotOrMovedTheRecordGoesToTheRecordOfItsName)
{
    for (const bool forgotten : {true, false}) {
        SCOPED_TRACE(forgotten ? "forgotten" : "set aside");
        TScratch folder;
        TRecordFile english(folder.Path()), interview(folder.Path());
        english.Load();
        english.Append(NthAnswer(1, 0));
        if (forgotten)
            interview.Forget();
        else
            ASSERT_EQ(::rename((folder / "progress.txt").c_str(), (folder / "progress.unreadable-1.txt").c_str()), 0);
        english.Append(NthAnswer(1, 1));
        EXPECT_EQ(ReadAll(folder / "progress.txt"), HeaderLine() + NthAnswer(1, 1));
    }
}

} // namespace
} // namespace oathmark::progress
