// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "build_settings.h"
#include "command_line.h"
#include "startup.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char *argv[])
{
    // Before the toolkit, which needs a display: --help and --version need none. The launcher
    // sets OATHMARK_ONLY_READ_ARGUMENTS to learn whether there is anything to answer.
    if (const auto status = oathmark::ui::AnswerCommandLine(argc, argv, oathmark::ui::kVersion,
                                                            std::getenv("OATHMARK_ONLY_READ_ARGUMENTS") != nullptr,
                                                            std::cout, std::cerr))
        return *status;
    oathmark::ui::TApplication application(argc, argv);
    return oathmark::ui::RunOathmark(application);
}
