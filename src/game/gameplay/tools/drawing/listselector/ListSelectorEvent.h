#pragma once

#include "runtime/core/Event.h"

namespace game {

/// A cell's buy button was pressed, or the list was closed; it carries nothing else and does not bubble.
class ListSelectorEvent : public runtime::Event {
public:
    static constexpr std::string_view BUY = "buy";
    static constexpr std::string_view CLOSE = "close";

    explicit ListSelectorEvent(std::string_view type) : Event(type) {}
};

} // namespace game
