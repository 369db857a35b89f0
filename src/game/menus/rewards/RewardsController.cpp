/*
 * Presents what a level-up brought, one popup at a time, and posts it to the social feed on
 * request. showRewards() picks gold, room or plain level, and closing the gold popup goes on to a
 * room if one was unlocked too. The pending gold, room number and level are shared by these steps,
 * and the room number is kept until the room popup is answered. initialize() binds the room and
 * clears them, so rewards are set after it.
 */
#include "game/menus/rewards/RewardsController.h"

#include "game/Services/Resources/Sites.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/ReceivedProperties.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/rewards/GoldRewardView.h"
#include "game/menus/rewards/NewLevelView.h"
#include "game/menus/rewards/UnlockedRoomView.h"
#include "game/util/fb/FBTimelineManager.h"
#include "game/util/fb/GameActions.h"
#include "game/util/fb/GameObjects.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/social/Feed.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game {

namespace {

/// The lobby's one timeline service, or none when the wiring builds none.
std::shared_ptr<FBTimelineManager> lobbyTimeline()
{
    auto* lobby = MenusManager::instance();
    return lobby ? lobby->fbTimelineManager() : nullptr;
}

} // namespace

RewardsController::RewardsController() = default;

RewardsController::~RewardsController() = default;

void RewardsController::initialize(std::shared_ptr<vantorix::Room> serviceRoom,
                                   std::shared_ptr<vantorix::ContentAsset> uiAssets)
{
    initRoom(std::move(serviceRoom));
    m_uiAssets = std::move(uiAssets);
    m_unlockedRoom = m_rewardGold = m_rewardAvatar = m_playerLevel = 0;
    m_changeLevel = false;
}

// Numbers count from 1 and the list from 0: 3 gives rooms[2]. Below 1, past the end or without a
// lobby the result is null.
std::shared_ptr<GameRoom> RewardsController::room(int number) const
{
    auto* lobby = MenusManager::instance();
    if (!lobby || number < 1)
        return nullptr;
    const auto& rooms = lobby->roomsManager()->rooms();
    return static_cast<std::size_t>(number) <= rooms.size() ? rooms[static_cast<std::size_t>(number - 1)] : nullptr;
}

void RewardsController::setUnlockedRoom(int number)
{
    const auto unlocked = room(number);
    if (!unlocked)
        return;
    // Stored only for a room that exists; any other number leaves an earlier unlock pending. The
    // room becomes available at once, without waiting for its popup.
    m_unlockedRoom = number;
    unlocked->setAvailable(true);
}

void RewardsController::showRewards()
{
    if (!m_changeLevel)
        return;
    // Cleared first, so calling again shows nothing until another level change is noted.
    m_changeLevel = false;
    // Gold comes before the room. With 50 gold and room 3, the gold popup opens now and
    // closeGold() opens the room's; with neither, only the level is shown.
    if (m_rewardGold != 0) {
        openGold();
        // Reset after openGold(), which still reads the amount for the label and the flight.
        m_rewardGold = 0;
    } else if (m_unlockedRoom != 0) {
        openRoom();
    } else {
        openLevel();
    }
}

// Null without a popup manager or a UI, so callers test the result before they fill the popup.
template <class T>
std::shared_ptr<T> RewardsController::open(const std::string& symbol)
{
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    if (!popups || !ui)
        return nullptr;
    return popups->createPopup<T>(nullptr, ui->factory()->createUIContainer(m_uiAssets.get(), symbol),
                                  PopupLayoutManager::ALIGN_CENTER_CENTER, true, false,
                                  PopupLayoutManager::POPUP_LAYER_3);
}

void RewardsController::openGold()
{
    PopupLayoutManager::close(m_goldPopup, this);
    m_goldPopup = open<GoldRewardView>("rewardPopup");
    if (!m_goldPopup)
        return;
    m_goldPopup->setData(m_rewardGold, m_playerLevel);
    m_goldPopup->addListener(GoldRewardView::SHARE, this, [this] {
        share();
        closeGold();
    });
    m_goldPopup->addListener(GoldRewardView::CLOSE, this, &RewardsController::closeGold);
    // The user data is asked for when the coin lands, not when the popup opens. The bare pointer
    // only tells which popup landed, so that a newer one held in m_landingCoin isn't let go; a
    // shared pointer in the popup's own listener would keep it alive through itself.
    m_goldPopup->addListener(GoldRewardView::ANIMATION_END, this, [this, landing = m_goldPopup.get()] {
        send("getUserData");
        if (m_landingCoin.get() == landing)
            m_landingCoin = nullptr;
    });
    // A second owner, for a popup closed while its coin flies: if the popup went away then, its
    // flight would stop and ANIMATION_END would never come. The landing listener lets go of it.
    m_landingCoin = m_goldPopup;
    m_goldPopup->startAnimation(m_rewardGold);
}

void RewardsController::closeGold()
{
    // With no gold popup open there is nothing to go on from, so a stray close doesn't open the
    // room.
    if (!m_goldPopup)
        return;
    // Its coin's landing is still heard.
    PopupLayoutManager::close(m_goldPopup);
    if (m_unlockedRoom != 0)
        openRoom();
}

void RewardsController::openRoom()
{
    const auto unlocked = room(m_unlockedRoom);
    PopupLayoutManager::close(m_roomPopup, this);
    if (!unlocked)
        return;
    m_roomPopup = open<UnlockedRoomView>("unlockedRoom");
    if (!m_roomPopup)
        return;
    m_roomPopup->setRoom(m_unlockedRoom);
    m_roomPopup->setRoomName(unlocked->description());
    // The timeline counts rooms from 0 while the picture's symbol counts from 1: room 3 is
    // reported as "2" and shown with "unlockedRoom_3".
    if (const auto timeline = lobbyTimeline())
        timeline->handleActionById(GameActions::UNLOCK, GameObjects::ROOM, std::to_string(m_unlockedRoom - 1));
    // Not tested for null, because open() has just returned a popup, which it can't do without the
    // UI.
    const auto ui = vantorix::services().getUIManager();
    m_roomPopup->setRoomImage(
        ui->factory()->createUIContainer(m_uiAssets.get(), "unlockedRoom_" + std::to_string(m_unlockedRoom)));
    // The listener holds the room itself, so the handler gets the room that was shown whatever
    // m_unlockedRoom says by then. The popup is closed before the handler runs.
    m_roomPopup->addListener(UnlockedRoomView::PLAYNOW, this, [this, unlocked] {
        closeRoom();
        if (m_onPlayHandler)
            m_onPlayHandler(unlocked);
        m_unlockedRoom = 0;
    });
    m_roomPopup->addListener(UnlockedRoomView::CLOSE, this, [this] {
        closeRoom();
        // Forgets the room once it is answered, or the next gold popup to close would present it
        // again.
        m_unlockedRoom = 0;
    });
    m_changeLevel = false;
}

void RewardsController::closeRoom()
{
    PopupLayoutManager::close(m_roomPopup, this);
}

void RewardsController::openLevel()
{
    PopupLayoutManager::close(m_levelPopup, this);
    m_levelPopup = open<NewLevelView>("rewardPopUp_alone");
    if (!m_levelPopup)
        return;
    m_levelPopup->addListener(NewLevelView::CONTINUE, this, &RewardsController::closeLevel);
    m_levelPopup->addListener(NewLevelView::SHARE, this, [this] {
        share();
        closeLevel();
    });
    m_levelPopup->setLevel(m_playerLevel);
}

void RewardsController::closeLevel()
{
    PopupLayoutManager::close(m_levelPopup, this);
}

// Only asks for a reward ID; the post is built in onRewardId() when the reply comes, by which time
// the popup that asked is usually closed.
void RewardsController::share()
{
    addMessageHandler("getRewardID", this, &RewardsController::onRewardId);
    send("getRewardID");
}

void RewardsController::onRewardId(const vantorix::MultiplayerMessage& message)
{
    auto& services = vantorix::services();
    // A guest is asked to log in, and nothing is posted.
    if (services.isGuest()) {
        RequestLoginDialogController::instance().show();
        return;
    }
    // share() adds the handler for each request, so it is taken off before the post is built.
    removeMessageHandler("getRewardID", this, &RewardsController::onRewardId);
    const auto data = services.applicationData();
    const auto social = services.getSocialManager();
    const auto me = services.getMySocialPlayerHandler();
    if (data["site"].toText() == Sites::WEB_PORTAL || !social || !me)
        return;
    // With the content root "R" and the reward ID 77 this is "R/actions/brag/?rewardID=77". The
    // post itself and its action both carry this link.
    const auto link = data["fbContentRoot"].toText() +
                      "/actions/brag/?rewardID=" + ReceivedMessage::getString(message, ReceivedProperties::REWARD_ID);
    runtime::Record action{{"name", "Collect Coins"}, {"link", link}};
    const auto feed =
        social->createFeed("feed", {{"name", "Level UP!"},
                                    {"link", link},
                                    {"picture", data["redirectRoot"].toText() + "/actions/brag/levelup.jpg"},
                                    {"caption", "I am awesome at Plumaroo!\nHere are some coins to get you started!"},
                                    {"description", ""},
                                    {"actions", runtime::Value(std::move(action))}});
    if (feed)
        feed->publish(*me);
}

void RewardsController::destroy()
{
    PopupLayoutManager::close(m_goldPopup, this);
    closeRoom();
    // Lets go of a popup whose coin may still be flying. If this was its last owner, the flight
    // stops without landing and no user data is requested.
    m_landingCoin = nullptr;
    RoomBaseController::destroy();
}

} // namespace game
