#pragma once

#include "providers/store/PurchaseDialog.h"
#include "runtime/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace providers::store {

/// The device's store, answered by the server's stand-in: it sells for nothing, and the server signs the receipts.
class StoreBilling : public runtime::Object {
public:
    /// What the store hands over for one bought product.
    struct Purchase {
        /// JSON, as the store wrote it; it holds a unique "orderId" and the "productId".
        std::string receipt;
        std::string signature;
    };
    using Purchases = std::vector<Purchase>;

    /// The stand-in works wherever the game's server does.
    static bool isSupported() { return true; }

    StoreBilling(std::string serverUrl, std::shared_ptr<PurchaseDialog> dialog);

    bool isRunning() const { return m_running; }
    /// Answers never inside this call. The key is the one that a store would check receipts with.
    void start(const std::string& publicKey, std::function<void()> onReady, std::function<void()> onNotSupported);
    /// One purchase per answer; a cancel fails too. A new purchase drops the answer of one still open.
    void purchase(const std::string& productId, std::function<void(const Purchases&)> onSucceeded,
                  std::function<void(const std::string& error)> onFailed);

private:
    void buy(const std::string& productId);
    void fail(const std::string& error);

    std::string m_serverUrl;
    std::shared_ptr<PurchaseDialog> m_dialog;
    bool m_running = false;
    int m_lastPurchase = 0;
    std::function<void(const Purchases&)> m_onSucceeded;
    std::function<void(const std::string&)> m_onFailed;
};

} // namespace providers::store
