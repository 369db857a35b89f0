#pragma once

#include "server/host/Room.h"

namespace server {

/// The lobby's list of open challenges, which is empty until players can draw them.
class ChallengeListRoom : public Room {
public:
    static constexpr std::string_view TYPE = "ChallengesRoomV010300";

    using Room::Room;

protected:
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;
};

} // namespace server
