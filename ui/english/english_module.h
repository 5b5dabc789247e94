// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "seams.h"

#include <QString>

class QWidget;

namespace oathmark::ui {

// The English Test module's file, which lies beside the program: the page with its sentences,
// word lists and writing judge, none of it needed until the page is opened.
inline constexpr const char *kEnglishModule = "liboathmark_english.so";

// The module's one entry point: makes the page, without a parent. Every side effect, errors
// included, comes in the seams.
using TMakeEnglishPage = QWidget *(*)(const TSeams &seams);
inline constexpr const char *kEnglishPageMaker = "OathmarkMakeEnglishPage";

// The real English pages, made by the module in moduleFolder, loaded when the first page is made.
// Without the module the page is a note that says why, and the rest of the window works.
TEnglishPageMaker EnglishModulePages(QString moduleFolder);

} // namespace oathmark::ui
