// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oathmark::ui {

// The window's caption, which the About page's title repeats.
inline constexpr const char *kCaption = "Oathmark 1.0 (oct.2002)";

} // namespace oathmark::ui
