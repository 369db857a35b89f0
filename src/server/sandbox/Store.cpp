/*
 * Makes signed receipts for products on sale and hands them out over the store's web path. The
 * constructor loads the signing key, creating it if the database has none, and purchase() and
 * outside callers both sign through sign(). Purchases are not recorded, so asking twice for one
 * product gives two receipts with order ids of their own.
 */
#include "server/sandbox/Store.h"

#include "protocol/Sandbox.h"
#include "server/host/Crypto.h"
#include "server/storage/Database.h"

#include <nlohmann/json.hpp>

namespace server::sandbox {
namespace {

constexpr const char* KEY_NAME = "store_key";
constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t ORDER_BYTES = 12;

std::string keyIn(Database& database)
{
    // Once a key is stored, the conflict clause discards the new random value and the query below
    // reads the old one, so receipts signed before a restart still match the key.
    database.run("INSERT INTO secrets (name, value) VALUES (?, ?) ON CONFLICT DO NOTHING", KEY_NAME,
                 randomHex(KEY_BYTES));
    auto row = database.query("SELECT value FROM secrets WHERE name = ?", KEY_NAME);
    row.executeStep();
    return row.getColumn(0).getString();
}

} // namespace

Store::Store(Database& database, IsOnSale isOnSale) : m_key(keyIn(database)), m_isOnSale(std::move(isOnSale)) {}

std::optional<Store::Purchase> Store::purchase(const std::string& productId) const
{
    if (!m_isOnSale(productId))
        return std::nullopt;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const nlohmann::json receipt{{"orderId", "SANDBOX." + randomHex(ORDER_BYTES)},
                                 {"packageName", protocol::sandbox::BUNDLE_ID},
                                 {"productId", productId},
                                 {"purchaseTime", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                                 {"purchaseState", 0},
                                 {"purchaseToken", randomHex(ORDER_BYTES)}};
    return sign(receipt.dump());
}

Store::Purchase Store::sign(std::string receipt) const
{
    // Must run before the receipt is moved into the result, or it would sign a moved-from string.
    // The signature covers the exact text, so writing the JSON out again with other spacing or
    // order would break it.
    auto signature = signatureOf(receipt, m_key);
    return {std::move(receipt), std::move(signature)};
}

std::optional<WebResponse> Store::answer(const WebRequest& request) const
{
    if (request.path != protocol::sandbox::PURCHASE_PATH)
        return std::nullopt;
    if (request.method != WebRequest::Method::Post)
        return WebResponse::error(405, "Method not allowed");
    const auto bought = purchase(request.parameter("product"));
    if (!bought)
        return WebResponse::error(404, "The store does not sell this product");
    return WebResponse::json(nlohmann::json{{"receipt", bought->receipt}, {"signature", bought->signature}}.dump());
}

} // namespace server::sandbox
