#pragma once

#include "server/WireClient.h"

#include <atomic>
#include <thread>

namespace journeys {

/// Guests who speak the wire protocol and sit in a match beside the driven clients, so that a screen shows a full
/// room: each takes the first word when it is dealt one and gives its turn up a few seconds later.
class CrowdOfGuests {
public:
    CrowdOfGuests(std::uint16_t port, const std::vector<std::string>& names);
    ~CrowdOfGuests();
    CrowdOfGuests(const CrowdOfGuests&) = delete;
    CrowdOfGuests& operator=(const CrowdOfGuests&) = delete;

    /// Every guest joins the match room of the lobby room `gameRoomId` that the listing gives first; false when one
    /// could not. From then on a thread of its own answers for them.
    bool joinTheMatch(const std::string& gameRoomId);

private:
    struct Guest {
        std::unique_ptr<server::WireClient> client;
        std::string name;
        std::uint32_t match = 0;
        std::size_t read = 0;
        std::optional<server::WireClient::Clock::time_point> givesUpAt;
    };

    void play();
    void answer(Guest& guest);

    std::vector<Guest> m_guests;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace journeys
