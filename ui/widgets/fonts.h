// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace oathmark::ui {

// A font by family, character height in pixels and weight.
QFont PixelFont(const QString &family, int pixelHeight, QFont::Weight weight = QFont::Normal);
// "MS Sans Serif" 11 px: the window's default font.
QFont DefaultFont();

// Maps the families the layout names to installed fonts of close metrics.
void InstallFontSubstitutes();

} // namespace oathmark::ui
