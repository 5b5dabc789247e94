// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace oathmark::ui {

class TAsUrlLabel;

// A hyperlink label as a screen reader should see it: a link, named by its caption, with a
// press action that opens it as a click does.
QAccessibleInterface *LinkAccessible(TAsUrlLabel *link);

} // namespace oathmark::ui
