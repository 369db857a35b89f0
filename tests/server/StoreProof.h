#pragma once

#include "protocol/Frames.h"
#include "protocol/Sandbox.h"
#include "server/host/Crypto.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace server {

/// The key with which the stand-in store of a server run with --sandbox signs, from the server's database.
inline std::string storeKeyIn(const std::string& databaseFile)
{
    SQLite::Database database(databaseFile, SQLite::OPEN_READONLY);
    return database.execAndGet("SELECT value FROM secrets WHERE name = 'store_key'").getString();
}

/// What a client hands the payment vault for one order of a store offer, such as "coins1000", signed as the
/// stand-in store signs; the same order proves the same purchase again.
inline protocol::Pairs storeProof(const std::string& key, const std::string& orderId, const std::string& offerId)
{
    const auto receipt =
        fmt::format(R"({{"orderId":"{}","packageName":"{}","productId":"{}.{}","purchaseTime":1,"purchaseState":0,)"
                    R"("purchaseToken":"t"}})",
                    orderId, protocol::sandbox::BUNDLE_ID, protocol::sandbox::BUNDLE_ID, offerId);
    return {{"inapp_signed_data", R"({"orders":[)" + receipt + "]}"}, {"inapp_signature", signatureOf(receipt, key)}};
}

} // namespace server
