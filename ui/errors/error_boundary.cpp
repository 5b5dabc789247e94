// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_boundary.h"

#include "error_display.h"
#include "shown_text.h"

#include <exception>

namespace oathmark::ui {
namespace {

void Report(const char *what) noexcept
{
    try {
        // Messages may name files, whose names are bytes that need not be UTF-8.
        ReportError(ShownText(QByteArrayView(what)));
    } catch (...) {
        // Not even the message could be made: there is nothing left to show.
    }
}

} // namespace

bool RunGuarded(const std::function<void()> &action) noexcept
{
    try {
        action();
        return true;
    } catch (const std::exception &error) {
        Report(error.what());
    } catch (...) {
        Report("Unknown error");
    }
    return false;
}

} // namespace oathmark::ui
