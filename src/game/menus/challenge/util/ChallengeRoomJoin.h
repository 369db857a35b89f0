#pragma once

#include "game/menus/challenge/util/ReconnectTimer.h"
#include "runtime/core/Object.h"
#include "runtime/core/Timer.h"

#include <functional>
#include <memory>

namespace vantorix {
class Room;
}

namespace game {

/// The join of a challenge room, shared by the screens that ask for one: a request made afresh for every attempt,
/// only the answer to the latest attempt taken (a room that arrives for an older one is left at once), and the
/// `ReconnectTimer` that adds one attempt every 20 seconds while the owner holds no room. A refused attempt is tried
/// again after a pause, so that a server that refuses is not asked again and again at once. Each further attempt goes
/// through the owner's `tryToReconnect`, which makes it with `attempt`.
class ChallengeRoomJoin : public runtime::Object {
public:
    using MakeRequest = std::function<std::shared_ptr<vantorix::Room>()>;
    using Joined = std::function<void(const std::shared_ptr<vantorix::Room>&)>;
    static constexpr runtime::Milliseconds RETRY_PAUSE = 2000;

    ChallengeRoomJoin();
    /// Makes and drops the retry timer in the owner's slot, for an owner that holds it itself.
    explicit ChallengeRoomJoin(std::shared_ptr<ReconnectTimer>& reconnectTimer);

    /// A join request of the owner: arms the retry timer and makes the first attempt. `holdsRoom` tells whether the
    /// owner holds a room, joined or left since.
    void start(MakeRequest makeRequest, Joined joined, std::function<bool()> holdsRoom,
               std::function<void()> tryToReconnect);
    /// One more attempt, the request made afresh.
    void attempt();
    /// No further attempt, and the retry timer dropped; answers still under way are left.
    void stop();
    /// An attempt is under way or waits for its pause.
    bool pending() const { return m_pending; }
    /// Held from the first join request until `stop`.
    const std::shared_ptr<ReconnectTimer>& reconnectTimer() const { return m_reconnectTimer; }

    /// "FB" or "IOS", as the join data of the challenge rooms names the platform.
    static std::string platform();
    /// The room type: the kind's name and the server's version.
    static std::string roomType(std::string_view kind);

private:
    void onFailed();
    void onEndTimer();

    MakeRequest m_makeRequest;
    Joined m_joined;
    std::function<bool()> m_holdsRoom;
    std::function<void()> m_tryToReconnect;
    unsigned m_attempt = 0;
    bool m_pending = false;
    runtime::Timer m_retry;
    std::shared_ptr<ReconnectTimer> m_ownReconnectTimer;
    std::shared_ptr<ReconnectTimer>& m_reconnectTimer;
};

} // namespace game
