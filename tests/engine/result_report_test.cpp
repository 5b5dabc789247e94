// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_bank.h"
#include "errors.h"
#include "question_bank.h"
#include "result_report.h"
#include "support/full_disk.h"
#include "working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace oathmark;
namespace fs = std::filesystem;

namespace {

struct Positions {
    std::vector<std::int32_t> drawn{0}, correct{0}, chosen{0};
    void Add(std::int32_t q, std::int32_t c, std::int32_t u)
    {
        drawn.push_back(q);
        correct.push_back(c);
        chosen.push_back(u);
    }
    TRunRecord Record(std::int32_t correctCount) const
    {
        return {static_cast<std::int32_t>(drawn.size()) - 1, correctCount, drawn, correct, chosen};
    }
};

// Report files are written to the working folder, a fresh one for each test.
class ReportFile : public oathmark::testing::InFreshWorkingFolder {};

} // namespace

// The report's words and markup are the product's, so this test spells them out itself
// instead of taking the engine's constants; the other tests go by the constants.
TEST(ResultReport, WrongAnswerBlockForTheExample)
{
    Positions run;
    run.Add(1, 2, 1);
    TResultReport report;
    report.Build(run.Record(0), BuiltInQuestionBank());
    const std::vector<std::string> expected = {
        "<font color=\"#FFFFFF\" size=\"5\"><span style=\"font-weight: 700; background-color: #FF5050\">"
        "List of All Incorrect Answers</span></font><br><br><br>",
        "1. What are the colors of the flag?<br>",
        "<span style=\"background-color: #ff0000\">",
        "[A]  Blue, red and yellow<b><font face=\"Verdana\" size=\"1\" color=\"#FFFFFF\"><span style=\"background-color: "
        "#FF5050\">&nbsp;- YOUR ANSWER</span></font></b><br>",
        "</span>",
        "<span style=\"background-color: #00ff00\">",
        "[B]  Red, white and blue<b><font face=\"Verdana\" size=\"1\" color=\"#FFFFFF\"><span "
        "style=\"background-color: #008000\">&nbsp;- CORRECT ANSWER</span></font></b><br>",
        "</span>",
        "[C]  Red, green and blue<br>",
        "[D]  Red, gray and blue<br>",
        "<br><hr><br>",
    };
    EXPECT_EQ(report.Lines(), expected);
}

TEST(ResultReport, BlocksFollowTheAskedOrderAndSkipRightAnswers)
{
    const TQuestionBank &bank = BuiltInQuestionBank();
    Positions run;
    const std::int32_t order[] = {50, 3, 96, 12, 77};
    for (std::int32_t q : order) {
        const std::int32_t c = bank.CorrectOption(q);
        run.Add(q, c, c % 4 + 1); // always wrong
    }
    run.Add(20, bank.CorrectOption(20), bank.CorrectOption(20)); // right: no block
    TResultReport report;
    report.Build(run.Record(1), bank);
    ASSERT_EQ(report.Lines().size(), 1u + 5 * 10);
    for (int block = 0; block < 5; ++block) {
        EXPECT_EQ(report.Lines()[1 + 10 * block], bank.Question(order[block]) + std::string(TResultReport::LineBreak));
        EXPECT_EQ(report.Lines()[10 + 10 * block], TResultReport::Separator);
    }
}

TEST(ResultReport, OptionLinesKeepTheirBlanksAndTabs)
{
    const TQuestionBank &bank = BuiltInQuestionBank();
    for (int q = 1; q <= 96; ++q) {
        Positions run;
        const std::int32_t c = bank.CorrectOption(q);
        run.Add(q, c, c % 4 + 1);
        TResultReport report;
        report.Build(run.Record(0), bank);
        const std::string text = report.Text();
        for (int k = 1; k <= 4; ++k) {
            const std::string_view suffix = k == c           ? TResultReport::CorrectSuffix
                                            : k == c % 4 + 1 ? TResultReport::YourSuffix
                                                             : TResultReport::LineBreak;
            EXPECT_NE(text.find(bank.Option(q, k) + std::string(suffix)), std::string::npos) << q << "/" << k;
        }
    }
}

TEST(ResultReport, RecordShorterThanAskedIsRejected)
{
    const std::vector<std::int32_t> one{0, 1};
    TResultReport report;
    EXPECT_THROW(report.Build(TRunRecord{2, 0, one, one, one}, BuiltInQuestionBank()), EListError);
}

TEST_F(ReportFile, AllCorrectRunWritesOneLineWithCrLf)
{
    Positions run;
    run.Add(7, 3, 3);
    run.Add(8, 1, 1);
    TResultReport report;
    report.Build(run.Record(2), BuiltInQuestionBank());
    EXPECT_EQ(report.Save(), "result.html");
    // The product's words, spelt out as in WrongAnswerBlockForTheExample.
    EXPECT_EQ(ReadFile("result.html"),
              "<font color=\"#FFFFFF\" size=\"5\"><span style=\"font-weight: 700; background-color: #FF5050\">"
              "Congratulation, all of your answers were correct.</span></font><br><br><br>\r\n");
}

TEST_F(ReportFile, SaveWritesExactBytesAndReplacesTheWholeFile)
{
    {
        std::ofstream old("result.html", std::ios::binary);
        old << std::string(100000, 'x');
    }
    Positions run;
    run.Add(1, 2, 1);
    TResultReport report;
    report.Build(run.Record(0), BuiltInQuestionBank());
    report.Save();
    const std::string bytes = ReadFile("result.html");
    EXPECT_EQ(bytes, report.Text());
    EXPECT_EQ(bytes.substr(0, TResultReport::HeadingSomeWrong.size() + 2),
              std::string(TResultReport::HeadingSomeWrong) + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - TResultReport::Separator.size() - 2),
              std::string(TResultReport::Separator) + "\r\n");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 11);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 11);
}

std::vector<std::string> FolderEntries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ReportFile, UncreatableFileNamesFullPathAndReason)
{
    fs::create_directory("result.html"); // works as root too, unlike a read-only folder
    TResultReport report;
    Positions run;
    report.Build(run.Record(0), BuiltInQuestionBank());
    try {
        report.Save();
        FAIL() << "no error";
    } catch (const EFCreateError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + (Folder() / "result.html").string() + "\". Is a directory");
    }
    EXPECT_EQ(FolderEntries(Folder()), std::vector<std::string>{"result.html"}); // nothing left behind
}

TResultReport OneWrongAnswer()
{
    Positions run;
    run.Add(1, 2, 1);
    TResultReport report;
    report.Build(run.Record(0), BuiltInQuestionBank());
    return report;
}

TEST_F(ReportFile, FullDiskIsAStreamWriteErrorAndKeepsTheOldReportWhole)
{
    const std::string old = std::string(TResultReport::HeadingAllCorrect) + "\r\n";
    std::ofstream("result.html", std::ios::binary) << old;
    const TResultReport report = OneWrongAnswer();
    {
        const oathmark::testing::TFullDisk full(static_cast<rlim_t>(report.Text().size() / 2));
        try {
            report.Save();
            FAIL() << "no error";
        } catch (const EWriteError &error) {
            EXPECT_STREQ(error.what(), "Stream write error");
        }
    }
    EXPECT_EQ(ReadFile("result.html"), old);
    EXPECT_EQ(FolderEntries(Folder()), std::vector<std::string>{"result.html"}); // nothing left behind
}

// Whatever bears the report's name is replaced by the report and never written through: a
// link to a file of the user's, a link to where no file is yet, a second name of a file, a
// pipe nobody reads, a socket.
TEST_F(ReportFile, WhateverBearsTheNameIsReplacedNeverWrittenThrough)
{
    const fs::path elsewhere = Folder() / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path users = elsewhere / "bashrc";
    const fs::path dangling = elsewhere / "autostart" / "evil.desktop";
    const std::string usersText = "export PATH=/usr/bin\n";
    const struct {
        const char *name;
        std::function<void()> make;
    } cases[] = {
        {"link to a file of the user's", [&] { fs::create_symlink(users, "result.html"); }},
        {"link to where no file is", [&] { fs::create_symlink(dangling, "result.html"); }},
        {"link to a missing folder's file", [&] { fs::create_symlink(elsewhere / "none" / "x", "result.html"); }},
        {"second name of a file", [&] { fs::create_hard_link(users, "result.html"); }},
        {"pipe", [&] { ASSERT_EQ(::mkfifo("result.html", 0644), 0); }},
        {"socket", [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strcpy(address.sun_path, "result.html");
             ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
             ::close(fd);
         }},
    };
    const TResultReport report = OneWrongAnswer();
    for (const auto &c : cases) {
        std::ofstream(users, std::ios::binary) << usersText;
        c.make();
        EXPECT_NO_THROW(report.Save()) << c.name;
        struct stat status {};
        ASSERT_EQ(::lstat("result.html", &status), 0) << c.name;
        ASSERT_TRUE(S_ISREG(status.st_mode)) << c.name; // a pipe would block the reads below
        EXPECT_EQ(status.st_nlink, 1u) << c.name;
        EXPECT_EQ(ReadFile("result.html"), report.Text()) << c.name;
        EXPECT_EQ(ReadFile(users), usersText) << c.name;
        EXPECT_FALSE(fs::exists(dangling.parent_path())) << c.name;
        EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{"elsewhere", "result.html"})) << c.name;
        fs::remove("result.html");
    }
}

TEST_F(ReportFile, NewReportIsAnOrdinaryFileWhateverTheUmask)
{
    const TResultReport report = OneWrongAnswer();
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        const mode_t previous = ::umask(mask);
        report.Save();
        ::umask(previous);
        struct stat status {};
        ASSERT_EQ(::stat("result.html", &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}
