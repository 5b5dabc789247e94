// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace oathmark::ui {

// Hands an error message to the program's one error display (error_display.h), which shows it
// once the event that raised it has finished. Made once at start-up (RunOathmark) and handed
// down with the other side effects, to the modules too; tests hand in their own.
using TErrorReporter = std::function<void(const QString &message)>;

// Shows one error to the user and returns when it has been seen.
using TErrorPresenter = std::function<void(const QString &title, const QString &message)>;

// The real error presenter: a modal box with the error icon and an OK button.
void ShowModalErrorBox(const QString &title, const QString &message);

} // namespace oathmark::ui
