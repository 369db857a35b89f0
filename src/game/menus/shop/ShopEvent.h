#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace game {

/// A category of the shop asked for, or the shop closed.
class ShopEvent : public runtime::Event {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";

    ShopEvent(std::string_view type, std::string shopId) : runtime::Event(type), shopId(std::move(shopId)) {}

    /// A `ShopType` for `OPEN`.
    std::string shopId;
};

} // namespace game
