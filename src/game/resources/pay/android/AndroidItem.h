#pragma once

#include "vantorix/pay/Item.h"

namespace game {

/// Goods of the device's store; a gold pack says how many coins it holds.
class AndroidItem : public vantorix::Item {
public:
    using Item::Item;

    int amount() const;
    /// The store's id: the bundle id, ".", then "coins" and the amount for gold, else "item" and the type.
    std::string productId(const std::string& bundleId) const;
};

} // namespace game
