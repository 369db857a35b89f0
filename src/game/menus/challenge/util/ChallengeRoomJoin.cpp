/*
 * Asks the rooms manager for a room and keeps asking until one arrives or the owner stops it.
 * Every attempt takes a new number, and an answer counts only while its number is the latest. Two
 * timers lead to further attempts: a short pause after a refusal, and the reconnect timer for
 * attempts that bring no room. Both go through the owner's `tryToReconnect`, which is expected to
 * call `attempt`.
 */
#include "game/menus/challenge/util/ChallengeRoomJoin.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "runtime/core/Callback.h"
#include "runtime/display/Container.h"
#include "runtime/services/Environment.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

std::string ChallengeRoomJoin::platform()
{
    // Any platform name that does not begin with "IOS" counts as "FB".
    return runtime::Environment::current().platform.starts_with("IOS") ? "IOS" : "FB";
}

std::string ChallengeRoomJoin::roomType(std::string_view kind)
{
    return std::string(kind) + vantorix::services().applicationData()["server-version"].toText();
}

// The reference binds to this object's own slot here and to the owner's slot in the other
// constructor, which must then outlive this object.
ChallengeRoomJoin::ChallengeRoomJoin() : m_reconnectTimer(m_ownReconnectTimer) {}

ChallengeRoomJoin::ChallengeRoomJoin(std::shared_ptr<ReconnectTimer>& reconnectTimer) : m_reconnectTimer(reconnectTimer)
{
}

void ChallengeRoomJoin::start(MakeRequest makeRequest, Joined joined, std::function<bool()> holdsRoom,
                              std::function<void()> tryToReconnect)
{
    m_makeRequest = std::move(makeRequest);
    m_joined = std::move(joined);
    m_holdsRoom = std::move(holdsRoom);
    m_tryToReconnect = std::move(tryToReconnect);
    // Made only when the slot is empty, so a repeated `start` restarts the wait without adding a
    // second listener.
    if (!m_reconnectTimer) {
        m_reconnectTimer = std::make_shared<ReconnectTimer>();
        m_reconnectTimer->addListener(ReconnectTimer::END_TIMER, this, &ChallengeRoomJoin::onEndTimer);
    }
    m_reconnectTimer->reset();
    attempt();
}

void ChallengeRoomJoin::stop()
{
    // Moving the number on outdates every open attempt: a late room is disconnected and a late
    // refusal is ignored.
    ++m_attempt;
    m_pending = false;
    m_retry.stop();
    // The slot is emptied first, while the local pointer keeps the timer alive until it is stopped
    // and unhooked.
    if (const auto timer = std::exchange(m_reconnectTimer, nullptr)) {
        timer->destroyTimer();
        timer->removeListeners(this);
    }
}

void ChallengeRoomJoin::attempt()
{
    // An attempt made during the pause after a refusal takes the place of the one that was
    // waiting.
    m_retry.stop();
    const auto rooms = vantorix::services().getRoomsManager();
    if (!rooms || !m_makeRequest)
        return;
    const unsigned attempt = ++m_attempt;
    m_pending = true;
    rooms->createJoinRoom(m_makeRequest(),
                          runtime::bound(this,
                                         [this, attempt](const std::shared_ptr<vantorix::Room>& room) {
                                             // If attempt 1 is still unanswered when attempt 2
                                             // goes out, a room for 1 finds 1 != 2 and is left, so
                                             // the owner never receives two rooms.
                                             if (attempt != m_attempt) {
                                                 room->disconnect();
                                                 return;
                                             }
                                             // Cleared before the callback, so the owner sees the
                                             // join as settled while it takes the room.
                                             m_pending = false;
                                             if (m_joined)
                                                 m_joined(room);
                                         }),
                          runtime::bound(this, [this, attempt](const std::string&) {
                              if (attempt == m_attempt)
                                  onFailed();
                          }));
}

void ChallengeRoomJoin::onFailed()
{
    // `m_pending` stays true through the pause, so the owner can tell that a retry is still due.
    m_retry.once(RETRY_PAUSE, this, [this] {
        if (m_tryToReconnect)
            m_tryToReconnect();
    });
}

void ChallengeRoomJoin::onEndTimer()
{
    // With a room held the timer is not armed again; the next `start` does that.
    if (!m_reconnectTimer || (m_holdsRoom && m_holdsRoom()))
        return;
    // Armed before the owner is asked, because the owner may call `stop`, which empties the slot
    // and has to cancel this new wait too.
    m_reconnectTimer->reset();
    if (m_tryToReconnect)
        m_tryToReconnect();
}

} // namespace game
