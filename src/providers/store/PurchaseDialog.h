#pragma once

#include <functional>
#include <string>

namespace providers::store {

/// The store's Buy/Cancel dialog for one product.
class PurchaseDialog {
public:
    virtual ~PurchaseDialog() = default;

    /// Ends in exactly one of the two.
    virtual void confirm(const std::string& productId, std::function<void()> onBuy, std::function<void()> onCancel) = 0;
};

} // namespace providers::store
