// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "seams.h"

#include <QString>

class QWidget;

namespace oathmark::ui {

// The English Test page lives in the interview module (kInterviewModule), beside the 2025
// Interview page: it shares that page's window helpers, and nothing of either is mapped at
// start-up. This is the module's entry point for it: makes the page, without a parent.
using TMakeEnglishPage = QWidget *(*)(const TSeams &seams, const std::function<void(const QString &)> &reportError);
inline constexpr const char *kEnglishPageMaker = "OathmarkMakeEnglishPage";

// The real English pages, made by the module in moduleFolder, loaded when the first page is made.
// Without the module the page is a note that says why, and the rest of the window works.
TEnglishPageMaker EnglishModulePages(QString moduleFolder);

} // namespace oathmark::ui
