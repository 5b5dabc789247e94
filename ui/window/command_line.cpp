// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <algorithm>
#include <array>

namespace oathmark::ui {
namespace {

using namespace std::string_view_literals;

// The options the toolkit takes out of the command line (Qt 6: the application, the widgets
// and the X11 platform), by their name after one "-"; each may also be written with "--".
constexpr std::array kQtFlags = {"reverse"sv, "widgetcount"sv, "nograb"sv, "dograb"sv, "testability"sv, "qdevel"sv};
constexpr std::array kQtOptionsWithValue = {
    "platform"sv, "platformpluginpath"sv, "platformtheme"sv, "plugin"sv, "qwindowgeometry"sv, "geometry"sv,
    "qwindowicon"sv, "icon"sv, "qwindowtitle"sv, "title"sv, "session"sv, "display"sv, "name"sv, "style"sv,
    "stylesheet"sv, "visual"sv};
// Those also written joined to their value: -style=fusion.
constexpr std::array kQtJoinedOptions = {"style="sv, "stylesheet="sv, "qmljsdebugger="sv};

template <typename List> bool Holds(const List &list, std::string_view name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The option's name without its "-" or "--"; empty for what is not an option.
std::string_view OptionName(std::string_view argument)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(2);
    else if (argument.starts_with('-'))
        argument.remove_prefix(1);
    else
        return {};
    return argument;
}

bool IsJoinedQtOption(std::string_view name)
{
    return std::any_of(kQtJoinedOptions.begin(), kQtJoinedOptions.end(),
                       [name](std::string_view joined) { return name.starts_with(joined); });
}

} // namespace

TCommandLine ReadCommandLine(int argc, const char *const *argv)
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = OptionName(argument);
        if (argument == "--help" || argument == "-h")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (Holds(kQtFlags, name) || IsJoinedQtOption(name))
            continue;
        else if (Holds(kQtOptionsWithValue, name) && i + 1 < argc)
            ++i;
        else
            return {TCommand::Refuse, std::string(argument)};
    }
    if (help)
        return {TCommand::Help, {}};
    if (version)
        return {TCommand::Version, {}};
    return {};
}

std::string HelpText(std::string_view version)
{
    std::string text = "Usage: oathmark [--help | --version]\n\n";
    text += "Oathmark ";
    text += version;
    text += R"( opens a window to study for the civics test of the US naturalisation
interview; it takes no other arguments than these and the toolkit's own (such as -platform or
-style). It reads its study guides and answer pages from the study/ and answers/ folders of
the folder it runs in, and writes the report of the latest test there (result.html). The
oathmark command chooses that folder: each user's own $XDG_STATE_HOME/oathmark (by default
~/.local/state/oathmark), which links to the installed pages; for an installation of one's
own in one's home, its share/oathmark; with no folder to write in, a temporary one, deleted
when Oathmark closes. The learner's record of answers is kept in the user's own folder, as
progress.txt.
)";
    return text;
}

std::string VersionText(std::string_view version)
{
    std::string text = "Oathmark ";
    text += version;
    text += "\n";
    return text;
}

std::string RefusalText(std::string_view argument)
{
    // Said on one line, whatever it holds: a control character shows as "?", and a long one
    // is cut.
    constexpr std::size_t kLongest = 200;
    std::string text = "oathmark: unknown argument '";
    for (const char c : argument.substr(0, kLongest))
        text += static_cast<unsigned char>(c) < 0x20 || c == '\x7f' ? '?' : c;
    if (argument.size() > kLongest)
        text += "...";
    text += "' (oathmark --help says what it takes)\n";
    return text;
}

std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::string_view version, bool onlyRead,
                                     std::ostream &out, std::ostream &err)
{
    const TCommandLine line = ReadCommandLine(argc, argv);
    switch (line.command) {
    case TCommand::Help:
        out << HelpText(version) << std::flush;
        return 0;
    case TCommand::Version:
        out << VersionText(version) << std::flush;
        return 0;
    case TCommand::Refuse:
        err << RefusalText(line.refused) << std::flush;
        return 2;
    case TCommand::Run:
        break;
    }
    return onlyRead ? std::optional<int>(0) : std::nullopt;
}

} // namespace oathmark::ui
