/*
 * Fills a match with guests that need no client program. The constructor logs each one in and
 * sends it to a service room, joinTheMatch() moves them all into one match, and a thread then
 * pumps their connections and answers what they hear. From that moment the guests belong to the
 * thread, which runs until the destructor raises the stop flag and waits for it.
 */
#include "journeys/CrowdOfGuests.h"

namespace journeys {

namespace {

using protocol::FrameKind;
using protocol::Message;
using Clock = server::WireClient::Clock;

constexpr auto MATCH_ROOM = "Zolvane9";
constexpr std::chrono::seconds TURN_GIVEN_UP_AFTER{6};

} // namespace

// The number of guests so far makes the login name, "crowd-0" for the first. A guest whose login
// fails joins no service room but stays in the list.
CrowdOfGuests::CrowdOfGuests(std::uint16_t port, const std::vector<std::string>& names)
{
    for (const auto& name : names) {
        Guest guest{.client = std::make_unique<server::WireClient>(port), .name = name};
        if (guest.client->logInAsGuest("crowd-" + std::to_string(m_guests.size())))
            guest.client->join({.kind = FrameKind::CreateJoinRoom,
                                .type = "ServiceRoom9",
                                .visible = true,
                                .joinData = {{"name", name}, {"gender", "female"}, {"version", "40"}}});
        m_guests.push_back(std::move(guest));
    }
}

CrowdOfGuests::~CrowdOfGuests()
{
    // The flag comes before the join, or play() would never end. The thread is not joinable when
    // joinTheMatch() was not called or failed.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool CrowdOfGuests::joinTheMatch(const std::string& gameRoomId)
{
    for (Guest& guest : m_guests) {
        const auto listing = guest.client->request(
            {.kind = FrameKind::ListRooms, .type = MATCH_ROOM, .data = {{"gameRoomId", gameRoomId}}, .limit = 10});
        if (!listing || listing->rooms.empty())
            return false;
        guest.match = guest.client
                          ->join({.kind = FrameKind::JoinRoom,
                                  .id = listing->rooms.front().id,
                                  .type = MATCH_ROOM,
                                  .joinData = {{"first_name", guest.name}, {"platform", "FB"}, {"version", "40"}}})
                          .value_or(0);
        // No match has the number 0 here: it stands for a join that failed. Guests who joined
        // earlier stay in the match, but no thread starts to answer for them.
        if (guest.match == 0)
            return false;
        // Reading starts behind what was heard so far, and this is noted before "init" goes out so
        // that replies to it are not skipped.
        guest.read = guest.client->heard().size();
        guest.client->sendMessage(guest.match, Message("init"));
    }
    m_thread = std::thread([this] { play(); });
    return true;
}

void CrowdOfGuests::play()
{
    std::vector<server::WireClient*> clients;
    for (Guest& guest : m_guests)
        clients.push_back(guest.client.get());
    while (!m_stopping) {
        // The condition is constantly false, so the 100 ms limit ends each round and the stop flag
        // is looked at again.
        server::WireClient::pump(clients, Clock::now() + std::chrono::milliseconds(100), [] { return false; });
        for (Guest& guest : m_guests)
            answer(guest);
    }
}

void CrowdOfGuests::answer(Guest& guest)
{
    const auto& heard = guest.client->heard();
    for (; guest.read < heard.size(); ++guest.read) {
        const auto& frame = heard[guest.read];
        if (frame.kind == FrameKind::RoomMessage && frame.channel == guest.match && frame.message.type() == "draw") {
            guest.client->sendMessage(guest.match, Message("chooseWord", 0));
            guest.givesUpAt = Clock::now() + TURN_GIVEN_UP_AFTER;
        }
    }
    if (guest.givesUpAt && Clock::now() >= *guest.givesUpAt) {
        // Cleared so that one turn is given up once; a new "draw" sets the time again.
        guest.givesUpAt.reset();
        guest.client->sendMessage(guest.match, Message("skipRound"));
    }
}

} // namespace journeys
