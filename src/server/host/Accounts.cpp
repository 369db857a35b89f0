/*
 * Turns a device or social id into a player id, adding a row to the players table at first sight,
 * and reads the profile stored under such an id.
 */
#include "server/host/Accounts.h"

#include "server/host/Crypto.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr std::size_t GUEST_ID_BYTES = 10;

} // namespace

std::string Accounts::guest(const std::string& deviceId)
{
    const auto hash = hashOf(deviceId);
    // The table holds only the hash of the device id, so the lookup must hash in the same way as
    // the insert below.
    auto found = m_database.query("SELECT id FROM players WHERE device_hash = ?", hash);
    if (found.executeStep())
        return found.getColumn(0).getString();
    auto id = "g" + randomHex(GUEST_ID_BYTES);
    m_database.run("INSERT INTO players (id, device_hash) VALUES (?, ?)", id, hash);
    return id;
}

std::string Accounts::social(const std::string& socialId, const std::string& gender)
{
    auto id = std::string(SOCIAL_PREFIX) + socialId;
    // For a returning player the insert does nothing, so the stored gender stays and the one
    // passed in is ignored.
    m_database.run("INSERT INTO players (id, gender) VALUES (?, ?) ON CONFLICT DO NOTHING", id, gender);
    return id;
}

std::optional<Accounts::Fields> Accounts::playerObject(const std::string& player) const
{
    auto row = m_database.query("SELECT name, gender, avatar FROM players WHERE id = ?", player);
    if (!row.executeStep())
        return std::nullopt;
    return Fields{{"Name", row.getColumn(0).getString()},
                  {"Gender", row.getColumn(1).getString()},
                  {"Avatar", row.getColumn(2).getInt()}};
}

} // namespace server
