// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace oathmark::ui {

class TApplication;
class TForm1;

// Everything the program sets up on the application before its window is created:
// font substitutes, the default font, the program's icon and its menu entry's name.
void PrepareApplication(TApplication &application);

// Start-up as the program does it: prepare, make the side effects the window's pages use
// (random draws, the clock, links, the locale; the error boxes), create the window with them,
// show it, run until it closes.
// shown, if given, runs right after the window is shown (the start-up benchmark uses it).
int RunOathmark(TApplication &application, const std::function<void(TForm1 &)> &shown = {});

} // namespace oathmark::ui
