// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace oathmark {

// A link's target without the blanks and control characters (codes 0 to 32) around it, as
// the About page's links are trimmed; a page's " https://..." then goes to the browser. A view
// into target: nothing is copied for the many links that have nothing to trim.
std::string_view TrimmedLinkTarget(std::string_view target);

// The mailto: link a view hands to the desktop's mail program, from a percent-encoded one: the
// address, the subject and the body and nothing else (no attachment, no hidden recipient, no
// header of any other name). A line break in the subject becomes a blank; in the body it stays
// a line break of the body's text; either way it cannot start a header. Empty when the link is
// not a mailto: link.
std::string MailtoForMailProgram(std::string_view link);

} // namespace oathmark
