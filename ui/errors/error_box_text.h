// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace oathmark::ui {

// The message with an invisible break opportunity (U+200B) after every kUnbrokenRun characters
// of a run without a blank, so that the error box can wrap any message (one naming a long
// file, say) inside the screen instead of cutting it off.
inline constexpr qsizetype kUnbrokenRun = 20;
QString WithBreakOpportunities(const QString &message);

} // namespace oathmark::ui
