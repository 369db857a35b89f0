// The lobby's start: the login, the service room, the player and the rooms, up to the built lobby; the watch on its
// connection, and the teardown that starts it all again.

#include "game/menus/MenusManager.h"

#include "game/AssetManager.h"
#include "game/Services/Resources/Sites.h"
#include "game/buy/BuyManager.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/menus/MenuLayoutManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/RoomsController.h"
#include "game/menus/StatsController.h"
#include "game/menus/achievements/AchievementManagerImpl.h"
#include "game/menus/achievements/won/AchievementsWonController.h"
#include "game/menus/challenge/ChallengesLobby.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/guess/ChallengeGuessController.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardController.h"
#include "game/menus/dailytickets/DailyTicketsController.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/gifting/GiftingController.h"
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
#include "game/menus/tickets/TicketsMessages.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/view/TopBarView.h"
#include "game/menus/view/WeeklyTeamBonus.h"
#include "game/util/nativeDialog/NativeDialog.h"
#include "runtime/services/Environment.h"
#include "runtime/services/Links.h"
#include "runtime/services/SharedRecord.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ad/AdManager.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/ui/UILayers.h"

namespace game {

namespace {

// Brings the lobby up as a chain in which each step is started by the answer to the one before:
// ad, login, profile, service room, init message, friends, user data, rooms, and at last the
// building of the screens. On iOS the first-use screens may come in before the login. A step that
// gets no answer leaves the chain standing, and a time-out armed at login then offers a restart. A
// lost connection also ends in restartGame, which tears everything down and begins again. The
// counter m_start tells the answers of one start from those of the next.
LoadingViewBase* loading()
{
    return LoadingViewBase::i();
}

/// The login record that signs in through the social network, whatever login the device remembers.
runtime::Value socialLogin()
{
    runtime::Value login = runtime::Record{};
    // As this record is not null, firstUseGate keeps it and does not load the stored login over
    // it.
    login.set("loginAsFacebook", true);
    return login;
}

// Tests the beginning of the platform name, so whatever follows "IOS" or "AND" makes no
// difference. The answer decides what the server is told at the join and whether a lost connection
// asks the player before restarting.
bool onPhone()
{
    const auto& platform = runtime::Environment::current().platform;
    return platform.starts_with("IOS") || platform.starts_with("AND");
}

} // namespace

// Runs at every start, as the teardown goes through the child controllers. The order of the list
// is also the order of their teardown, so moving an entry changes both. Parts that are not listed,
// such as the buy manager, need their own call in destroy.
void MenusManager::addChildControllers()
{
    for (const std::shared_ptr<Controller>& child :
         std::initializer_list<std::shared_ptr<Controller>>{m_menuController,
                                                            m_roomsController,
                                                            m_rewardsController,
                                                            m_shopController,
                                                            m_stats,
                                                            m_inviteController,
                                                            m_giftingController,
                                                            m_dailyTickets,
                                                            m_achievementWon,
                                                            m_helpController,
                                                            m_tutorialController,
                                                            m_fullScreenAdvice,
                                                            m_receivedReportsController,
                                                            m_maintenanceController,
                                                            m_challengeGuessController,
                                                            m_drawChallengeController,
                                                            m_modeSelector,
                                                            m_storeTutorial,
                                                            m_firstUse,
                                                            m_challengeLeaderboardController})
        addChildController(child);
}

void MenusManager::start()
{
    // Raised before any callback of this start is made, so that they all belong to the new number.
    ++m_start;
    addChildControllers();
    // These flags describe a single start and must not leak into the next one. m_loginData is left
    // alone, because restartGame has just filled it for the login ahead.
    m_firstUseRequested = false;
    m_firstUseOnDevice = false;
    m_dailyTicketsDeferred = false;
    m_rewardsDeferred = false;
    m_messageCenterForced = false;
    m_built = false;
    const auto ads = vantorix::services().getAdManager();
    // With ads, the login waits until the ad reports back; without an ad manager the gate is
    // passed at once.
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
        // A settings record without a login mode counts as a first use too, not just a device with
        // no settings.
        if (!stored.isRecord() || stored["loginMode"].toText().empty()) {
            // The first-use experience ends with the choice of login, which continues here.
            m_firstUseOnDevice = true;
            if (auto* view = loading())
                view->hide();
            // The chain stops here without a login or a time-out running, so the player can take
            // as long as needed; onFirstUseLogin picks it up again.
            m_firstUse->show();
            return;
        }
        // A login passed to restartGame goes before the stored one. After a restart with null data
        // the stored record is used again.
        if (m_loginData.isNull()) {
            m_loginData = stored;
        }
    }
    login();
}

void MenusManager::onFirstUseLogin(std::string_view mode)
{
    // The choice of login counts only while this start is waiting for it at the gate; once the
    // lobby is built, a further call must not log in a second time.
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
    // Armed before the request goes out, so that a login without an answer is covered as well. The
    // same watch runs on through the profile, the join and the friends until onUserDataLoaded
    // stops it.
    m_timeOut.once(CONNECTION_TIMEOUT, this, &MenusManager::onConnectionTimeOut);
    if (auto* view = loading())
        view->hideConnectionTimeOut();
    vantorix::services().login(m_loginData, forThisStart([this] { onLoggedIn(); }));
}

void MenusManager::onLoggedIn()
{
    // The probe begins before the service room is joined, which is why onProbe has to cope with
    // having no room yet.
    if (m_isIOS)
        m_probe.every(PROBE_INTERVAL, this, &MenusManager::onProbe);
    m_profileManager->loadMe(forThisStart([this] { onProfileLoaded(); }));
}

void MenusManager::onProfileLoaded()
{
    const auto me = vantorix::services().getMySocialPlayerHandler();
    runtime::Value joinData = me ? me->additionalData() : runtime::Value();
    // Fields can be set on a record only, so a player without additional data starts from an empty
    // one. Data that is there is kept, apart from the three fields written below.
    if (!joinData.isRecord())
        joinData = runtime::Record{};
    const auto application = vantorix::services().applicationData();
    // An Android phone is announced as "IOS" too: the server is told phone or web page, not which
    // phone.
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

// No next step is called from here: the start goes on when the server sends "init", so its handler
// has to be in place.
void MenusManager::onServiceRoomJoined(const std::shared_ptr<vantorix::Room>& room)
{
    initRoom(room);
    // A disconnect meant by the lobby itself must take this handler off first, as destroy does, or
    // it would be treated as a lost connection.
    room->addDisconnectHandler(this, &MenusManager::onConnectionLost);
    addMessageHandler("init", this, &MenusManager::onInit);
    addMessageHandler(MaintenanceController::DEPRECATED_CLIENT_VERSION, this, &MenusManager::onDeprecatedClient);
    addMessageHandler(MaintenanceController::ON_MAINTENANCE_MODE, this, &MenusManager::onMaintenance);
    addMessageHandler(ReceivedMessage::XP_PROGRESS_BAR, this, &MenusManager::onXPProgress);
}

// The fields are read by position: 0 is the tutorial step, 1 the reporting status, 2 whether the
// first use is due, 3 the player limit for the transition and 4 whether the store was visited. A
// change to the message's order has to be made here too.
void MenusManager::onInit(const vantorix::MultiplayerMessage& message)
{
    m_tutorialController->setTutorialStep(message.getInt(0));
    m_fullScreenAdvice->setTutorialStep(message.getInt(0));
    const int reportingStatus = message.getInt(1);
    m_firstUseRequested = message.getBoolean(2);
    m_storeVisited = message.getBoolean(4);
    const auto& reports = m_receivedReportsController;
    reports->setReportingStatus(reportingStatus);
    // Asked after setReportingStatus, on which the answer rests. A ban ends the start for good:
    // the time-out is stopped so that no reload is offered over the notice, and without the
    // friends being loaded the lobby is never built.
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
    m_menusToGameTransition->init(apiRoom(), asset(AssetManager::IN_GAME_ASSETS));
}

void MenusManager::onFriendsLoaded()
{
    // Waits for the friends on purpose: showHome later hands the friend manager's selectable
    // friends to the challenges, so they must be loaded before the lobby is built.
    m_profileManager->loadUserData(apiRoom(), forThisStart([this] { onUserDataLoaded(); }));
}

void MenusManager::onUserDataLoaded()
{
    if (auto* view = loading())
        view->hideConnectionTimeOut();
    m_timeOut.stop();
    m_dailyTickets->initialize(apiRoom());
    m_rewardsController->initialize(apiRoom(), asset(AssetManager::UI_ASSETS));
    m_friends->initialize(apiRoom(), asset(AssetManager::IN_GAME_ASSETS));
    // Set before init, so that rooms that are ready at once still lead to buildLobby.
    m_roomsManager->setOnInitComplete(forThisStart([this] { buildLobby(); }));
    m_roomsManager->setRoom(apiRoom());
    m_stats->initialize(asset(AssetManager::IN_GAME_ASSETS));
    m_roomsManager->init();
}

void MenusManager::buildLobby()
{
    buildMenu();
    initializePopups();
    askForTheFirstNews();
    showHome();
    // Set after the last screen is up and before m_onComplete, so that the listener finds a
    // finished lobby. Until then onBackMainMenuHandler leaves the home screen hidden.
    m_built = true;
    if (m_onComplete)
        m_onComplete();
}

void MenusManager::buildMenu()
{
    m_menuController->initialize(apiRoom());
    m_menuController->createContent();
    m_roomsController->setView(m_menuController->menuView()->roomsGameSetView());
    m_roomsController->init();
    m_topBarView->setRoom(apiRoom());
    m_topBarView->init(runtime::bound(this, &MenusManager::toggleMusic),
                       runtime::bound(this, &MenusManager::toggleSound));
    m_menuLayoutManager->init();
    // A maintenance notice that came before the bar covers it too.
    if (m_maintenanceController->maintenanceShown())
        m_topBarView->moveToLayer(vantorix::UILayers::LAYER_FOREGROUND);
}

void MenusManager::initializePopups()
{
    const auto uiAssets = asset(AssetManager::UI_ASSETS);
    const auto inGameAssets = asset(AssetManager::IN_GAME_ASSETS, uiAssets);
    m_buyManager->setContentAssets(uiAssets, inGameAssets);
    m_buyManager->initialize(apiRoom());
    m_achievementWon->initialize(apiRoom(), uiAssets);
    m_shopController->initialize(apiRoom(), inGameAssets);
    // Stands before askForTheFirstNews sends the request, and also serves the later one from
    // showDailyTickets.
    addMessageHandler("getDailyTickets", this, [this](const vantorix::MultiplayerMessage& reply) {
        m_dailyTickets->openDailyTicketPopup(reply);
        // A reply need not open the popup; the store tutorial steps back only when it is really on
        // the screen.
        if (m_dailyTickets->shown())
            m_storeTutorial->giveWay();
    });
    m_helpController->initialize(uiAssets);
    m_tutorialController->initialize(apiRoom(), uiAssets, asset(AssetManager::IN_GAME_ASSETS));
    m_fullScreenAdvice->initialize(apiRoom());
    addMessageHandler("weeklyTeamBonus", this, &MenusManager::onWeeklyTeamBonus);
    send("getWeeklyTeamBonus");
    send("checkPayVaultTickets");
}

void MenusManager::askForTheFirstNews()
{
    const auto parameters = vantorix::services().extraParameters();
    // A redirect leads straight into a match, so the daily tickets, the gift request and the
    // reporting status are passed over.
    if (parameters.isRecord() && parameters.has("redirectRoomID")) {
        m_menusToGameTransition->loadRoom(parameters["redirectRoomID"].toText(),
                                          parameters["redirectGameRoomID"].toText());
    } else {
        if (!m_firstUseRequested) {
            send(TicketsMessages::GET_DAILY_TICKETS);
            send(GET_GIFT_MESSAGE, "GIFT|ASK|GUESS");
        } else {
            // A new player sees the first-use screens first. showDailyTickets later sends the same
            // two requests and clears the flag, so they go out once.
            m_dailyTicketsDeferred = true;
        }
        m_receivedReportsController->handleReportingStatus();
    }
    // Also for a lobby opened into a match: the bar's message button asks for its requests all session long.
    addMessageHandler(GIFT_MESSAGE, this, &MenusManager::onGiftMessage);
    // Both handlers are in place before the sound state is asked for, so that the answer finds
    // them.
    addMessageHandler("musicChange", this, &MenusManager::onMusicChange);
    addMessageHandler("soundsChange", this, &MenusManager::onSoundsChange);
    send("informSoundState");
    m_storeTutorial->initialize(apiRoom());
}

void MenusManager::showHome()
{
    hideMainMenu();
    m_modeSelector->initialize();
    m_modeSelector->show();
    m_challenges->initialize(apiRoom(), m_modeSelector, m_topBarView, m_profileManager->name(), m_profileManager->id(),
                             m_profileManager->friendManager().selectableFriends());
    // A new player, counted once by the page that hosts the game; the portal's pages do their own counting.
    if (m_firstUseRequested && vantorix::services().applicationData()["site"].toText() != Sites::WEB_PORTAL)
        runtime::callHostPage("addInstallPixel", {});
    // Off iOS the first use runs here, over the built lobby, so the bar and the mode selector
    // shown above are hidden again. On iOS it has already run before the login.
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
        // The bar comes back when the first challenge is sent or its drawing closed, in
        // onChallengeRequestSent or onChallengeDrawingClosed.
        m_topBarView->setVisible(false);
        m_firstUse->onLogin();
    }
}

void MenusManager::onConnectionTimeOut()
{
    // The timer fires once, so it is armed again here and the offer to reload returns after each
    // interval for as long as the start is stuck.
    m_timeOut.once(CONNECTION_TIMEOUT, this, &MenusManager::onConnectionTimeOut);
    if (auto* view = loading())
        view->showConnectionTimeOut(runtime::bound(this, [this] { restartGame(); }));
}

void MenusManager::onProbe()
{
    // A joined room that has dropped is proof enough, with no request needed. With no room yet,
    // the request below is the test.
    if (apiRoom() && !apiRoom()->connected()) {
        onConnectionLost();
        return;
    }
    auto request = std::make_shared<vantorix::Room>("", std::string(SERVICE_ROOM_TYPE));
    // The list is thrown away; what matters is the error callback, which reports a server that
    // cannot be reached.
    vantorix::services().getRoomsManager()->listRooms(
        request, 0, 1, [](const std::vector<std::shared_ptr<vantorix::Room>>&) {},
        forThisStart([this](const std::string&) { onConnectionLost(); }));
}

void MenusManager::onConnectionLost()
{
    // Stopped first, as the probe would otherwise report the same loss again while the dialog
    // waits for the player.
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
    // The notice has to stay. If the room closes now, a reconnect would only bring the same
    // outdated client back.
    if (apiRoom())
        apiRoom()->removeDisconnectHandler(this, &MenusManager::onConnectionLost);
    hideMainMenu();
    m_maintenanceController->handleDeprecatedClient();
}

void MenusManager::onMaintenance()
{
    // The match is left first, so that the notice stands over the lobby. The probe and the
    // disconnect handler stay on, unlike in onDeprecatedClient, so a room that closes meanwhile
    // still leads to a restart.
    goHome();
    m_maintenanceController->handleOnMaintenance();
}

void MenusManager::onActivate()
{
    // The game can come to the front before the room is joined or after it has dropped, and then
    // there is nobody to ask.
    if (apiRoom() && apiRoom()->connected())
        send("checkVersion");
}

void MenusManager::restartGame(const runtime::Value& data)
{
    destroy();
    if (auto* view = loading())
        view->display(std::string(CONNECTING));
    // Must be in place before start, because the gate fills in the stored login only where this is
    // null.
    m_loginData = data;
    start();
}

void MenusManager::requestedLogin(RequestLoginDialogController& /*controller*/)
{
    restartWithSocialLogin();
}

void MenusManager::restartWithSocialLogin()
{
    restartGame(socialLogin());
}

void MenusManager::destroy()
{
    // Raised before anything is taken down, so that answers still under way are already out of
    // date. A restart thus moves the number by two: from 1 to 2 here and to 3 in start, and a room
    // joined for 1 is disconnected on arrival.
    ++m_start;
    m_built = false;
    m_probe.stop();
    if (const auto room = apiRoom()) {
        // Taken off before the disconnect, which would otherwise count as a lost connection and
        // set off another restart.
        room->removeDisconnectHandler(this, &MenusManager::onConnectionLost);
        room->disconnect();
    }
    m_topBarView->destroy();
    RequestLoginDialogController::instance().hide();
    // Goes over a copy, because closing a popup makes its listener erase it from m_bonusPopups,
    // which would upset a loop over the list itself. The copy also keeps each popup alive until
    // its close has returned.
    for (const auto& popup : std::vector(m_bonusPopups))
        popup->close();
    m_challenges->destroy();
    // The service room's handlers, then the child controllers in the order of the list.
    RoomBaseController::destroy();
    m_menusToGameTransition->destroy();
    m_roomsManager->destroy();
    m_profileManager->destroy();
    m_menuLayoutManager->destroy();
    m_buyManager->destroy();
    m_achievementManager->destroy();
    // Once more: each of these takes any number of teardowns and stays ready for the next start.
    m_drawChallengeController->destroy();
    m_challengeGuessController->destroy();
    m_challengeLeaderboardController->destroy();
    m_modeSelector->destroy();
    m_probe.stop();
}

} // namespace game
