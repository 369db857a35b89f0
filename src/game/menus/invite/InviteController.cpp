/*
 * Sends invitations through a friend selector that it owns and serves as delegate. The open
 * methods choose the friends and the message and hand them to the selector, while inviteNoPlayer()
 * sends to one person without a popup. The selector reports back through sentRequestToUser(),
 * which passes the request on to the server, and didClosePopup(). An invitation into a room also
 * keeps a close handler, which is moved out of m_closeHandler before it runs so that it cannot run
 * twice.
 */
#include "game/menus/invite/InviteController.h"

#include "game/AssetManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/gifting/RequestType.h"
#include "game/menus/logic/players/FriendManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/debug/LogEntry.h"

namespace game {

namespace {

runtime::Record noPlayerMessage()
{
    return {
        {"title", "Come play Plumaroo!"},
        {"message", "Come play Plumaroo! Take on all your friends in this cool multiplayer game!  Draw, guess, win!"}};
}

runtime::Record playerMessage(const std::string& parameters)
{
    return {{"title", "Come play Plumaroo!"},
            {"message", "We\u2019re playing Plumaroo and there's room for one more. Come join us!"},
            {"extraParemeters", parameters}};
}

// Null while there is no lobby. Callers ask again each time instead of keeping the pointer, and
// must check it.
FriendManager* friendManager()
{
    auto* lobby = MenusManager::instance();
    return lobby ? &lobby->profileManager()->friendManager() : nullptr;
}

} // namespace

// Created here rather than in initialize(), since destroy() uses the selector without a check.
InviteController::InviteController() : m_friendSelector(std::make_shared<FriendSelectorController>()) {}

void InviteController::initialize(std::shared_ptr<vantorix::Room> serviceRoom,
                                  std::shared_ptr<vantorix::ContentAsset> /*contentAsset*/)
{
    // Passed as a copy, because the same room is moved into the selector below.
    initRoom(serviceRoom);
    addChildController(m_friendSelector);
    m_friendSelector->setDelegate(this);
    const auto* assets = AssetManager::instance();
    m_friendSelector->initialize(std::move(serviceRoom),
                                 assets ? assets->getAsset(AssetManager::FRIENDS_SELECTOR) : nullptr, "inviteFriend");
}

// Builds the text that playerMessage() attaches: room "a&b" with game room "7" gives
// "redirectRoomID=a%26b&redirectGameRoomID=7".
std::string InviteController::roomParameters(const std::string& roomID, const std::string& gameRoomID)
{
    // The room's id may be chosen by its creator: encoded, it cannot add parameters of its own.
    return "redirectRoomID=" + runtime::percentEncoded(roomID) +
           "&redirectGameRoomID=" + runtime::percentEncoded(gameRoomID);
}

std::vector<std::shared_ptr<Friend>> InviteController::offeredFriends() const
{
    auto* manager = friendManager();
    return manager ? manager->selectableFriends() : FriendManager::Friends{};
}

void InviteController::openInvitePopup()
{
    if (m_friendSelector->onRequest())
        return;
    if (auto* manager = friendManager()) {
        // Brings the online state of the player entries up to date from the friend entries, which
        // are found under the prefix "fb": player "123" is looked up as "fb123". A player without
        // such an entry keeps the state it had.
        for (const auto& player : manager->friendsPlayers()) {
            if (const auto known = manager->getFriendById("fb" + player->id()))
                player->setIsOnline(known->isOnline());
        }
    }
    m_friendSelector->openPopup(std::string(TITLE), "invite", offeredFriends(), noPlayerMessage(),
                                RequestType::INVITE_REQUEST, nullptr, true);
    // This invitation leads into no room, so nothing of an earlier room invitation may stay behind
    // for didClosePopup().
    clearRoom();
}

void InviteController::openInviteToRoom(const std::string& roomID, const std::string& gameRoomID,
                                        std::function<void()> closeHandler)
{
    // Returns before anything is stored, so the room and the handler of an invitation already
    // under way are not replaced.
    if (m_friendSelector->onRequest())
        return;
    m_roomID = roomID;
    m_gameRoomID = gameRoomID;
    m_closeHandler = std::move(closeHandler);
    if (vantorix::services().isGuest()) {
        // A guest gets the login offer instead of the popup, which never closes: the caller hears at once.
        m_friendSelector->openPopup(std::string(TITLE), "join room request", {}, {}, RequestType::INVITE_REQUEST);
        // Taken out of the member before the call, so that a later didClosePopup() or destroy()
        // finds nothing to run again.
        if (auto handler = std::exchange(m_closeHandler, nullptr))
            handler();
        clearRoom();
        return;
    }
    m_friendSelector->openPopup(std::string(TITLE), "join room request", offeredFriends(),
                                playerMessage(roomParameters(roomID, gameRoomID)), RequestType::INVITE_REQUEST);
}

void InviteController::inviteNoPlayer(const std::string& socialId)
{
    // The services are needed just for the log line; the invitation goes out without them too.
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().printCustom(this, "inviteNoPlayer", "send invite to " + socialId,
                                          vantorix::LogEntry::MESSAGE);
    clearRoom();
    m_friendSelector->sendMessageToPlayer(RequestType::INVITE_REQUEST, noPlayerMessage(), std::vector{socialId});
}

void InviteController::sentRequestToUser(FriendSelectorController& /*selector*/, const runtime::Value& response,
                                         std::string_view requestType)
{
    // Records the sent request with the server: the request id from the response, its recipients
    // and its type, the last copied into a string of its own.
    send("addFBRequest", response["request"].toText(), FriendSelectorController::recipientsOf(response),
         std::string(requestType));
}

void InviteController::didClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/)
{
    // Closed after a send attempt or not, the match takes its keys back once.
    auto handler = std::exchange(m_closeHandler, nullptr);
    // Cleared before the handler runs, so that a handler which opens a new room invitation does
    // not have it wiped afterwards.
    clearRoom();
    if (handler)
        handler();
}

void InviteController::clearRoom()
{
    m_roomID.clear();
    m_gameRoomID.clear();
    // Drops the handler without running it; whoever still owes the caller that call must move it
    // out first.
    m_closeHandler = nullptr;
}

void InviteController::destroy()
{
    // Detached first, so that the selector no longer reports to this controller during the
    // teardown below.
    m_friendSelector->setDelegate(nullptr);
    auto handler = std::exchange(m_closeHandler, nullptr);
    clearRoom();
    RoomBaseController::destroy();
    // A caller still waiting for the popup to close hears of it here, last, when the controller
    // has nothing left to do.
    if (handler)
        handler();
}

} // namespace game
