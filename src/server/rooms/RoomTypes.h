#pragma once

#include <string>

namespace server {

class Catalogue;
class Database;
class RoomRegistry;
class Scheduler;
struct Rules;

/// What the host hands to the game's rooms. All of it outlives every room.
struct Services {
    Database& database;
    /// The access switches change on SIGHUP; the rest stays as it was read at the start.
    const Rules& rules;
    const Catalogue& catalogue;
    Scheduler& clock;
    /// The folder of rules.toml, catalogue.toml, achievements.toml and words/.
    const std::string& dataFolder;
};

/// Adds every room type that clients may ask for; called once, before the server listens.
void registerRoomTypes(RoomRegistry& registry, Services& services);

} // namespace server
