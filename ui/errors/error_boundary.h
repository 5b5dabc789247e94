// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_reporter.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace oathmark::ui {

// Said for a failure that carries no message of its own.
inline constexpr const char *kUnexpectedError =
    "Something went wrong that Oathmark did not expect. Try again, and restart Oathmark if it happens again.";

// Runs one action of ours from inside the toolkit (a slot, an event handler, an event filter).
// An exception must never unwind through the toolkit's own frames: it ends here, and its
// message goes to reportError. Returns whether the action completed.
bool RunGuarded(const TErrorReporter &reportError, const std::function<void()> &action) noexcept;

// A functor for connect() that runs action through RunGuarded, handing on the signal's
// arguments when action takes them.
template <typename Action>
auto Guarded(TErrorReporter reportError, Action action)
{
    return [reportError = std::move(reportError), action = std::move(action)](auto &&...arguments) {
        RunGuarded(reportError, [&] {
            if constexpr (std::is_invocable_v<const Action &, decltype(arguments)...>)
                action(std::forward<decltype(arguments)>(arguments)...);
            else
                action();
        });
    };
}

// What a widget whose handlers run inside the toolkit derives from: its Guarded and
// RunGuarded (which hide the free ones in its own members) report to the reporter it was given.
class TGuardedHandlers {
protected:
    explicit TGuardedHandlers(TErrorReporter reportError) : reportError_(std::move(reportError)) {}

    template <typename Action>
    auto Guarded(Action action) const
    {
        return ui::Guarded(reportError_, std::move(action));
    }
    bool RunGuarded(const std::function<void()> &action) const noexcept { return ui::RunGuarded(reportError_, action); }

    const TErrorReporter reportError_;
};

} // namespace oathmark::ui
