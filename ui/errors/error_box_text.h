// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

namespace oathmark::ui {

// The message with an invisible break opportunity (U+200B) after every kUnbrokenRun characters
// of a run without a blank, so that the error box can wrap any message (one naming a long
// file, say) inside the screen instead of cutting it off.
// The breaks are for display only: a message that holds U+200B of its own gets none, so
// that they can be told apart.
inline constexpr qsizetype kUnbrokenRun = 20;
QString WithBreakOpportunities(const QString &message);

// While owner (the box) lives, whatever is copied from it (Ctrl+C on the box, a selection in its
// text) reaches the clipboard without those breaks: a copied path names the real file.
void CopiedWithoutBreakOpportunities(QObject *owner, const QString &message);

} // namespace oathmark::ui
