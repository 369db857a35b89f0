#pragma once

#include "protocol/Frames.h"

#include <optional>
#include <string>

namespace server {

class Catalogue;
class Database;
struct StoreOffer;

/// Takes proofs of purchases from the store and keeps each order for the rooms to deliver, once.
class Vault {
public:
    static constexpr std::string_view PROVIDER = "googleplayv2";

    /// Without a key nothing can be proved, so every purchase is refused.
    Vault(Database& database, const Catalogue& catalogue, std::string bundleId, std::optional<std::string> storeKey);

    /// Throws a Refusal unless the proof is signed by the store, names a product on sale and an order not seen before.
    void use(const std::string& player, const std::string& provider, const protocol::Pairs& proof);

    /// Whether the store's product id names an offer of the catalogue.
    bool sells(std::string_view productId) const;

private:
    const StoreOffer* offerOf(std::string_view productId) const;
    std::string receiptIn(const protocol::Pairs& proof) const;

    Database& m_database;
    const Catalogue& m_catalogue;
    std::string m_bundleId;
    std::optional<std::string> m_storeKey;
};

} // namespace server
