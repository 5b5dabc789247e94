// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace oathmark::ui {

// What the command line asks for. The program takes --help (or -h) and --version, and leaves
// the toolkit's own options (-platform xcb, -style=fusion, -reverse, ...) to the toolkit;
// anything else is refused.
enum class TCommand { Run, Help, Version, Refuse };

struct TCommandLine {
    TCommand command = TCommand::Run;
    std::string refused; // the first argument refused, for TCommand::Refuse
};

// Reads argv[1] to argv[argc - 1]; an option of the toolkit's that takes a value takes the
// argument after it, whatever it says.
TCommandLine ReadCommandLine(int argc, const char *const *argv);

// What --help prints: how to call it, then one paragraph on what it does and the folders it
// reads and writes.
std::string HelpText(std::string_view version);
// What --version prints.
std::string VersionText(std::string_view version);
// The one line said of an argument refused.
std::string RefusalText(std::string_view argument);

// Answers the command line before the toolkit starts (it needs no display): prints the help
// or the version to out, or the refusal to err, and gives the exit status, 0 or 2. For a
// command line to run with, gives nothing, or 0 when onlyRead (the launcher asks so, to learn
// whether there is anything to answer before it prepares a folder).
std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::string_view version, bool onlyRead,
                                     std::ostream &out, std::ostream &err);

} // namespace oathmark::ui
