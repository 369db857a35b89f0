#include "game/menus/rewards/RewardsController.h"

#include "game/Services/Resources/Sites.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/rewards/RewardFlight.h"
#include "game/util/fb/FBTimelineManager.h"
#include "game/util/fb/GameActions.h"
#include "game/util/fb/GameObjects.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/social/Feed.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

namespace {

constexpr double COIN_SWING = 15;

void setText(Popup& popup, std::string_view label, const std::string& text)
{
    popup.uiContainer()->child<vantorix::UILabel>(label)->setText(text);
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
    m_unlockedRoom = number;
    unlocked->setAvailable(true);
}

void RewardsController::showRewards()
{
    if (!m_changeLevel)
        return;
    m_changeLevel = false;
    if (m_rewardGold != 0) {
        openGold();
        m_rewardGold = 0;
    } else if (m_unlockedRoom != 0) {
        openRoom();
    } else {
        openLevel();
    }
}

std::shared_ptr<Popup> RewardsController::open(const std::string& symbol)
{
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    if (!popups || !ui)
        return nullptr;
    return popups->createPopup(nullptr, ui->factory()->createUIContainer(m_uiAssets.get(), symbol),
                               PopupLayoutManager::ALIGN_CENTER_CENTER, true, false, PopupLayoutManager::POPUP_LAYER_3);
}

void RewardsController::openGold()
{
    PopupLayoutManager::close(m_goldPopup);
    m_goldPopup = open("rewardPopup");
    if (!m_goldPopup)
        return;
    auto& popup = *m_goldPopup;
    setText(popup, "rewardGold_label", std::to_string(m_rewardGold));
    setText(popup, "lvlReached2_label", std::to_string(m_playerLevel));
    setText(popup, "lvlReached1_label", "You have reached Lvl " + std::to_string(m_playerLevel) + "!");
    popup.uiContainer()->onClick("close_btn", this, &RewardsController::closeGold);
    popup.uiContainer()->onClick("continueBtn", this, &RewardsController::closeGold);
    popup.uiContainer()->onClick("shareBtn", this, [this] {
        share();
        closeGold();
    });
    m_coin = std::make_shared<RewardFlight>();
    m_coin->add("coinAnim", COIN_SWING);
    const auto from = popup.uiContainer()->child<vantorix::UILabel>("rewardGold_label")->globalRectangle();
    auto* lobby = MenusManager::instance();
    m_coin->start({{{from.x, from.y}, lobby ? lobby->goldLabelPosition() : std::nullopt}},
                  runtime::bound(this, [this] { send("getUserData"); }));
}

void RewardsController::closeGold()
{
    if (!m_goldPopup)
        return;
    PopupLayoutManager::close(m_goldPopup);
    if (m_unlockedRoom != 0)
        openRoom();
}

void RewardsController::openRoom()
{
    const auto unlocked = room(m_unlockedRoom);
    PopupLayoutManager::close(m_roomPopup);
    if (!unlocked)
        return;
    m_roomPopup = open("unlockedRoom");
    if (!m_roomPopup)
        return;
    auto& popup = *m_roomPopup;
    setText(popup, "newRoom_label", unlocked->description());
    const auto ioc = vantorix::services().getIOCManager();
    if (const auto timeline = ioc ? ioc->instantiateObject<FBTimelineManager>("FBTimelineManager") : nullptr)
        timeline->handleActionById(GameActions::UNLOCK, GameObjects::ROOM, std::to_string(m_unlockedRoom - 1));
    const auto ui = vantorix::services().getUIManager();
    if (const auto picture =
            ui->factory()->createUIContainer(m_uiAssets.get(), "unlockedRoom_" + std::to_string(m_unlockedRoom)))
        popup.uiContainer()->addChildByPath(*picture, "imageHolder");
    // Both buttons act as the pointer goes down on them.
    popup.uiContainer()
        ->child<vantorix::UIButton>("playnowBtn")
        ->addListener(runtime::PointerEvent::PRESS, this, [this, unlocked] {
            PopupLayoutManager::close(m_roomPopup);
            if (m_onPlayHandler)
                m_onPlayHandler(unlocked);
            m_unlockedRoom = 0;
        });
    popup.uiContainer()->child<vantorix::UIButton>("btmBtn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
        PopupLayoutManager::close(m_roomPopup);
        m_unlockedRoom = 0;
    });
}

void RewardsController::openLevel()
{
    PopupLayoutManager::close(m_levelPopup);
    m_levelPopup = open("rewardPopUp_alone");
    if (!m_levelPopup)
        return;
    auto& popup = *m_levelPopup;
    setText(popup, "lvlReached1_label", "You have reached level " + std::to_string(m_playerLevel) + "!");
    setText(popup, "lvlReached2_label", std::to_string(m_playerLevel));
    popup.uiContainer()->onClick("continueBtn", this, &RewardsController::closeLevel);
    popup.uiContainer()->onClick("close_btn", this, &RewardsController::closeLevel);
    popup.uiContainer()->onClick("shareBtn", this, [this] {
        share();
        closeLevel();
    });
}

void RewardsController::closeLevel()
{
    PopupLayoutManager::close(m_levelPopup);
}

void RewardsController::share()
{
    addMessageHandler("getRewardID", this, &RewardsController::onRewardId);
    send("getRewardID");
}

void RewardsController::onRewardId(const vantorix::MultiplayerMessage& message)
{
    auto& services = vantorix::services();
    if (services.isGuest()) {
        RequestLoginDialogController::instance().show();
        return;
    }
    removeMessageHandler("getRewardID", this, &RewardsController::onRewardId);
    const auto data = services.applicationData();
    const auto social = services.getSocialManager();
    const auto me = services.getMySocialPlayerHandler();
    if (data["site"].toText() == Sites::WEB_PORTAL || !social || !me)
        return;
    const auto link = data["fbContentRoot"].toText() + "/actions/brag/?rewardID=" + message.getString(0);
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
    PopupLayoutManager::close(m_goldPopup);
    PopupLayoutManager::close(m_roomPopup);
    m_coin = nullptr;
    RoomBaseController::destroy();
}

} // namespace game
