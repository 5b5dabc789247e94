// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_boundary.h"

#include "shown_text.h"

#include <QtGlobal>

#include <exception>

namespace oathmark::ui {
namespace {

void Report(const TErrorReporter &reportError, const char *what) noexcept
{
    try {
        // Messages may name files, whose names are bytes that need not be UTF-8.
        if (reportError)
            reportError(ShownText(QByteArrayView(what)));
        else
            qWarning("%s", what);
    } catch (...) {
        // Not even the message could be made: there is nothing left to show.
    }
}

} // namespace

bool RunGuarded(const TErrorReporter &reportError, const std::function<void()> &action) noexcept
{
    try {
        action();
        return true;
    } catch (const std::exception &error) {
        Report(reportError, error.what());
    } catch (...) {
        Report(reportError, kUnexpectedError);
    }
    return false;
}

} // namespace oathmark::ui
