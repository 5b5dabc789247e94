// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace oathmark::ui {

// Colours of the new pages, dark enough for 4.5 : 1 on every background PagePalette gives
// (the original pages keep their named colours, chosen for a light background).
inline const QColor kDeepGreen{0x00, 0x64, 0x00};
inline const QColor kDeepRed{0xC0, 0x00, 0x00};

// The contrast of two colours as WCAG 2 measures it: 1 (none) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);
// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(const QColor &colour);

// The light background every page is drawn on.
QPalette LightPagePalette();
// The palette the window's pages are drawn in: the desktop's own while it draws dark text on a
// background at least as light as #E0E0E0; else (a dark desktop palette) the light one, which
// the pages' fixed colours need.
QPalette PagePalette(const QPalette &desktop);

} // namespace oathmark::ui
