// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "seams.h"

#include <QString>

#include <functional>

class QWidget;

namespace oathmark::ui {

// The interview module's file, which lies beside the program. It holds the "2025 Interview"
// page with its run, the answer judge and the 2025 list: more code and data than the rest of
// the program, none of it needed until the page is opened.
inline constexpr const char *kInterviewModule = "liboathmark_interview.so";

// What the program lends the module's page: its side effects (the error reporter among them)
// and the way to the guides. The module reaches nothing of the program by any other road.
struct TInterviewHost {
    const TSeams &seams;
    TGuideOpener openGuide;
};

// The module's one entry point: makes the page, without a parent.
using TMakeInterviewPage = QWidget *(*)(const TInterviewHost &host);
inline constexpr const char *kInterviewPageMaker = "OathmarkMakeInterviewPage";

// The real interview pages: made by the module in moduleFolder, loaded when the first page is
// made. Without the module the page is a note that says why, and the rest of the window works.
TInterviewPageMaker InterviewModulePages(QString moduleFolder);

} // namespace oathmark::ui
