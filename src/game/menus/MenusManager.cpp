/*
 * Builds the lobby's managers and controllers, joins them through handlers and listeners, and
 * hands over to start(). The constructor makes the parts and publishes the object as the current
 * instance; init() stores the caller's callbacks and assets and wires the parts before anything
 * starts. From then on the parts reach each other through this object: a play request from the
 * rewards, the rooms or the menu ends in the same playHandler(), and the closing daily gift
 * releases what waited for it.
 */
#include "game/menus/MenusManager.h"

#include "game/AssetManager.h"
#include "game/buy/BuyManager.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/ReceivedProperties.h"
#include "game/menus/MenuLayoutManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/RoomsController.h"
#include "game/menus/StatsController.h"
#include "game/menus/achievements/AchievementManagerImpl.h"
#include "game/menus/achievements/won/AchievementsWonController.h"
#include "game/menus/challenge/ChallengesLobby.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/advices/ChallengeAdvicesController.h"
#include "game/menus/challenge/guess/ChallengeGuessController.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardController.h"
#include "game/menus/dailytickets/DailyTicketsController.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/gifting/GiftingController.h"
#include "game/menus/help/FullScreenAdviceController.h"
#include "game/menus/help/HelpController.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/invite/InviteController.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/main/MenuController.h"
#include "game/menus/maintenance/MaintenanceController.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/noconnect/NoConnectAdviceController.h"
#include "game/menus/reporting/ReceivedReportsController.h"
#include "game/menus/rewards/RewardsController.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/storetutorial/StoreTutorialController.h"
#include "game/menus/tickets/TicketsEvent.h"
#include "game/menus/view/TopBarView.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "game/util/fb/FBTimelineManager.h"
#include "runtime/display/Stage.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game {

namespace {

// Does not own the manager: it is null before the constructor has run and after the destructor, so
// callers test it.
MenusManager* s_instance = nullptr;

} // namespace

// Members are initialised in the order in which the class declares them, so the controllers passed
// to m_challenges and m_friends must stay declared before these two; moved below, they would be
// read before they exist.
MenusManager::MenusManager()
    : m_menusToGameTransition(std::make_shared<MenusToGameTransition>()),
      m_topBarView(std::make_shared<TopBarView>()),
      m_roomsManager(std::make_shared<RoomsManager>()),
      m_profileManager(std::make_shared<ProfileManager>()),
      m_menuLayoutManager(std::make_shared<MenuLayoutManager>()),
      m_buyManager(std::make_shared<BuyManager>()),
      m_achievementManager(std::make_shared<AchievementManagerImpl>()),
      m_menuController(std::make_shared<MenuController>()),
      m_roomsController(std::make_shared<RoomsController>()),
      m_rewardsController(std::make_shared<RewardsController>()),
      m_shopController(std::make_shared<ShopController>()),
      m_stats(std::make_shared<StatsController>()),
      m_inviteController(std::make_shared<InviteController>()),
      m_giftingController(std::make_shared<GiftingController>()),
      m_dailyTickets(std::make_shared<DailyTicketsController>()),
      m_achievementWon(std::make_shared<AchievementsWonController>()),
      m_helpController(std::make_shared<HelpController>()),
      m_tutorialController(std::make_shared<TutorialController>()),
      m_fullScreenAdvice(std::make_shared<FullScreenAdviceController>()),
      m_receivedReportsController(std::make_shared<ReceivedReportsController>()),
      m_maintenanceController(std::make_shared<MaintenanceController>()),
      m_challengeGuessController(std::make_shared<ChallengeGuessController>()),
      m_drawChallengeController(std::make_shared<DrawChallengeController>()),
      m_noConnectController(std::make_shared<NoConnectAdviceController>()),
      m_modeSelector(std::make_shared<ModeSelectorController>()),
      m_storeTutorial(std::make_shared<StoreTutorialController>()),
      m_firstUse(std::make_shared<FirstUserExperienceController>()),
      m_challengeLeaderboardController(std::make_shared<ChallengeLeaderboardController>()),
      m_challengeAdvicesController(std::make_shared<ChallengeAdvicesController>()),
      m_challenges(std::make_shared<ChallengesLobby>(m_drawChallengeController, m_challengeGuessController,
                                                     m_challengeLeaderboardController, m_challengeAdvicesController)),
      m_friends(std::make_shared<FriendsLobby>(m_giftingController, m_inviteController, m_receivedReportsController))
{
    m_roomsManager->setAchievementManager(m_achievementManager);
    // Set after the parts are made, so their constructors cannot reach this manager through
    // instance().
    s_instance = this;
    // The offer watches the lobby without owning it, and may outlive it at the program's end.
    RequestLoginDialogController::instance().setDelegate(this);
    // The store confirms a proved purchase on whichever service room the lobby holds at that moment.
    AndroidPayManager::setServiceRoomSource(
        [] { return s_instance ? s_instance->apiRoom() : std::shared_ptr<vantorix::Room>(); });
}

MenusManager::~MenusManager()
{
    // Only the current instance withdraws itself: had a second manager been made meanwhile, the
    // pointer and the room source would stay with that one.
    if (s_instance == this) {
        s_instance = nullptr;
        AndroidPayManager::setServiceRoomSource(nullptr);
    }
}

MenusManager* MenusManager::instance()
{
    return s_instance;
}

std::shared_ptr<vantorix::ContentAsset> MenusManager::asset(int slot,
                                                            std::shared_ptr<vantorix::ContentAsset> fallback) const
{
    // The cast turns a negative slot into a huge number, so one comparison covers both ends: with
    // three assets, slot 2 gives the last, and slots 3 and -1 give the fallback. A slot in range
    // returns what it holds, even a null pointer.
    return static_cast<std::size_t>(slot) < m_assets.size() ? m_assets[static_cast<std::size_t>(slot)] : fallback;
}

void MenusManager::init(bool isIOS, vantorix::DoneCallback onComplete, vantorix::ErrorCallback onError,
                        vantorix::ContentAssets assets)
{
    m_isIOS = isIOS;
    m_onComplete = std::move(onComplete);
    m_onError = std::move(onError);
    // Stored before the wiring, because wireTopBar() already reads the assets through asset().
    m_assets = std::move(assets);
    // Without a stage the lobby still starts, only without hearing ACTIVATE.
    if (auto* stage = vantorix::services().stage())
        stage->addListener(runtime::Event::ACTIVATE, this, &MenusManager::onActivate);

    wireTopBar();
    wireFirstSteps();
    wireScreens();
    // Comes last, so that no part reports before its handler is in place.
    start();
}

void MenusManager::wireTopBar()
{
    m_topBarView->setContentAsset(asset(AssetManager::TOP_BAR_ASSETS));
    m_topBarView->setShopHandler(runtime::bound(this, &MenusManager::onShop));
    m_topBarView->setGoHomeHandler(runtime::bound(this, &MenusManager::goHome));
    m_topBarView->setProfileManager(m_profileManager);
    // The button opens nothing itself: it sends the request for the gift messages and sets the
    // flag, which keeps the player's wish until the answer comes.
    m_topBarView->addListener(TopBarView::OPEN_MESSAGE_CENTER, this, [this] {
        send(GET_GIFT_MESSAGE, "GIFT|ASK");
        m_messageCenterForced = true;
    });
    m_topBarView->setAddGoldHandler(runtime::bound(this, &MenusManager::addGold));
    m_topBarView->addListener(TopBarView::ADD_TICKETS, this, &MenusManager::addTickets);
    m_topBarView->addListener(TopBarView::SHOW_PROFILE, this, [this] { m_stats->openProfile(); });
    m_topBarView->setHelpHandler(runtime::bound(this, [this] { m_helpController->show(); }));
}

void MenusManager::wireFirstSteps()
{
    m_storeTutorial->addListener(StoreTutorialController::STORE_TUTORIAL_COMPLETE, this,
                                 &MenusManager::onStoreTutorialComplete);
    // The shop's tour waits for the daily gift, which would otherwise lie under or over one of its steps.
    m_storeTutorial->setBusy([daily = std::weak_ptr(m_dailyTickets)] {
        // The weak pointer keeps the tutorial from owning the daily gift; once that is gone, the
        // tour counts as free to go on.
        const auto shown = daily.lock();
        return shown && shown->shown();
    });
    m_dailyTickets->addListener(DailyTicketsController::CLOSED, this, [this] {
        // The tour resumes before any deferred rewards show. The exchange clears the flag as it
        // reads it, so rewards put off once show once, not again at each later closing.
        m_storeTutorial->resume();
        if (std::exchange(m_rewardsDeferred, false))
            m_rewardsController->showRewards();
    });
    // Both login events lead to one function, and the string alone tells which way was chosen.
    m_firstUse->addListener(FirstUserExperienceController::LOGIN_FACEBOOK, this,
                            [this] { onFirstUseLogin("facebook"); });
    m_firstUse->addListener(FirstUserExperienceController::LOGIN_GUESS, this, [this] { onFirstUseLogin("guess"); });
    m_firstUse->addListener(FirstUserExperienceController::END_FIRST_USER_EXPERIENCE, this,
                            &MenusManager::onFirstUseEnded);
    m_firstUse->setFirstChallengeOpener(runtime::bound(this, &MenusManager::openFirstChallenge));
    auto& drawing = *m_drawChallengeController;
    drawing.addListener(DrawChallengeController::REQUEST_SENT, this, &MenusManager::onChallengeRequestSent);
    // Closing and giving up share a handler, since both end the drawing without a request sent.
    drawing.addListener(DrawChallengeController::CLOSED, this, &MenusManager::onChallengeDrawingClosed);
    drawing.addListener(DrawChallengeController::GAVE_UP, this, &MenusManager::onChallengeDrawingClosed);
    drawing.addListener(DrawChallengeController::OUT_OF_TICKETS, this, &MenusManager::outOfTickets);
    drawing.addListener(TicketsEvent::UPDATE_TICKETS, this, &MenusManager::onUpdateTickets);
}

void MenusManager::wireScreens()
{
    // The carousel's achievement window reads the catalogue's records when it shows a room.
    m_achievementWon->setAchievementWonHandler(runtime::bound(this, [this](const std::string& id) {
        // The record is marked before the carousel refreshes, or the refresh would still read the
        // achievement as not won.
        m_roomsManager->setAchievementAccomplished(id);
        m_roomsController->updateAchievementData();
        m_stats->onAchievementWon(id);
    }));
    m_rewardsController->setOnPlayHandler(runtime::bound(this, &MenusManager::playHandler));
    // Installs the opener through the public setter; a later setMessageCenter() replaces it, since
    // only one function is held.
    setMessageCenter(runtime::bound(this, [this](const vantorix::MultiplayerMessage& message, bool forced) {
        m_friends->onGiftMessage(message, forced);
    }));
    m_friends->setGuessHandler(runtime::bound(
        this, [this](const std::string& challengeID) { m_challengeGuessController->joinChallenge(challengeID); }));
    m_roomsController->setOnPlayHandler(runtime::bound(this, &MenusManager::playHandler));
    // The main menu hands these on to its parts at each initialisation, and passes the friends panel's requests up.
    m_menuController->setOnSignInHandler(runtime::bound(this, &MenusManager::restartWithSocialLogin));
    m_menuController->setOnJoinRoomHandler(
        runtime::bound(this, [this](const std::string& roomId, const std::string& gameRoomId) {
            m_menusToGameTransition->loadRoom(roomId, gameRoomId);
        }));
    m_menuController->setOnPlayHandler(runtime::bound(this, &MenusManager::playHandler));
    m_friends->listenTo(*m_menuController);
    m_roomsController->setOnBackMainMenuHandler(runtime::bound(this, &MenusManager::onBackMainMenuHandler));
    // Each link may be null. If one is, m_fbTimelineManager stays as it was, and with none there
    // the posts below are dropped.
    if (const auto ui = vantorix::services().getUIManager(); ui && ui->factory() && ui->factory()->iocManager())
        m_fbTimelineManager = ui->factory()->iocManager()->instantiateObject<FBTimelineManager>("FBTimelineManager");
    m_roomsManager->setTimelinePost(
        runtime::bound(this, [this](const std::string& action, const std::string& type, const std::string& id) {
            if (m_fbTimelineManager)
                m_fbTimelineManager->handleActionById(action, type, id);
        }));
    m_roomsManager->setOnRoomPurchased(runtime::bound(this, [this](int roomIndex, int gold) {
        m_roomsController->onRoomPurchased(roomIndex);
        m_topBarView->setGold(gold);
    }));
    // A lambda instead of the member's address, because restartGame() has a default argument that
    // a member pointer cannot supply.
    m_maintenanceController->setOnReload(runtime::bound(this, [this] { restartGame(); }));
    m_modeSelector->addListener(ModeSelectorController::ONLINE_SELECTED, this, [this] {
        // The selector goes before the menu comes, so the two do not stand over each other.
        m_modeSelector->hide();
        showMainMenu();
    });
}

void MenusManager::onXPProgress(const vantorix::MultiplayerMessage& message)
{
    // Passes 0 as the first argument and takes only the progress from the message.
    m_topBarView->updateXP(0, ReceivedMessage::getNumber(message, ReceivedProperties::XP_PROGRESS_CHANGE));
}

void MenusManager::onMusicChange(const vantorix::MultiplayerMessage& message)
{
    // The message carries the new state as its first value: true gives volume 1, false gives 0.
    // The button follows even without a sound manager, where only the volume step is skipped.
    const bool on = message.getBoolean(0);
    m_topBarView->setMusicButtonState(on);
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->setMusicVolume(on ? 1 : 0);
}

void MenusManager::onSoundsChange(const vantorix::MultiplayerMessage& message)
{
    // Works as onMusicChange() does, but on the effects' volume, so music and effects are switched
    // apart.
    const bool on = message.getBoolean(0);
    m_topBarView->setSFXButtonState(on);
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->setSfxVolume(on ? 1 : 0);
}

void MenusManager::handleKeyDown(const runtime::KeyEvent& event)
{
    // Both parts get each key, the transition first; neither can hold it back from the other, as
    // no result is looked at.
    m_menusToGameTransition->handleKeyDown(event);
    m_firstUse->handleKeyDown(event);
}

void MenusManager::toggleMusic()
{
    // Changes nothing here: the button and the volume are set in onMusicChange(), from the state a
    // message reports.
    send("toggleMusic");
}

void MenusManager::toggleSound()
{
    send("toggleSound");
}

void MenusManager::disableWonAchievements()
{
    m_achievementWon->setEnabled(false);
}

std::shared_ptr<vantorix::AchievementManager> MenusManager::achievementManager() const
{
    // The conversion to the base pointer needs the full AchievementManagerImpl, which the class's
    // header only forward-declares, so the getter is defined here.
    return m_achievementManager;
}

} // namespace game
