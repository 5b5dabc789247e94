// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oathmark::ui {

// Gives drop-downs, tab bars, lists and our hyperlink labels the accessibility interfaces that
// tell screen readers what the window shows (see accessible_*.h). Once, at start-up.
void InstallAccessibleInterfaces();

} // namespace oathmark::ui
