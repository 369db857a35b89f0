#pragma once

#include "protocol/Frames.h"
#include "protocol/Sandbox.h"
#include "server/host/Crypto.h"
#include "support/Peer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <fmt/format.h>
#include <poll.h>

// What a server run with --sandbox offers in place of the social network and the store, as tests reach it.
namespace server {

/// A token of the stand-in social network for one of its people, by the social id, such as "100001".
inline std::string socialToken(std::uint16_t port, const std::string& account)
{
    support::Peer peer(support::Peer::connectTo(port));
    const auto body = "account=" + account;
    peer.send(fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                          protocol::sandbox::LOGIN_PATH, body.size(), body));
    // The server closes the connection after its answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (peer.receive() && std::chrono::steady_clock::now() < deadline) {
        peer.flush();
        pollfd waiting{.fd = peer.descriptor(),
                       .events = static_cast<short>(POLLIN | (peer.hasOutput() ? POLLOUT : 0))};
        ::poll(&waiting, 1, 100);
    }
    // The answer is flat JSON: {"access_token":"...","id":"..."}.
    const std::string key = R"("access_token":")";
    const auto& answer = peer.input();
    const auto begin = answer.find(key);
    if (begin == std::string::npos)
        throw std::runtime_error("no token for " + account + ": " + answer);
    return answer.substr(begin + key.size(), answer.find('"', begin + key.size()) - begin - key.size());
}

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
