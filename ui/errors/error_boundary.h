// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace oathmark::ui {

// Runs one action of ours from inside the toolkit (a slot, an event handler, an event filter).
// An exception must never unwind through the toolkit's own frames: it ends here, and its
// message goes to the application's error display. Returns whether the action completed.
bool RunGuarded(const std::function<void()> &action) noexcept;

// A functor for connect() that runs action through RunGuarded, handing on the signal's
// arguments when action takes them.
template <typename Action>
auto Guarded(Action action)
{
    return [action = std::move(action)](auto &&...arguments) {
        RunGuarded([&] {
            if constexpr (std::is_invocable_v<const Action &, decltype(arguments)...>)
                action(std::forward<decltype(arguments)>(arguments)...);
            else
                action();
        });
    };
}

} // namespace oathmark::ui
