#pragma once

#include "server/host/Link.h"
#include "server/host/Scheduler.h"

#include <set>
#include <string>
#include <vector>

namespace server {

/// One connection to the host: who it logged in as, its rooms, and what it may still send.
struct Client {
    explicit Client(Link& link) : link(link) {}

    bool loggedIn() const { return !player.empty(); }

    Link& link;
    /// Who the connection logged in as; empty before that.
    std::string player;
    /// The id that the client logged in with, which only it may see.
    std::string loginId;
    std::set<std::uint32_t> channels;
    /// Ids of rooms that it made without joining them.
    std::vector<std::string> madeRooms;
    /// Frames it may still send at once; refilled over time.
    double allowance = 0;
    Seconds lastFrame{};
    Timer loginDeadline;
    bool closed = false;
};

} // namespace server
