// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextBrowser;

namespace oathmark {

// Tells screen readers which link of a view has the keyboard focus. The toolkit's bridge to the
// desktop's readers has no hyperlink interface and no announcement, so while Tab rests on a link
// the view's accessible description is "Link: " and the link's text; the view's own description
// comes back when no link has the focus.
void AnnounceFocusedLinks(QTextBrowser *view);

// The text of the link that has the keyboard focus in view; empty when none has.
QString FocusedLinkText(const QTextBrowser &view);

} // namespace oathmark
