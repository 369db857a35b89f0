#pragma once

#include "server/rooms/RoomTypes.h"
#include "server/rules/Levels.h"
#include "server/rules/Rules.h"
#include "server/rules/Wallet.h"

#include <unordered_map>

namespace server {

class MatchRoom;

/// What all the game's rooms share: the host's services, the players' wallets and who plays where.
struct RoomContext {
    explicit RoomContext(RoomServices& services)
        : services(services), wallet(services.database, services.rules.newPlayer), levels(services.rules.levels)
    {
    }

    const Rules& rules() const { return services.rules; }
    const Catalogue& catalogue() const { return services.catalogue; }

    /// A copy, so that the rooms depend only on what it refers to.
    RoomServices services;
    Wallet wallet;
    Levels levels;
    struct Seat {
        MatchRoom* room;
        int member;
    };
    /// Where each player sits in a match; a player sits in one at most.
    std::unordered_map<std::string, Seat> seats;
};

} // namespace server
