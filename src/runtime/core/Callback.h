#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <utility>

namespace runtime {

/// A callback for later work that does nothing once `owner` has ended, and keeps it alive while it runs.
///
/// `bound(this, &Lobby::onJoined)` or `bound(this, [this](int gold) { ... })`.
template <class Owner, class Function>
auto bound(Owner* owner, Function function)
{
    return [owner, function = std::move(function), lifetime = Lifetime(owner)](auto&&... arguments) mutable {
        const auto hold = lifetime.hold();
        if (!hold)
            return;
        if constexpr (!std::is_member_function_pointer_v<Function>)
            function(std::forward<decltype(arguments)>(arguments)...);
        else if constexpr (std::is_invocable_v<Function, Owner*>)
            (owner->*function)();
        else
            (owner->*function)(std::forward<decltype(arguments)>(arguments)...);
        (void)owner;
    };
}

/// Empties a stored one-shot callback, then calls it if it was set, so that it may store a new one or end its owner.
template <class... Parameters, class... Arguments>
void callOnce(std::function<void(Parameters...)>& callback, Arguments&&... arguments)
{
    if (const auto taken = std::exchange(callback, nullptr))
        taken(std::forward<Arguments>(arguments)...);
}

} // namespace runtime
