#pragma once

#include <string_view>

namespace game {

/// The names of a list selector's events, which carry nothing else.
struct ListSelectorEvent {
    /// A cell's buy button was pressed.
    static constexpr std::string_view BUY = "buy";
    /// The list was closed.
    static constexpr std::string_view CLOSE = "close";
};

} // namespace game
