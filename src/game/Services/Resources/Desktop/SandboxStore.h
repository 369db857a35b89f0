#pragma once

#include "game/resources/pay/android/StoreBilling.h"

namespace providers::store {
class StoreBilling;
}

namespace game {

/// The stand-in store, which asks Buy or Cancel in the window and charges nothing.
class SandboxStore : public StoreBilling {
public:
    explicit SandboxStore(std::shared_ptr<providers::store::StoreBilling> store);

    bool isRunning() const override;
    void start(const std::string& publicKey) override;
    void purchase(const std::string& productId, Handlers handlers) override;

private:
    std::shared_ptr<providers::store::StoreBilling> m_store;
};

} // namespace game
