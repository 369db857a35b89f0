#include "game/menus/MenusManager.h"

#include "game/AssetManager.h"
#include "game/Services/Resources/Sites.h"
#include "game/buy/BuyManager.h"
#include "game/menus/MenuLayoutManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/RoomsController.h"
#include "game/menus/StatsController.h"
#include "game/menus/achievements/AchievementManagerImpl.h"
#include "game/menus/achievements/details/AchievementController.h"
#include "game/menus/achievements/miniwindow/AchievementsMiniWindowView.h"
#include "game/menus/achievements/won/AchievementsWonController.h"
#include "game/menus/challenge/ChallengesLobby.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/guess/ChallengeGuessController.h"
#include "game/menus/dailytickets/DailyTicketsController.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/help/FullScreenAdviceController.h"
#include "game/menus/help/HelpController.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/invite/InviteController.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/main/MenuController.h"
#include "game/menus/main/MenuView.h"
#include "game/menus/maintenance/MaintenanceController.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/noconnect/NoConnectAdviceController.h"
#include "game/menus/preloader/LoadingViewBase.h"
#include "game/menus/reporting/ReceivedReportsController.h"
#include "game/menus/rewards/RewardsController.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/storetutorial/StoreTutorialController.h"
#include "game/menus/storetutorial/StoreTutorialViews.h"
#include "game/menus/tickets/TicketsEvent.h"
#include "game/menus/tickets/TicketsMessages.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/view/TopBarView.h"
#include "game/menus/view/WeeklyTeamBonus.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "game/util/fb/FBTimelineManager.h"
#include "game/util/fb/GameActions.h"
#include "game/util/fb/GameObjects.h"
#include "game/util/nativeDialog/NativeDialog.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Environment.h"
#include "runtime/services/Links.h"
#include "runtime/services/SharedRecord.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ad/AdManager.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"

namespace game {

namespace {

MenusManager* s_instance = nullptr;

LoadingViewBase* loading()
{
    return LoadingViewBase::i();
}

/// The login record that signs in through the social network, whatever login the device remembers.
runtime::Value socialLogin()
{
    runtime::Value login = runtime::Record{};
    login.set("loginAsFacebook", true);
    return login;
}

bool onPhone()
{
    const auto& platform = runtime::Environment::current().platform;
    return platform.starts_with("IOS") || platform.starts_with("AND");
}

} // namespace

template <class Function>
auto MenusManager::forThisStart(Function function)
{
    return runtime::bound(this, [this, start = m_start, function = std::move(function)](auto&&... arguments) mutable {
        if (start == m_start)
            function(std::forward<decltype(arguments)>(arguments)...);
    });
}

MenusManager::MenusManager()
    : m_menusToGameTransition(std::make_shared<MenusToGameTransition>()),
      m_topBarView(std::make_shared<TopBarView>()),
      m_roomsManager(std::make_shared<RoomsManager>()),
      m_profileManager(std::make_shared<ProfileManager>()),
      m_menuController(std::make_shared<MenuController>()),
      m_roomsController(std::make_shared<RoomsController>()),
      m_maintenanceController(std::make_shared<MaintenanceController>()),
      m_noConnectController(std::make_shared<NoConnectAdviceController>()),
      m_menuLayoutManager(std::make_shared<MenuLayoutManager>()),
      m_modeSelector(std::make_shared<ModeSelectorController>()),
      m_shopController(std::make_shared<ShopController>()),
      m_buyManager(std::make_shared<BuyManager>()),
      m_dailyTickets(std::make_shared<DailyTicketsController>()),
      m_rewardsController(std::make_shared<RewardsController>()),
      m_firstUse(std::make_shared<FirstUserExperienceController>()),
      m_tutorialController(std::make_shared<TutorialController>()),
      m_helpController(std::make_shared<HelpController>()),
      m_fullScreenAdvice(std::make_shared<FullScreenAdviceController>()),
      m_challenges(std::make_shared<ChallengesLobby>()),
      m_friends(std::make_shared<FriendsLobby>()),
      m_achievementManager(std::make_shared<AchievementManagerImpl>()),
      m_achievementWon(std::make_shared<AchievementsWonController>()),
      m_stats(std::make_shared<StatsController>()),
      m_carouselAchievement(std::make_shared<AchievementController>()),
      m_storeTutorial(std::make_shared<StoreTutorialController>())
{
    m_roomsManager->setAchievementManager(m_achievementManager);
    s_instance = this;
    // The offer watches the lobby without owning it, and may outlive it at the program's end.
    RequestLoginDialogController::instance().setDelegate(this);
    // The store confirms a proved purchase on whichever service room the lobby holds at that moment.
    AndroidPayManager::setServiceRoomSource(
        [] { return s_instance ? s_instance->apiRoom() : std::shared_ptr<vantorix::Room>(); });
}

MenusManager::~MenusManager()
{
    if (s_instance == this) {
        s_instance = nullptr;
        AndroidPayManager::setServiceRoomSource(nullptr);
    }
}

MenusManager* MenusManager::instance()
{
    return s_instance;
}

void MenusManager::init(bool isIOS, vantorix::DoneCallback onComplete, vantorix::ErrorCallback onError,
                        vantorix::ContentAssets assets)
{
    m_isIOS = isIOS;
    m_onComplete = std::move(onComplete);
    m_onError = std::move(onError);
    m_assets = std::move(assets);
    if (auto* stage = vantorix::services().stage())
        stage->addListener(runtime::Event::ACTIVATE, this, &MenusManager::onActivate);

    auto asset = [this](int slot) {
        return static_cast<std::size_t>(slot) < m_assets.size() ? m_assets[static_cast<std::size_t>(slot)] : nullptr;
    };
    m_topBarView->setContentAsset(asset(AssetManager::TOP_BAR_ASSETS));
    m_topBarView->setShopHandler(runtime::bound(this, &MenusManager::onShop));
    m_topBarView->setGoHomeHandler(runtime::bound(this, &MenusManager::goHome));
    m_topBarView->setProfileManager(m_profileManager);
    m_topBarView->addListener(TopBarView::OPEN_MESSAGE_CENTER, this, [this] {
        send(GET_GIFT_MESSAGE, "GIFT|ASK");
        m_messageCenterForced = true;
    });
    m_topBarView->setAddGoldHandler(runtime::bound(this, &MenusManager::addGold));
    m_topBarView->addListener(TopBarView::ADD_TICKETS, this, &MenusManager::addTickets);
    m_topBarView->addListener(TopBarView::SHOW_PROFILE, this, [this] { m_stats->openProfile(); });
    m_storeTutorial->addListener(StoreTutorialController::STORE_TUTORIAL_COMPLETE, this,
                                 &MenusManager::onStoreTutorialComplete);
    m_dailyTickets->addListener(DailyTicketsController::CLOSED, this, [this] {
        m_storeTutorial->release();
        if (std::exchange(m_rewardsDeferred, false))
            m_rewardsController->showRewards();
    });
    // The carousel's achievement window reads the catalogue's records when it shows a room.
    m_achievementWon->setAchievementWonHandler(runtime::bound(this, [this](const std::string& id) {
        m_roomsManager->setAchievementAccomplished(id);
        m_roomsController->updateAchievementData();
        m_stats->onAchievementWon(id);
    }));
    m_rewardsController->setOnPlayHandler(
        runtime::bound(this, [this](const std::shared_ptr<GameRoom>& room) { playHandler(room); }));
    m_topBarView->setHelpHandler(runtime::bound(this, [this] { m_helpController->show(); }));
    setMessageCenter(runtime::bound(this, [this](const vantorix::MultiplayerMessage& message, bool forced) {
        m_friends->onGiftMessage(message, forced);
    }));
    m_friends->setGuessHandler(runtime::bound(this, [this](const std::string& challengeID) {
        if (const auto& guessing = m_challenges->guessing())
            guessing->joinChallenge(challengeID);
    }));
    m_firstUse->addListener(FirstUserExperienceController::LOGIN_FACEBOOK, this,
                            [this] { onFirstUseLogin("facebook"); });
    m_firstUse->addListener(FirstUserExperienceController::LOGIN_GUESS, this, [this] { onFirstUseLogin("guess"); });
    m_firstUse->addListener(FirstUserExperienceController::END_FIRST_USER_EXPERIENCE, this,
                            &MenusManager::onFirstUseEnded);
    m_firstUse->setFirstChallengeOpener(runtime::bound(this, &MenusManager::openFirstChallenge));
    auto& drawing = *m_challenges->drawing();
    drawing.addListener(DrawChallengeController::REQUEST_SENT, this, &MenusManager::onChallengeRequestSent);
    drawing.addListener(DrawChallengeController::CLOSED, this, &MenusManager::onChallengeDrawingClosed);
    drawing.addListener(DrawChallengeController::GAVE_UP, this, &MenusManager::onChallengeDrawingClosed);
    drawing.addListener(DrawChallengeController::OUT_OF_TICKETS, this, &MenusManager::outOfTickets);
    m_roomsController->setOnPlayHandler(
        runtime::bound(this, [this](const std::shared_ptr<GameRoom>& room) { playHandler(room); }));
    m_roomsController->setOnBackMainMenuHandler(runtime::bound(this, &MenusManager::onBackMainMenuHandler));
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
    m_maintenanceController->setOnReload(runtime::bound(this, [this] { restartGame(); }));
    m_modeSelector->addListener(ModeSelectorController::ONLINE_SELECTED, this, [this] {
        m_modeSelector->hide();
        showMainMenu();
    });
    start();
}

void MenusManager::start()
{
    ++m_start;
    m_firstUseRequested = false;
    m_firstUseOnDevice = false;
    m_dailyTicketsDeferred = false;
    m_rewardsDeferred = false;
    m_messageCenterForced = false;
    m_built = false;
    const auto ads = vantorix::services().getAdManager();
    if (!ads) {
        firstUseGate();
        return;
    }
    ads->showInterstitial("QX_Start", forThisStart([this] { firstUseGate(); }));
}

void MenusManager::firstUseGate()
{
    if (vantorix::services().isIOS()) {
        const auto settings = runtime::SharedRecord::open(USER_SETTINGS);
        const auto& stored = settings->data();
        if (!stored.isRecord() || stored["loginMode"].toText().empty()) {
            // The first-use experience ends with the choice of login, which continues here.
            m_firstUseOnDevice = true;
            if (auto* view = loading())
                view->hide();
            m_firstUse->show();
            return;
        }
        if (m_loginData.isNull()) {
            m_loginData = stored;
        }
    }
    login();
}

void MenusManager::onFirstUseLogin(std::string_view mode)
{
    if (!m_firstUseOnDevice || m_built)
        return;
    if (!m_loginData.isRecord())
        m_loginData = runtime::Record{};
    m_loginData.set("loginMode", std::string(mode));
    login();
}

void MenusManager::login()
{
    if (auto* view = loading())
        view->display();
    m_timeOut.once(CONNECTION_TIMEOUT, this, &MenusManager::onConnectionTimeOut);
    if (auto* view = loading())
        view->hideConnectionTimeOut();
    vantorix::services().login(m_loginData, forThisStart([this] { onLoggedIn(); }));
}

void MenusManager::onLoggedIn()
{
    if (m_isIOS)
        m_probe.every(PROBE_INTERVAL, this, &MenusManager::onProbe);
    m_profileManager->loadMe(forThisStart([this] { onProfileLoaded(); }));
}

void MenusManager::onProfileLoaded()
{
    const auto me = vantorix::services().getMySocialPlayerHandler();
    runtime::Value joinData = me ? me->additionalData() : runtime::Value();
    if (!joinData.isRecord())
        joinData = runtime::Record{};
    const auto application = vantorix::services().applicationData();
    joinData.set("platform", onPhone() ? "IOS" : "FB");
    joinData.set("version", application["version"]);
    joinData.set("site", application["site"]);
    auto request = std::make_shared<vantorix::Room>("", std::string(SERVICE_ROOM_TYPE));
    request->setJoinData(std::move(joinData));
    // A failed join leaves the loading view up, and the time-out offers to reload.
    vantorix::services().getRoomsManager()->createJoinRoom(
        request,
        runtime::bound(this,
                       [this, start = m_start](const std::shared_ptr<vantorix::Room>& room) {
                           // A room joined for an earlier start would hold the player's seat against this one's.
                           if (start == m_start)
                               onServiceRoomJoined(room);
                           else
                               room->disconnect();
                       }),
        [](const std::string&) {});
}

void MenusManager::onServiceRoomJoined(const std::shared_ptr<vantorix::Room>& room)
{
    initRoom(room);
    room->addDisconnectHandler(this, &MenusManager::onConnectionLost);
    addMessageHandler("init", this, &MenusManager::onInit);
    addMessageHandler("deprecatedClientVersion", this, &MenusManager::onDeprecatedClient);
    addMessageHandler("onMaintenanceMode", this, &MenusManager::onMaintenance);
    addMessageHandler("XPProgressBar", this, &MenusManager::onXPProgress);
}

void MenusManager::onInit(const vantorix::MultiplayerMessage& message)
{
    m_tutorialController->setTutorialStep(message.getInt(0));
    m_fullScreenAdvice->setTutorialStep(message.getInt(0));
    const int reportingStatus = message.getInt(1);
    m_firstUseRequested = message.getBoolean(2);
    m_storeVisited = message.getBoolean(4);
    const auto& reports = m_friends->receivedReports();
    reports->setReportingStatus(reportingStatus);
    if (reports->isBanned()) {
        m_timeOut.stop();
        if (auto* view = loading())
            view->hide();
        reports->showBannedMessage();
        return;
    }
    reports->initialize(apiRoom());
    m_profileManager->loadFriends(apiRoom(), forThisStart([this] { onFriendsLoaded(); }));
    m_achievementManager->init(apiRoom());
    m_menusToGameTransition->setEnterRoomWithLessThanPlayers(message.getInt(3));
    m_menusToGameTransition->init(
        apiRoom(), m_assets.size() > AssetManager::IN_GAME_ASSETS ? m_assets[AssetManager::IN_GAME_ASSETS] : nullptr);
}

void MenusManager::onFriendsLoaded()
{
    m_profileManager->loadUserData(apiRoom(), forThisStart([this] { onUserDataLoaded(); }));
}

void MenusManager::onUserDataLoaded()
{
    if (auto* view = loading())
        view->hideConnectionTimeOut();
    m_timeOut.stop();
    m_dailyTickets->initialize(apiRoom());
    m_rewardsController->initialize(apiRoom(), m_assets.empty() ? nullptr : m_assets[AssetManager::UI_ASSETS]);
    m_friends->initialize(
        apiRoom(), m_assets.size() > AssetManager::IN_GAME_ASSETS ? m_assets[AssetManager::IN_GAME_ASSETS] : nullptr);
    m_roomsManager->setOnInitComplete(forThisStart([this] { buildLobby(); }));
    m_roomsManager->setRoom(apiRoom());
    m_stats->initialize(m_assets.size() > AssetManager::IN_GAME_ASSETS ? m_assets[AssetManager::IN_GAME_ASSETS]
                                                                       : nullptr);
    m_roomsManager->init();
}

void MenusManager::buildLobby()
{
    const auto uiAssets = m_assets.empty() ? nullptr : m_assets[AssetManager::UI_ASSETS];
    m_menuController->setOnSignInHandler(forThisStart([this] { restartGame(socialLogin()); }));
    m_menuController->initialize(apiRoom(), uiAssets);
    m_menuController->createContent();
    m_friends->listenTo(*m_menuController->friendListController());
    m_menuController->friendListController()->setOnJoinRoomHandler(
        forThisStart([this](const std::string& roomId, const std::string& gameRoomId) {
            m_menusToGameTransition->loadRoom(roomId, gameRoomId);
        }));
    m_roomsController->setRoomsView(m_menuController->menuView()->roomsGameSetView());
    m_roomsController->init(m_roomsManager);
    if (const auto& window = m_menuController->menuView()->roomsGameSetView()->achievementsMiniWindow()) {
        window->addListener(AchievementsMiniWindowView::ACHIEVEMENT_SELECTED, this, [this, shown = window.get()] {
            m_carouselAchievement->open(shown->achievementSelected());
        });
    }
    m_topBarView->setRoom(apiRoom());
    m_topBarView->init(runtime::bound(this, &MenusManager::toggleMusic),
                       runtime::bound(this, &MenusManager::toggleSound));
    m_menuLayoutManager->init();
    // A maintenance notice that came before the bar covers it too.
    if (m_maintenanceController->maintenanceShown())
        m_topBarView->moveToLayer(vantorix::UILayers::LAYER_FOREGROUND);
    const auto inGameAssets =
        m_assets.size() > AssetManager::IN_GAME_ASSETS ? m_assets[AssetManager::IN_GAME_ASSETS] : uiAssets;
    m_buyManager->setContentAssets(uiAssets, inGameAssets);
    m_buyManager->initialize(apiRoom());
    m_achievementWon->initialize(apiRoom(), uiAssets);
    m_carouselAchievement->initialize(apiRoom(), inGameAssets);
    m_shopController->initialize(apiRoom(), inGameAssets);
    addMessageHandler("getDailyTickets", this, [this](const vantorix::MultiplayerMessage& reply) {
        m_dailyTickets->openDailyTicketPopup(reply);
        // The shop's tour waits for the gift, which would otherwise lie under or over one of its steps.
        if (m_dailyTickets->shown())
            m_storeTutorial->hold();
    });
    m_helpController->initialize(uiAssets);
    m_tutorialController->initialize(
        apiRoom(), uiAssets,
        m_assets.size() > AssetManager::IN_GAME_ASSETS ? m_assets[AssetManager::IN_GAME_ASSETS] : nullptr);
    m_fullScreenAdvice->initialize(apiRoom());
    addMessageHandler("weeklyTeamBonus", this, &MenusManager::onWeeklyTeamBonus);
    send("getWeeklyTeamBonus");
    send("checkPayVaultTickets");

    const auto parameters = vantorix::services().extraParameters();
    if (parameters.isRecord() && parameters.has("redirectRoomID")) {
        m_menusToGameTransition->loadRoom(parameters["redirectRoomID"].toText(),
                                          parameters["redirectGameRoomID"].toText());
    } else {
        if (!m_firstUseRequested) {
            send(TicketsMessages::GET_DAILY_TICKETS);
            send(GET_GIFT_MESSAGE, "GIFT|ASK|GUESS");
        } else {
            m_dailyTicketsDeferred = true;
        }
        m_friends->receivedReports()->handleReportingStatus();
    }
    // Also for a lobby opened into a match: the bar's message button asks for its requests all session long.
    addMessageHandler(GIFT_MESSAGE, this, &MenusManager::onGiftMessage);
    addMessageHandler("musicChange", this, &MenusManager::onMusicChange);
    addMessageHandler("soundsChange", this, &MenusManager::onSoundsChange);
    send("informSoundState");
    m_storeTutorial->initialize(apiRoom());

    hideMainMenu();
    m_modeSelector->initialize(m_assets.size() > AssetManager::MODE_SELECTOR ? m_assets[AssetManager::MODE_SELECTOR]
                                                                             : uiAssets);
    m_modeSelector->show();
    m_challenges->initialize(apiRoom(), m_modeSelector, m_topBarView, m_profileManager->name(), m_profileManager->id());
    // A new player, counted once by the page that hosts the game; the portal's pages do their own counting.
    if (m_firstUseRequested && vantorix::services().applicationData()["site"].toText() != Sites::WEB_PORTAL)
        runtime::callHostPage("addInstallPixel", {});
    if (m_firstUseRequested && !vantorix::services().isIOS()) {
        m_topBarView->setVisible(false);
        m_modeSelector->hide();
        m_firstUse->show();
    }
    if (m_firstUseOnDevice) {
        const auto settings = runtime::SharedRecord::open(USER_SETTINGS);
        if (settings->data().isRecord()) {
            settings->data().set("isFirstUserExperienceMobil", false);
            settings->flush();
        }
        // The first challenge stands alone until it has been sent.
        m_modeSelector->hide();
        m_topBarView->setVisible(false);
        m_firstUse->onLogin();
    }
    m_built = true;
    if (m_onComplete)
        m_onComplete();
}

void MenusManager::onWeeklyTeamBonus(const vantorix::MultiplayerMessage& message)
{
    const auto popup = std::make_shared<WeeklyTeamBonus>();
    popup->addListener(WeeklyTeamBonus::CLOSED, this, [this, shown = popup.get()] {
        std::erase_if(m_bonusPopups, [shown](const auto& each) { return each.get() == shown; });
    });
    m_bonusPopups.push_back(popup);
    popup->init(m_assets.empty() ? nullptr : m_assets[AssetManager::UI_ASSETS]);
    popup->setFriendsInWeek(message.getInt(0));
    popup->setGold(message.getInt(1));
}

void MenusManager::onGiftMessage(const vantorix::MultiplayerMessage& message)
{
    if (m_openMessageCenter) {
        m_openMessageCenter(message, m_messageCenterForced);
        return;
    }
    // Until the message center is there, the bar counts the requests: three values each.
    m_topBarView->setMessageCount(static_cast<int>(message.length() / 3));
}

void MenusManager::onConnectionTimeOut()
{
    m_timeOut.once(CONNECTION_TIMEOUT, this, &MenusManager::onConnectionTimeOut);
    if (auto* view = loading())
        view->showConnectionTimeOut(runtime::bound(this, [this] { restartGame(); }));
}

void MenusManager::onProbe()
{
    if (apiRoom() && !apiRoom()->connected()) {
        onConnectionLost();
        return;
    }
    auto request = std::make_shared<vantorix::Room>("", std::string(SERVICE_ROOM_TYPE));
    vantorix::services().getRoomsManager()->listRooms(
        request, 0, 1, [](const std::vector<std::shared_ptr<vantorix::Room>>&) {},
        forThisStart([this](const std::string&) { onConnectionLost(); }));
}

void MenusManager::onConnectionLost()
{
    m_probe.stop();
    auto restart = forThisStart([this] { restartGame(); });
    if (onPhone())
        NativeDialog::show("Connection lost", "The connection to the game server was lost. Please reconnect",
                           "Reconnect", std::move(restart));
    else
        runtime::later(this, std::move(restart));
}

void MenusManager::onDeprecatedClient()
{
    m_probe.stop();
    if (apiRoom())
        apiRoom()->removeDisconnectHandler(this, &MenusManager::onConnectionLost);
    hideMainMenu();
    m_maintenanceController->handleDeprecatedClient();
}

void MenusManager::onMaintenance()
{
    goHome();
    m_maintenanceController->handleOnMaintenance();
}

void MenusManager::onXPProgress(const vantorix::MultiplayerMessage& message)
{
    m_topBarView->updateXP(0, message.getNumber(0));
}

void MenusManager::onMusicChange(const vantorix::MultiplayerMessage& message)
{
    const bool on = message.getBoolean(0);
    m_topBarView->setMusicButtonState(on);
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->setMusicVolume(on ? 1 : 0);
}

void MenusManager::onSoundsChange(const vantorix::MultiplayerMessage& message)
{
    const bool on = message.getBoolean(0);
    m_topBarView->setSFXButtonState(on);
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->setSfxVolume(on ? 1 : 0);
}

void MenusManager::onActivate()
{
    if (apiRoom() && apiRoom()->connected())
        send("checkVersion");
}

void MenusManager::restartGame(const runtime::Value& data)
{
    destroy();
    if (auto* view = loading())
        view->display(std::string(CONNECTING));
    m_loginData = data;
    start();
}

void MenusManager::destroy()
{
    ++m_start;
    m_built = false;
    m_probe.stop();
    if (const auto room = apiRoom()) {
        room->removeDisconnectHandler(this, &MenusManager::onConnectionLost);
        room->disconnect();
    }
    m_shopController->destroy();
    m_buyManager->destroy();
    m_dailyTickets->destroy();
    m_rewardsController->destroy();
    m_stats->destroy();
    m_achievementWon->destroy();
    m_carouselAchievement->destroy();
    m_storeTutorial->destroy();
    m_topBarView->destroy();
    RequestLoginDialogController::instance().hide();
    for (const auto& popup : std::vector(m_bonusPopups))
        popup->close();
    RoomBaseController::destroy();
    m_roomsController->destroy();
    m_menuController->destroy();
    m_challenges->destroy();
    m_friends->destroy();
    m_modeSelector->destroy();
    m_firstUse->destroy();
    m_tutorialController->destroy();
    m_helpController->destroy();
    m_fullScreenAdvice->destroy();
    m_menusToGameTransition->destroy();
    m_noConnectController->destroy();
    m_menuLayoutManager->destroy();
    m_roomsManager->destroy();
    m_profileManager->destroy();
    m_achievementManager->destroy();
    m_probe.stop();
}

void MenusManager::requestedLogin(RequestLoginDialogController& /*controller*/)
{
    restartGame(socialLogin());
}

void MenusManager::handleKeyDown(const runtime::KeyEvent& event)
{
    m_menusToGameTransition->handleKeyDown(event);
    m_firstUse->handleKeyDown(event);
}

void MenusManager::toggleMusic()
{
    send("toggleMusic");
}

void MenusManager::toggleSound()
{
    send("toggleSound");
}

void MenusManager::showDailyTickets()
{
    if (!std::exchange(m_dailyTicketsDeferred, false))
        return;
    send(TicketsMessages::GET_DAILY_TICKETS);
    send(GET_GIFT_MESSAGE, "GIFT|ASK|GUESS");
}

void MenusManager::onBackMainMenuHandler()
{
    hideMainMenu();
    // Before the lobby is built there is no home screen to go to: the build shows it.
    if (m_built)
        m_modeSelector->show();
}

void MenusManager::updateRoomInfo(const std::string& roomId, runtime::Milliseconds date)
{
    m_roomsManager->updateRoomInfo(roomId, date);
}

void MenusManager::hideMainMenu()
{
    m_menuController->hide();
}

void MenusManager::showMainMenu()
{
    m_menuController->show();
}

void MenusManager::disableWonAchievements()
{
    m_achievementWon->setEnabled(false);
}

std::shared_ptr<vantorix::AchievementManager> MenusManager::achievementManager() const
{
    return m_achievementManager;
}

void MenusManager::onMatchStarted()
{
    m_modeSelector->hide();
    m_shopController->setGameRoom(m_menusToGameTransition->room());
}

void MenusManager::goHome()
{
    m_menusToGameTransition->exitGame();
    // Rewards and won achievements wait for the server's word that the shop's tour is over.
    m_storeTutorial->handleStoreTutorial();
    m_shopController->hide();
    m_shopController->setGameRoom(nullptr);
    onBackMainMenuHandler();
}

void MenusManager::onShop()
{
    send(StoreTutorialMessage::STORE_VISITED);
    m_shopController->toggleVisibility();
    if (!m_storeVisited)
        m_storeTutorial->handleSelectColorStore();
    m_storeVisited = true;
}

void MenusManager::outOfGold()
{
    m_buyManager->outOfGoldHandler();
}

void MenusManager::outOfTickets()
{
    m_buyManager->openOutOfTicketsPopup();
}

void MenusManager::addGold()
{
    m_buyManager->addGoldHandler();
}

void MenusManager::addTickets()
{
    m_buyManager->addTicketsHandler();
}

void MenusManager::levelUp(int level, int room, int gold, int avatar)
{
    m_rewardsController->setChangeLevel(true);
    m_rewardsController->setPlayerLevel(level);
    m_rewardsController->setUnlockedRoom(room);
    m_rewardsController->setRewardGold(gold);
    m_rewardsController->setRewardAvatar(avatar);
    if (m_fbTimelineManager)
        m_fbTimelineManager->handleLevelUp(level);
}

void MenusManager::postGuessedWord(const std::string& word)
{
    if (m_fbTimelineManager)
        m_fbTimelineManager->handleActionByIdParams(GameActions::GUESS, GameObjects::WORD, {"word", word});
}

void MenusManager::postWin()
{
    if (m_fbTimelineManager)
        m_fbTimelineManager->handleActionById("win", "game_set");
}

int MenusManager::gold() const
{
    return m_topBarView->gold();
}

void MenusManager::setGold(int gold)
{
    m_topBarView->setGold(gold);
}

int MenusManager::tickets() const
{
    return m_topBarView->tickets();
}

void MenusManager::setTickets(int tickets)
{
    m_topBarView->setTickets(tickets);
}

void MenusManager::onUpdateTickets(const TicketsEvent& event)
{
    m_topBarView->setTickets(event.amount());
}

void MenusManager::setGoHomeEnabled(bool enabled)
{
    m_topBarView->enableGoHome(enabled);
}

void MenusManager::updateXP(int xp, double progress)
{
    m_topBarView->updateXP(xp, progress);
}

void MenusManager::updateLevel(int level, int xp, int xpToLevel, double progress)
{
    m_topBarView->updateLevel(level, xp, xpToLevel, progress);
}

std::optional<runtime::Point> MenusManager::xpLabelPosition() const
{
    return m_topBarView->uiContainer() ? std::optional(m_topBarView->xpLabelGlobalPosition()) : std::nullopt;
}

std::optional<runtime::Point> MenusManager::goldLabelPosition() const
{
    return m_topBarView->uiContainer() ? std::optional(m_topBarView->goldLabelGlobalPosition()) : std::nullopt;
}

std::optional<runtime::Point> MenusManager::ticketsLabelPosition() const
{
    return m_topBarView->uiContainer() ? std::optional(m_topBarView->ticketsLabelGlobalPosition()) : std::nullopt;
}

void MenusManager::inviteToRoom(const std::string& roomId, const std::string& gameRoomId,
                                vantorix::DoneCallback onClose)
{
    m_friends->invite()->openInviteToRoom(roomId, gameRoomId,
                                          [onClose = std::move(onClose)]() mutable { runtime::callOnce(onClose); });
}

void MenusManager::reportDrawing(std::shared_ptr<runtime::Surface> picture)
{
    m_friends->reportDrawing(m_menusToGameTransition->room(), picture);
}

std::string MenusManager::friendAvatar(const std::string& userId, int avatar)
{
    return m_profileManager->friendManager().getFriendAvatar(userId, avatar, true);
}

void MenusManager::showMultisession()
{
    m_noConnectController->handleMultisession();
}

void MenusManager::showUnlockedRoom()
{
    m_noConnectController->handleUnlockedRoom();
}

int MenusManager::selectedRoomId() const
{
    const auto& room = m_menusToGameTransition->selectedRoom();
    return room ? room->number() - 1 : 0;
}

std::string MenusManager::selectedRoomName() const
{
    const auto& room = m_menusToGameTransition->selectedRoom();
    return room ? room->description() : std::string();
}

void MenusManager::playHandler(const std::shared_ptr<GameRoom>& room)
{
    // The room travels in the continuation; the record names it for whoever reads the data.
    m_tutorialController->handlePlay(
        forThisStart([this, room](const runtime::Value&) { m_menusToGameTransition->loadGameRoomType(room); }),
        runtime::Record{{"gameRoom", room ? room->id() : std::string()}});
}

void MenusManager::showDrawingTutorial()
{
    m_tutorialController->handleDrawing([](const runtime::Value&) {}, {});
}

void MenusManager::showGuessingTutorial()
{
    m_tutorialController->handleGuessing([](const runtime::Value&) {}, {});
}

void MenusManager::openFirstChallenge()
{
    m_challenges->drawing()->show("0", true);
}

void MenusManager::onChallengeRequestSent()
{
    if (m_firstUse->isOnAsynUserExperience()) {
        m_firstUse->setIsOnAsynUserExperience(false);
        m_topBarView->setVisible(true);
        hideMainMenu();
        m_modeSelector->show();
    }
}

void MenusManager::onChallengeDrawingClosed()
{
    // Closing the first challenge unsent must not leave the screen empty.
    // The first challenge stays under way, so that the advices follow whichever challenge is sent first.
    if (!m_firstUse->isOnAsynUserExperience())
        return;
    m_topBarView->setVisible(true);
    hideMainMenu();
    m_modeSelector->show();
}

void MenusManager::onStoreTutorialComplete()
{
    m_tutorialController->handleLikeUs();
    m_achievementWon->setEnabled(true);
    // Under the daily gift the level-up's gold popup would be hidden and its coin fly out of sight.
    if (m_dailyTickets->shown()) {
        m_rewardsDeferred = true;
        return;
    }
    m_rewardsController->showRewards();
}

void MenusManager::onFirstUseEnded()
{
    m_modeSelector->startButtosAnim();
}

} // namespace game
