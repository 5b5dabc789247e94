// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace oathmark::ui {
namespace {

struct TCase {
    std::vector<const char *> arguments; // after the program's name
    TCommand command;
    std::string refused;
};

TCommandLine Read(std::vector<const char *> arguments)
{
    arguments.insert(arguments.begin(), "oathmark");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, OursAnsweredTheToolkitsLeftToItAnythingElseRefused)
{
    const TCase cases[] = {
        {{}, TCommand::Run, ""},
        {{"--help"}, TCommand::Help, ""},
        {{"-h"}, TCommand::Help, ""},
        {{"--version"}, TCommand::Version, ""},
        {{"--version", "--help"}, TCommand::Help, ""},
        // The toolkit's options, with and without a value, in each way it takes them.
        {{"-platform", "offscreen", "-reverse", "--style", "fusion", "-style=fusion", "--stylesheet=a.qss"},
         TCommand::Run, ""},
        {{"-qwindowtitle", "--help"}, TCommand::Run, ""}, // a value, whatever it says
        {{"-display", ":1", "-name", "x", "-nograb", "-qmljsdebugger=port:1", "--version"}, TCommand::Version, ""},
        // Not ours, nor the toolkit's.
        {{"--bogus"}, TCommand::Refuse, "--bogus"},
        {{"file.txt"}, TCommand::Refuse, "file.txt"},
        {{"-"}, TCommand::Refuse, "-"},
        {{"--"}, TCommand::Refuse, "--"},
        {{"-help"}, TCommand::Refuse, "-help"},
        {{"--help=all"}, TCommand::Refuse, "--help=all"},
        {{"-platform=xcb"}, TCommand::Refuse, "-platform=xcb"}, // the toolkit takes it only apart
        {{"-style"}, TCommand::Refuse, "-style"},               // a value missing: the toolkit leaves it
        {{"--help", "extra"}, TCommand::Refuse, "extra"},       // refused even beside --help
        {{"-reverse", "-x", "-y"}, TCommand::Refuse, "-x"},      // the first one
    };
    for (const TCase &c : cases) {
        const TCommandLine line = Read(c.arguments);
        std::string shown;
        for (const char *argument : c.arguments)
            shown += std::string(" ") + argument;
        EXPECT_EQ(line.command, c.command) << shown;
        EXPECT_EQ(line.refused, c.refused) << shown;
    }
}

TEST(CommandLine, HelpIsOneParagraphNamingTheFoldersAndTheVersion)
{
    const std::string help = HelpText("9.8");
    EXPECT_EQ(help.rfind("Usage: oathmark [--help | --version]\n\n", 0), 0u);
    EXPECT_EQ(help.find("\n\n", help.find('\n') + 2), std::string::npos); // the one blank line is under the usage
    EXPECT_EQ(help.back(), '\n');
    for (const char *said : {"Oathmark 9.8 ", "study/", "answers/", "result.html", "$XDG_STATE_HOME/oathmark",
                             "~/.local/state/oathmark", "share/oathmark", "temporary"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
    for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 96u) << help.substr(start, end - start);
}

TEST(CommandLine, RefusalIsOneLineWhateverTheArgumentHolds)
{
    EXPECT_EQ(RefusalText("--bogus"), "oathmark: unknown argument '--bogus' (oathmark --help says what it takes)\n");
    const std::string odd = RefusalText("a\nb\rc\td\x1b[31me");
    EXPECT_EQ(odd.find('\n'), odd.size() - 1);
    EXPECT_EQ(odd.find('\r'), std::string::npos);
    EXPECT_EQ(odd.find('\x1b'), std::string::npos);
    EXPECT_NE(odd.find("'a?b?c?d?[31me'"), std::string::npos) << odd;
    EXPECT_LE(RefusalText(std::string(100000, 'x')).size(), 300u);
}

TEST(CommandLine, AnsweredWithItsStatusOnTheRightStream)
{
    struct TAnswer {
        std::vector<const char *> arguments;
        bool onlyRead;
        std::optional<int> status;
        bool out, err;
    };
    const TAnswer answers[] = {
        {{"--version"}, false, 0, true, false},
        {{"--help"}, true, 0, true, false},
        {{"--bogus"}, false, 2, false, true},
        {{"--bogus"}, true, 2, false, true},
        {{"-reverse"}, false, std::nullopt, false, false}, // the program starts
        {{"-reverse"}, true, 0, false, false},             // nothing to answer: the launcher goes on
    };
    for (const TAnswer &a : answers) {
        std::vector<const char *> argv = a.arguments;
        argv.insert(argv.begin(), "oathmark");
        std::ostringstream out, err;
        EXPECT_EQ(AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), "1.1", a.onlyRead, out, err), a.status)
            << a.arguments[0];
        EXPECT_EQ(!out.str().empty(), a.out) << a.arguments[0];
        EXPECT_EQ(!err.str().empty(), a.err) << a.arguments[0];
    }
    std::ostringstream out, err;
    const char *argv[] = {"oathmark", "--version"};
    AnswerCommandLine(2, argv, "1.1", false, out, err);
    EXPECT_EQ(out.str(), "Oathmark 1.1\n");
}

} // namespace
} // namespace oathmark::ui
