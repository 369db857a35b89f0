#pragma once

#include "server/host/Web.h"

#include <functional>
#include <optional>
#include <string>

namespace server {
class Database;
}

namespace server::sandbox {

/// The stand-in store: sells what is on sale for nothing, with receipts signed by a key of its own.
class Store {
public:
    using IsOnSale = std::function<bool(std::string_view productId)>;

    /// A receipt as the store writes it, and its signature.
    struct Purchase {
        std::string receipt;
        std::string signature;
    };

    /// The key is made at the first start and kept in the database.
    Store(Database& database, IsOnSale isOnSale);

    const std::string& key() const { return m_key; }

    /// Nothing for a product that is not on sale.
    std::optional<Purchase> purchase(const std::string& productId) const;
    Purchase sign(std::string receipt) const;

    /// Answers the store's path of protocol::sandbox; nothing for any other.
    std::optional<WebResponse> answer(const WebRequest& request) const;

private:
    std::string m_key;
    IsOnSale m_isOnSale;
};

} // namespace server::sandbox
