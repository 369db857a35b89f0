/*
 * Routes events between the friends bar, the gifting and invite controllers and the lobby. Actions
 * of the bar become calls on the two controllers, while a guess request from gifting goes the
 * other way, to the handler the lobby has set. The reports controller is only held and handed out.
 */
#include "game/menus/friends/FriendsLobby.h"

#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/gifting/GiftingController.h"
#include "game/menus/gifting/MessageCenterEvent.h"
#include "game/menus/invite/InviteController.h"
#include "game/menus/reporting/ReceivedReportsController.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"

namespace game {

FriendsLobby::FriendsLobby(std::shared_ptr<GiftingController> gifting, std::shared_ptr<InviteController> invite,
                           std::shared_ptr<ReceivedReportsController> receivedReports)
    : m_gifting(std::move(gifting)), m_invite(std::move(invite)), m_receivedReports(std::move(receivedReports))
{
    // The handler is looked up when the event arrives, so it may be set or replaced after
    // construction; without one the event is dropped. `m_gifting` must not be null here.
    m_gifting->addListener(MessageCenterEvent::GUESS, this, [this](const MessageCenterEvent& event) {
        if (m_guessHandler)
            m_guessHandler(event.requestID());
    });
}

FriendsLobby::~FriendsLobby() = default;

void FriendsLobby::initialize(std::shared_ptr<vantorix::Room> serviceRoom,
                              std::shared_ptr<vantorix::ContentAsset> inGameAssets)
{
    // Gifting gets copies and the invite controller, as the last user, takes the moved pointers;
    // moving them in the first call could leave the second with nulls.
    m_gifting->initialize(serviceRoom, inGameAssets);
    m_invite->initialize(std::move(serviceRoom), std::move(inGameAssets));
}

void FriendsLobby::listenTo(runtime::EventDispatcher& friendsBar)
{
    // Dropping this object's earlier listeners makes a second call on the same bar harmless:
    // otherwise one click would open a popup twice.
    friendsBar.removeListeners(this);
    friendsBar.addListener(FriendsView::GIFT_FRIENDS, this, [this] { m_gifting->openSendGiftPopup(); });
    friendsBar.addListener(FriendsView::INVITE_FRIENDS, this, [this] { m_invite->openInvitePopup(); });
    friendsBar.addListener(FriendListEvent::GIFT_FRIEND, this,
                           [this](const FriendListEvent& event) { m_gifting->sendGiftFriend(event.friendRecord()); });
    friendsBar.addListener(FriendListEvent::ASK_GIFT_FRIEND, this, [this](const FriendListEvent& event) {
        m_gifting->requestGiftFromFriend(event.friendRecord());
    });
    // This action needs the friend's id, so an event without a record is ignored.
    friendsBar.addListener(FriendListEvent::INVITE_FRIEND, this, [this](const FriendListEvent& event) {
        if (event.friendRecord())
            m_invite->inviteNoPlayer(event.friendRecord()->id());
    });
}

void FriendsLobby::onGiftMessage(const vantorix::MultiplayerMessage& message, bool force)
{
    m_gifting->openMessageCenter(message, force);
}

} // namespace game
