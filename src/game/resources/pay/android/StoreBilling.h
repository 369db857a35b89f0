#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"

#include <vector>

namespace game {

/// The device's store, where the player pays for goods.
class StoreBilling : public runtime::Object {
public:
    /// A paid purchase: the store's receipt, a JSON text, and the store's signature of exactly that text.
    struct Purchase {
        std::string receipt;
        std::string signature;
    };
    /// Exactly one of them ends each purchase, never inside the call; a cancel is a failure.
    struct Handlers {
        std::function<void(const std::vector<Purchase>&)> onSucceeded;
        vantorix::ErrorCallback onFailed;
    };

    virtual bool isRunning() const = 0;
    virtual void start(const std::string& publicKey) = 0;
    virtual void purchase(const std::string& productId, Handlers handlers) = 0;
};

} // namespace game
