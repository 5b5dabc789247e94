// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;

namespace oathmark::ui {

// Which way a label widens when its text needs more room than the layout gave it.
enum class TGrowth { Rightward, AboutCentre };
// Widens a label whose text is wider than its layout size (the installed fonts run a few
// pixels wider than the ones it was drawn with), keeping its left edge or its centre.
void FitWidth(QLabel *label, TGrowth growth = TGrowth::Rightward);

// Sets a question label's text; its height grows with the wrapped lines (never below its own).
void SetWrappedText(QLabel *label, const QString &text);
// Sets a value label's text; like the layout's self-sizing labels it widens to fit the text.
void SetValueText(QLabel *label, const QString &text);

} // namespace oathmark::ui
