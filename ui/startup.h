// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oathmark::ui {

class TApplication;

// Everything the program sets up on the application before its window is created:
// font substitutes, the default font and the program's icon.
void PrepareApplication(TApplication &application);

} // namespace oathmark::ui
