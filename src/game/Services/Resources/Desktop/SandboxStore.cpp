#include "game/Services/Resources/Desktop/SandboxStore.h"

#include "providers/store/StoreBilling.h"

namespace game {

SandboxStore::SandboxStore(std::shared_ptr<providers::store::StoreBilling> store) : m_store(std::move(store)) {}

bool SandboxStore::isRunning() const
{
    return m_store->isRunning();
}

void SandboxStore::start(const std::string& publicKey)
{
    // Ready or not, nothing changes: a purchase asked of a store that is not ready fails on its own.
    m_store->start(publicKey, nullptr, nullptr);
}

void SandboxStore::purchase(const std::string& productId, Handlers handlers)
{
    m_store->purchase(
        productId,
        [onSucceeded = std::move(handlers.onSucceeded)](const providers::store::StoreBilling::Purchases& paid) {
            std::vector<Purchase> purchases;
            for (const auto& one : paid)
                purchases.push_back({one.receipt, one.signature});
            if (onSucceeded)
                onSucceeded(purchases);
        },
        std::move(handlers.onFailed));
}

} // namespace game
