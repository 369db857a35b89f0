/*
 * Turns a store's signed proof of purchase into one row of the vault table. use() goes from the
 * cheap checks to the signature, and the receipt is parsed and its product looked up only once
 * receiptIn() has found the signature good. Each failed check throws a Refusal, and the insert at
 * the end is itself the test for an order that was used before.
 */
#include "server/host/Vault.h"

#include "server/host/Crypto.h"
#include "server/host/Room.h"
#include "server/rules/Catalogue.h"
#include "server/storage/Database.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace server {
namespace {

constexpr std::string_view ORDERS_OPENING = R"({"orders":[)";
constexpr std::string_view ORDERS_CLOSING = "]}";

const std::string& entry(const protocol::Pairs& pairs, const std::string& name)
{
    static const std::string none;
    const auto found = pairs.find(name);
    return found == pairs.end() ? none : found->second;
}

// A missing field and one that is not a string both read as empty, which use() then refuses.
std::string textIn(const nlohmann::json& record, const char* name)
{
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

Vault::Vault(Database& database, const Catalogue& catalogue, std::string bundleId, std::optional<std::string> storeKey)
    : m_database(database), m_catalogue(catalogue), m_bundleId(std::move(bundleId)), m_storeKey(std::move(storeKey))
{
}

// The id must be the bundle id, a dot and the offer's name: for the bundle "com.game",
// "com.game.gold" looks up "gold", while "com.gamegold" fails for want of the dot.
const StoreOffer* Vault::offerOf(std::string_view productId) const
{
    if (!productId.starts_with(m_bundleId) || productId.substr(m_bundleId.size(), 1) != ".")
        return nullptr;
    return m_catalogue.offer(productId.substr(m_bundleId.size() + 1));
}

bool Vault::sells(std::string_view productId) const
{
    return offerOf(productId) != nullptr;
}

std::string Vault::receiptIn(const protocol::Pairs& proof) const
{
    // The signature covers the receipt as the store wrote it, so it is cut out of the wrapper, not parsed out.
    std::string_view signedData = entry(proof, "inapp_signed_data");
    if (!signedData.starts_with(ORDERS_OPENING) || !signedData.ends_with(ORDERS_CLOSING) ||
        signedData.size() < ORDERS_OPENING.size() + ORDERS_CLOSING.size())
        throw Refusal("The proof of purchase is not well formed");
    signedData.remove_prefix(ORDERS_OPENING.size());
    signedData.remove_suffix(ORDERS_CLOSING.size());
    // The key is dereferenced unchecked, so use() has to test m_storeKey before it calls this.
    if (!isSignatureOf(entry(proof, "inapp_signature"), signedData, *m_storeKey))
        throw Refusal("The proof of purchase is not signed by the store");
    return std::string(signedData);
}

void Vault::use(const std::string& player, const std::string& provider, const protocol::Pairs& proof)
{
    if (!m_storeKey)
        throw Refusal("Buying is not available on this server");
    if (provider != PROVIDER)
        throw Refusal("Unknown payment provider");
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // is refused below.
    const auto receipt = nlohmann::json::parse(receiptIn(proof), nullptr, false);
    if (!receipt.is_object())
        throw Refusal("The receipt is not well formed");
    const auto orderId = textIn(receipt, "orderId");
    const auto productId = textIn(receipt, "productId");
    const auto* offer = offerOf(productId);
    if (!offer)
        throw Refusal("Unknown product");
    if (orderId.empty())
        throw Refusal("The receipt has no order id");
    // Looking and storing are one statement: an order that is already there changes no row, and
    // the count of 0 tells it apart.
    if (m_database.run("INSERT INTO vault (order_id, player, product) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", orderId,
                       player, offer->id) == 0)
        throw Refusal("The order has been used already");
    spdlog::info("player {} bought {}", player, offer->id);
}

} // namespace server
