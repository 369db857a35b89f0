#pragma once

#include "protocol/Value.h"

#include <map>
#include <optional>
#include <string>

namespace server {

class Database;

/// The players: who a login is, and the player objects that clients read.
class Accounts {
public:
    using Fields = std::map<std::string, protocol::Value>;

    static constexpr std::string_view PLAYER_OBJECTS = "PlayerObjects";
    static constexpr std::string_view SOCIAL_PREFIX = "fb";

    explicit Accounts(Database& database) : m_database(database) {}

    /// The opaque id of the guest with this device id, made on first sight. Only the id's hash is kept.
    std::string guest(const std::string& deviceId);
    /// "fb" and the social id, made on first sight with the gender that the social network knows.
    std::string social(const std::string& socialId, const std::string& gender);

    /// The fields that any player may read of a player object, or nothing if there is none.
    std::optional<Fields> playerObject(const std::string& player) const;

private:
    Database& m_database;
};

} // namespace server
