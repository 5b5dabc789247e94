// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace oathmark::ui {

// The program's icon (three standing figures) in all its drawn sizes. Each size is read from
// the resources only when a size near it is first asked for, so start-up pays for none.
QIcon ApplicationIcon();

} // namespace oathmark::ui
