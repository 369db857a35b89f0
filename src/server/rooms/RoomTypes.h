#pragma once

#include "server/rules/WordList.h"
#include "server/social/Friends.h"

namespace server {

class Catalogue;
class Database;
class RoomRegistry;
struct Rules;

/// What the host lends the game's rooms; it outlives them. The clock comes with the registry.
struct RoomServices {
    Database& database;
    /// The host may change the access rules while the rooms run.
    const Rules& rules;
    const Catalogue& catalogue;
    RandomBelow random;
    /// Friendships of the social network; without one, nobody has friends.
    SocialGraph friendsOf = nullptr;
};

/// Adds the lobby's service room, the match room and the four challenge rooms to the registry.
void registerRoomTypes(RoomRegistry& registry, RoomServices& services);

/// Whether a room of that type has a handler for messages of that type; false for a type of room that is not there.
bool roomHandles(std::string_view roomType, std::string_view messageType);

} // namespace server
