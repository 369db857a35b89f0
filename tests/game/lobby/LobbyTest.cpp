/*
 * Runs the whole lobby on a stage, with the test playing the server, the social network and the
 * player's pointer. The fixture starts a login; enter() then gives each answer of the start in
 * turn until the home screen stands, and joinMatch() goes on from there into a match. The tests
 * act through clicks and server messages, and check the screens, the controllers' state and the
 * list of messages sent. That order matters: most answers mean something only after the request
 * they belong to. Timers and animations move when frame() or the scheduler is advanced.
 */
#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"
#include "game/layout/LayoutManager.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/MenusManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/RoomsController.h"
#include "game/menus/StatsController.h"
#include "game/menus/achievements/details/AchievementController.h"
#include "game/menus/achievements/details/AchievementView.h"
#include "game/menus/achievements/list/AchievementCell.h"
#include "game/menus/achievements/list/AchievementsView.h"
#include "game/menus/achievements/miniwindow/AchievementsMiniWindowView.h"
#include "game/menus/achievements/won/AchievementWonView.h"
#include "game/menus/achievements/won/AchievementsWonController.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/guess/ChallengeGuessController.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardController.h"
#include "game/menus/dailytickets/DailyTicketsController.h"
#include "game/menus/dailytickets/DailyTicketsView.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/gifting/GiftingController.h"
#include "game/menus/help/FullScreenAdviceController.h"
#include "game/menus/help/HelpController.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/invite/InviteController.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/menus/main/MenuController.h"
#include "game/menus/main/MenuView.h"
#include "game/menus/maintenance/MaintenanceController.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/mode/ModeSelectorView.h"
#include "game/menus/noconnect/NoConnectAdviceController.h"
#include "game/menus/preloader/LoadingViewiPad.h"
#include "game/menus/reporting/ReceivedReportsController.h"
#include "game/menus/rewards/GoldRewardView.h"
#include "game/menus/rewards/NewLevelView.h"
#include "game/menus/rewards/RewardsController.h"
#include "game/menus/rewards/UnlockedRoomView.h"
#include "game/menus/rooms/RoomSelectorController.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/shop/ShopMessagesView.h"
#include "game/menus/storetutorial/StoreTutorialController.h"
#include "game/menus/storetutorial/StoreTutorialViews.h"
#include "game/menus/tickets/TicketsEvent.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/view/TopBarView.h"
#include "game/menus/view/stats/StatsView.h"
#include "game/menus/weekly/ProgressController.h"
#include "game/menus/weekly/ProgressView.h"
#include "game/util/fb/FBTimelineManager.h"
#include "runtime/services/Environment.h"
#include "runtime/services/SharedRecord.h"
#include "vantorix/achievements/AchievementManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Returns copies of the type names in sending order, so a result kept by a test does not change
// when more is sent.
std::vector<std::string> types(const std::vector<support::ValuesMessage>& sent)
{
    std::vector<std::string> types;
    types.reserve(sent.size());
    for (const auto& message : sent)
        types.push_back(message.type());
    return types;
}

/// The lobby from its first login, with the server's side played by the test.
struct Lobby : LobbyScreen {
    // Everything the start reads must be in place before init(): the site, the player, the stored
    // login mode and the recorder for timeline posts. After init() a login is waiting in
    // services->onLoggedIn, which is what enter() expects to find.
    explicit Lobby(bool isIOS = true, const std::string& site = "mobile")
    {
        // The factory returns the same recorder each time, so the posts can be read from the
        // fixture whichever part of the lobby asked for it.
        ioc->classes().add("game.FBTimelineManagerImpl", [this] { return timeline; });
        services->site = site;
        services->me = std::make_shared<PlainPlayer>("fb42", "Ann", runtime::Record{{"gender", "female"}});
        // A returning player: the device holds the login chosen at the first start.
        settings->data().set("loginMode", "guess");
        settings->flush();
        lobby->init(
            isIOS, [this] { ++built; }, {}, vantorix::ContentAssets(15, art));
    }
    ~Lobby() override
    {
        // The lobby goes first, while its services still exist. The settings are stored under a
        // shared name, so they are cleared to keep one test's login mode out of the next.
        lobby->destroy();
        settings->clear();
    }

    std::shared_ptr<runtime::SharedRecord> settings = runtime::SharedRecord::open(MenusManager::USER_SETTINGS);

    /// Plays the server up to a built lobby with rooms holding these numbers of players, the first room open.
    /// `afterInit` plays what the server says right after its "init".
    void enter(std::vector<int> players = {3, 0}, const std::function<void()>& afterInit = {})
    {
        // A failed assertion leaves this helper alone, not the calling test. The callback is then
        // taken out of its slot, so that a second enter() after a restart works only if the lobby
        // has really logged in again.
        ASSERT_TRUE(services->onLoggedIn);
        std::exchange(services->onLoggedIn, nullptr)();
        services->social->onMe(services->me);
        auto join = services->rooms->takeJoin("ServiceRoom9");
        // Kept because taking the join removes it from the list, and the tests still want to look
        // at its data.
        serviceJoinData = join.request->joinData();
        serviceRoom = std::make_shared<support::LoopbackRoom>("service", "ServiceRoom9");
        join.onOk(serviceRoom);
        serviceRoom->receive("init", 7, 0, firstUseRequested, 4, false);
        if (afterInit)
            afterInit();
        // With no friends to ask about, the load goes straight on to the week's progress, which
        // the next line answers with a single step.
        services->social->onFriends(std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>>{});
        serviceRoom->receive("weeklyProgressData", 1, 100);
        serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
        vantorix::MessageValues rooms;
        // Each room takes eleven values, so the default two rooms make a message of 22. The id is
        // the room's index as text, and the flag that is true at index 0 makes the first room the
        // open one.
        for (std::size_t at = 0; at < players.size(); ++at)
            for (const vantorix::MessageValue& value :
                 {vantorix::MessageValue(std::to_string(at)), vantorix::MessageValue("Room"),
                  vantorix::MessageValue("The room"), vantorix::MessageValue(0), vantorix::MessageValue(2.5),
                  vantorix::MessageValue(0), vantorix::MessageValue(0), vantorix::MessageValue(at == 0),
                  vantorix::MessageValue(""), vantorix::MessageValue(12000), vantorix::MessageValue(false)})
                rooms.push_back(value);
        serviceRoom->receive(support::ValuesMessage("roomsData", rooms));
        // The lobby asks for one listing per room to count its players, so {3, 0} answers two
        // listings, with 3 and with 0 players. The counts go out in the order of the rooms.
        for (const int count : players)
            services->rooms->answerListing({count});
        // The lobby asks for the player's data a second time once the rooms are counted, and this
        // answer lets it finish building.
        serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
    }

    void press(vantorix::UIContainer& screen, std::string_view path)
    {
        const auto rectangle = screen.child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    /// The pointer goes down on the part and comes up elsewhere: no click.
    void pressOnly(vantorix::UIContainer& screen, std::string_view path)
    {
        const auto rectangle = screen.child<vantorix::UIComponent>(path)->globalRectangle();
        const runtime::Point at{rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2};
        stage->pointerMove(at);
        stage->pointerPress(at);
        stage->pointerMove({1, 1});
        stage->pointerRelease({1, 1});
    }

    // Looked up on each call, so after a restart the helpers give the new screens; the screen has
    // to exist when they are called.
    vantorix::UIContainer& menu() { return *lobby->menuController()->menuView()->uiContainer(); }
    vantorix::UIContainer& home() { return *lobby->modeSelectorController()->view()->uiContainer(); }

    /// From the home screen into the first room, whose match room the test then speaks for.
    std::shared_ptr<support::LoopbackRoom> joinMatch()
    {
        press(home(), "playOnline_btn");
        press(menu(), "rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
        serviceRoom->receive("validateticketscredit");
        auto listing = ScriptedRooms::takeFront(services->rooms->listings);
        listing.onOk({});
        // The newest join is the match's. The challenges room's join from the start may still wait
        // further forward in the list, so the front would be the wrong one.
        auto join = services->rooms->joins.back();
        services->rooms->joins.pop_back();
        auto match = std::make_shared<support::LoopbackRoom>("new", "Zolvane9");
        match->setData(runtime::Value(runtime::Record{{"gameRoomId", "0"}}));
        join.onOk(match);
        return match;
    }

    std::shared_ptr<RecordedTimeline> timeline = std::make_shared<RecordedTimeline>();
    std::shared_ptr<MenusManager> lobby = std::make_shared<MenusManager>();
    runtime::Value serviceJoinData;
    // Goes out as the third value of the server's "init", so it has to be set before enter().
    bool firstUseRequested = false;
    int built = 0;
};

TEST_F(Lobby, LogsInJoinsTheServiceRoomAndBuildsTheLobbyOnTheHomeScreen)
{
    enter();
    EXPECT_EQ(serviceJoinData["gender"].toText(), "female");
    EXPECT_EQ(serviceJoinData["platform"].toText(), "IOS");
    EXPECT_EQ(serviceJoinData["version"].toText(), "1.3.0");
    EXPECT_EQ(serviceJoinData["site"].toText(), "mobile");
    EXPECT_EQ(built, 1);
    // The whole conversation of a start, in order. The first four requests are the ones enter()
    // answers one by one; the rest go out as the lobby is built. A new request at the start has to
    // be added here at its place.
    EXPECT_THAT(types(serviceRoom->sent),
                ElementsAre("getWeeklyProgressData", "getUserData", "getRooms", "getUserData", "getplayertickets",
                            "pendingAchievementRewards", "getWeeklyTeamBonus", "checkPayVaultTickets",
                            "getDailyTickets", "getGiftMessage", "informSoundState"));
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_FALSE(lobby->menuController()->shown());
    EXPECT_EQ(textOf(*lobby->topBarView()->uiContainer(), "gold.addgoldLabel"), "1,200");
    // This room is told the platform "FB", while the service room was told "IOS" for the same
    // player.
    EXPECT_EQ(services->rooms->takeJoin("ChallengesRoomV010300").request->joinData()["platform"].toText(), "FB");

    press(home(), "playOnline_btn");
    EXPECT_FALSE(lobby->modeSelectorController()->shown());
    EXPECT_TRUE(lobby->menuController()->shown());
    const auto& menuView = *lobby->menuController()->menuView();
    ASSERT_TRUE(menuView.friendsView());
    EXPECT_TRUE(menuView.characterComponent()->visible()) << "beside the friends, not instead of them";
    EXPECT_EQ(textOf(menu(), "rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn.playersCount_label"),
              "Players Waiting!");
    press(menu(), "rooms.return_btn");
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_FALSE(lobby->menuController()->shown());
}

// The expected pointers are taken before the start, so the comparison shows two things: the order
// of the children, and that the start and the restart use the same controller objects instead of
// making new ones. A controller added to the lobby needs its place in this list.
TEST_F(Lobby, HoldsItsControllersAsChildrenInTheOrderOfTheirTeardownAtEveryStart)
{
    const auto children = [](const Controller& parent) {
        std::vector<const Controller*> held;
        for (const auto& child : parent.childControllers())
            held.push_back(child.get());
        return held;
    };
    const std::vector<const Controller*> order{lobby->menuController().get(),
                                               lobby->roomsController().get(),
                                               lobby->rewardsController().get(),
                                               lobby->shopController().get(),
                                               lobby->statsController().get(),
                                               lobby->friends()->invite().get(),
                                               lobby->friends()->gifting().get(),
                                               lobby->dailyTicketsController().get(),
                                               lobby->achievementWonController().get(),
                                               lobby->helpController().get(),
                                               lobby->tutorialController().get(),
                                               lobby->fullScreenAdviceController().get(),
                                               lobby->receivedReportsController().get(),
                                               lobby->maintenanceController().get(),
                                               lobby->challengeGuessController().get(),
                                               lobby->drawChallengeController().get(),
                                               lobby->modeSelectorController().get(),
                                               lobby->storeTutorialController().get(),
                                               lobby->firstUserExperienceController().get(),
                                               lobby->challengeLeaderboardController().get()};
    enter();
    EXPECT_EQ(children(*lobby), order);
    const auto& menu = *lobby->menuController();
    ASSERT_EQ(menu.childControllers().size(), 3u);
    EXPECT_EQ(menu.childControllers()[0], menu.roomsSelectorController());
    EXPECT_TRUE(dynamic_cast<const ProgressController*>(menu.childControllers()[1].get()));
    EXPECT_EQ(menu.childControllers()[2], menu.friendListController());
    // Both sides are the same object: the selector takes the view that the menu already shows and
    // makes none of its own.
    EXPECT_EQ(menu.roomsSelectorController()->view(), menu.menuView()->roomsGameSetView()) << "it holds the carousel";
    lobby->restartGame();
    EXPECT_EQ(children(*lobby), order) << "emptied by the teardown, listed again by the start";
}

TEST_F(Lobby, HidingTheMainMenuHidesOnlyTheWeeksCoinsAndShowingItBringsThemBack)
{
    enter();
    press(home(), "playOnline_btn");
    const auto& week = *lobby->menuController()->menuView()->progressView();
    // Counts visible clips by their symbol. The start tells one step of the week, and one coin is
    // expected for it. Hidden coins stay in the tree, so visibility has to be part of the count.
    const auto coinsShown = [&] {
        const auto& children = week.uiContainer()->content()->children();
        return std::ranges::count_if(children, [](const auto& child) {
            const auto* clip = dynamic_cast<const runtime::Clip*>(child.get());
            return clip && clip->symbol() == "rewardCoin" && clip->visible();
        });
    };
    EXPECT_EQ(coinsShown(), 1);
    lobby->menuController()->hide();
    EXPECT_EQ(coinsShown(), 0);
    EXPECT_TRUE(week.uiContainer()->visible()) << "the bar and its labels stay";
    lobby->menuController()->show();
    EXPECT_EQ(coinsShown(), 1);
}

TEST_F(Lobby, TheTopBarRunsAcrossAWindowWiderThanTheDesign)
{
    enter();
    stage->resize(2560, 1440);
    const auto ground = lobby->topBarView()->uiContainer()->content()->childNamed("ground");
    ASSERT_TRUE(ground);
    // Measured through the global matrix, so the offset and scale of the bar and the stage are
    // included; the half pixel allows for rounding.
    const runtime::Rect onStage = ground->bounds(ground->globalMatrix());
    EXPECT_NEAR(onStage.x, 0, 0.5);
    EXPECT_NEAR(onStage.right(), 2560, 0.5);
}

TEST_F(Lobby, PlaysInTheFirstMatchRoomWithSpaceAndComesBackHome)
{
    enter();
    press(home(), "playOnline_btn");
    press(menu(), "rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    ASSERT_EQ(serviceRoom->sent.back().type(), "validateticketscredit");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "0");
    serviceRoom->receive("validateticketscredit");
    // The go-ahead is repeated on purpose. The first one starts the listing, and while that is
    // under way the second must not start another.
    serviceRoom->receive("validateticketscredit");

    ASSERT_EQ(services->rooms->listings.size(), 1u) << "a second go-ahead starts no second way in";
    auto listing = ScriptedRooms::takeFront(services->rooms->listings);
    EXPECT_EQ(listing.request->type(), "Zolvane9");
    EXPECT_EQ(listing.request->data()["gameRoomId"].toText(), "0");
    runtime::Record data{{"gameRoomId", "0"}};
    // The room with 4 players is passed over, although it comes first, and the one with a single
    // player is joined. As a room was found, the request is a plain join and not a creation.
    listing.onOk({std::make_shared<vantorix::Room>("full", "Zolvane9", runtime::Value(data), 4),
                  std::make_shared<vantorix::Room>("roomy", "Zolvane9", runtime::Value(data), 1)});
    auto join = services->rooms->joins.back();
    services->rooms->joins.pop_back();
    EXPECT_FALSE(join.creates);
    EXPECT_EQ(join.request->id(), "roomy");
    EXPECT_EQ(join.request->joinData()["first_name"].toText(), "Ann");
    EXPECT_EQ(join.request->joinData()["id"].toText(), "fb42");
    EXPECT_EQ(join.request->joinData()["platform"].toText(), "FB");

    auto match = std::make_shared<support::LoopbackRoom>("roomy", "Zolvane9");
    match->setData(runtime::Value(data));
    join.onOk(match);
    const auto& transition = *lobby->menusToGameTransition();
    EXPECT_TRUE(transition.gamePlayManager()->isActive());
    EXPECT_EQ(transition.selectedRoom(), lobby->roomsManager()->rooms()[0]);
    EXPECT_FALSE(lobby->modeSelectorController()->shown());
    EXPECT_FALSE(lobby->menuController()->shown());
    EXPECT_TRUE(lobby->topBarView()->uiContainer()->child<vantorix::UIButton>("btnComp.homeBtn")->enabled());

    // The home button does three things here: it leaves the match room, ends the game, and shows
    // the home screen and not the menu the player came from.
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    EXPECT_FALSE(match->connected());
    EXPECT_FALSE(transition.gamePlayManager()->isActive());
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_FALSE(lobby->menuController()->shown());
}

TEST_F(Lobby, TheMatchTellsTheTimelineOfALevelReachedAWordGuessedAndAWin)
{
    enter();
    const auto match = joinMatch();
    // The match has to be opened with its "init" before the other messages make sense. After that
    // the level, the guessed word and the win each lead to one post.
    match->receive("init", 2, "Ann", 0, 1, 0, 0, "fb42", 1000);
    match->receive("levelUp", 5, 10, 200, 0.1, 50, 2, 4);
    match->receive("correct", 15, 15, 5, 60, 30, 2, "ice cream", false);
    match->receive("win", 2, 15, 40, 0.5, 1, "Ann", "fb42", 80.0, 5, 2, 3, 0, 10, 0.1, 2, "Bo", "fb7", 20.0, 1, 0, 10,
                   "ice cream", 3);
    // 100 frames are about 3.3 seconds, which gives whatever the match shows first the time to
    // finish before the posts are compared.
    frame(100);
    EXPECT_THAT(timeline->posts, ElementsAre("reach 5", "guess word word ice cream", "win game_set"));
}

TEST_F(Lobby, TheShopOpenedInAMatchTellsTheCountdownToTheNextTurnOrThatARoundRuns)
{
    enter();
    const auto match = joinMatch();
    match->receive("init", 2, "Ann", 0, 1, 0, 0, "fb42", 1000);
    // The turn announces its start in 7.0 seconds, which is the number the popup shows. 31 frames
    // later, after 1023 ms, it has fallen to 6.
    match->receive("turn", 1, 7.0, std::string(), 0, std::string("u"), 0);
    lobby->shopController()->toggleVisibility();
    const auto messages = lobby->shopController()->messagesView();
    ASSERT_TRUE(messages && messages->isOnLayer());
    auto& popup = *messages->uiContainer();
    const auto running = popup.child<vantorix::UILabel>("message1_label");
    const auto countdown = popup.child<vantorix::UILabel>("message2_label");
    EXPECT_TRUE(countdown->visible());
    EXPECT_FALSE(running->visible());
    EXPECT_EQ(countdown->text(), "A NEW MATCH WILL START IN 7 SECONDS");
    frame(31);
    EXPECT_EQ(countdown->text(), "A NEW MATCH WILL START IN 6 SECONDS");

    // The start of the round swaps the two labels in the popup that is already open; it need not
    // be opened again.
    match->receive("start", 80.0, 15.0);
    EXPECT_TRUE(running->visible());
    EXPECT_FALSE(countdown->visible());
    lobby->shopController()->toggleVisibility();
    EXPECT_FALSE(lobby->shopController()->messagesView());
}

TEST_F(Lobby, AMatchThatEndsOnItsOwnLeavesTheShopWithoutItsRoom)
{
    enter();
    // Goes straight to the transition instead of through the buttons; the server's go-ahead, the
    // listing and the join follow as usual.
    lobby->menusToGameTransition()->loadGameRoomType(lobby->roomsManager()->rooms()[0]);
    serviceRoom->receive("validateticketscredit");
    ScriptedRooms::takeFront(services->rooms->listings).onOk({});
    auto join = services->rooms->joins.back();
    auto match = std::make_shared<support::LoopbackRoom>("fresh", "Zolvane9");
    match->setData(runtime::Value(runtime::Record{{"gameRoomId", "0"}}));
    join.onOk(match);
    EXPECT_EQ(lobby->shopController()->gameRoom(), match);

    // The server ends the match here, not the player, so the shop has to be told by the match's
    // own ending and not by the home button.
    match->receive("kick", "multisession");
    EXPECT_FALSE(lobby->menusToGameTransition()->gamePlayManager()->isActive());
    EXPECT_EQ(lobby->shopController()->gameRoom(), nullptr) << "the shop must not speak to a room that is gone";
    EXPECT_TRUE(lobby->modeSelectorController()->shown());

    // A lost connection in a match ends it on the way to the next start, which has no shop yet.
    const auto again = joinMatch();
    ASSERT_EQ(lobby->shopController()->gameRoom(), again);
    serviceRoom->drop();
    // The restart is put off to the scheduler, so advancing by 0 ms is enough to run it. The new
    // start has then only just logged in, which is why no home screen is shown.
    runtime::Scheduler::instance().advance(0);
    EXPECT_FALSE(again->connected());
    EXPECT_EQ(lobby->shopController()->gameRoom(), nullptr);
    EXPECT_FALSE(lobby->modeSelectorController()->shown());
}

TEST_F(Lobby, AWayInThatFailsOrIsLeftEndsInTheLobby)
{
    enter();
    auto& transition = *lobby->menusToGameTransition();

    // The listing fails: the next press may try again.
    transition.loadGameRoomType(lobby->roomsManager()->rooms()[0]);
    serviceRoom->receive("validateticketscredit");
    services->rooms->failListing();
    // If this flag stayed set, the next attempt would be taken for a second go-ahead and ignored.
    EXPECT_FALSE(transition.entering());

    // The room joined names no room of the lobby.
    transition.loadGameRoomType(lobby->roomsManager()->rooms()[0]);
    serviceRoom->receive("validateticketscredit");
    // The empty listing leads to a creation. The room handed back claims the id "9", while the
    // lobby has just "0" and "1", so it is left again and no game starts.
    services->rooms->answerListing({});
    auto create = services->rooms->joins.back();
    EXPECT_TRUE(create.creates);
    EXPECT_EQ(create.request->data()["started"].toText(), "_");
    auto stray = std::make_shared<support::LoopbackRoom>("stray", "Zolvane9");
    stray->setData(runtime::Value(runtime::Record{{"gameRoomId", "9"}}));
    create.onOk(stray);
    EXPECT_FALSE(stray->connected());
    EXPECT_FALSE(transition.entering());
    EXPECT_FALSE(transition.gamePlayManager()->isActive());

    // The player goes home while the join is on its way; the room joined late is left.
    transition.loadRoom("friends", "1");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "1");
    serviceRoom->receive("validateticketscredit");
    // A room given by its id is joined directly: there is no listing to answer, and its join data
    // has a single entry.
    auto direct = services->rooms->joins.back();
    EXPECT_EQ(direct.request->id(), "friends");
    EXPECT_EQ(direct.request->joinData().record().size(), 1u);
    // Leaving does not take back a join already sent. The room therefore still arrives, and it has
    // to be disconnected on arrival, or the player would hold a seat in a match that is not on
    // screen.
    transition.exitGame();
    auto late = std::make_shared<support::LoopbackRoom>("friends", "Zolvane9");
    late->setData(runtime::Value(runtime::Record{{"gameRoomId", "1"}}));
    direct.onOk(late);
    EXPECT_FALSE(late->connected());
    EXPECT_FALSE(transition.gamePlayManager()->isActive());
}

TEST_F(Lobby, ALostConnectionStartsOneCleanLobbyAgain)
{
    enter();
    EXPECT_EQ(services->logins.size(), 1u);
    // Kept apart because the second enter() puts a new room into serviceRoom.
    const auto first = serviceRoom;
    first->drop();
    runtime::Scheduler::instance().advance(0);
    EXPECT_EQ(services->logins.size(), 2u);
    EXPECT_FALSE(lobby->modeSelectorController()->shown());
    // Between the loss and the new login's answers the old lobby is fully gone: no home screen,
    // and a bar without a container.
    EXPECT_EQ(lobby->topBarView()->uiContainer(), nullptr);

    enter();
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_EQ(textOf(*lobby->topBarView()->uiContainer(), "gold.addgoldLabel"), "1,200");
    // A screen left over from the first lobby would be a second child here.
    EXPECT_EQ(layers->layer("foreground")->children().size(), 1u) << "one main menu";
}

TEST_F(Lobby, AStartThatHangsOffersAReloadEveryHalfMinuteUntilThePlayersDataHasCome)
{
    // The loading view is shared by the whole process, so the test installs its own and resets it
    // at the end; otherwise later tests would meet it.
    const auto view = std::make_shared<LoadingViewiPad>();
    LoadingViewBase::init(view, stage);
    lobby->restartGame();
    auto& clock = runtime::Scheduler::instance();
    // The loading view is the stage's last child, and the panel is looked up again at each press.
    // The button's centre is computed in its own coordinates and then turned into stage
    // coordinates for the click.
    const auto press = [&](const char* name) {
        const auto panel = std::static_pointer_cast<runtime::Container>(
            std::static_pointer_cast<runtime::Container>(stage->children().back())->childNamed("connectionTimeOut"));
        const auto button = panel->childNamed(name);
        click(button->localToGlobal({button->contentBounds().width / 2, button->contentBounds().height / 2}));
    };

    // The offer comes at 30 seconds: not at 29.9, but there at 30.1. Pressing the wait button
    // starts another 30 seconds.
    clock.advance(29'900);
    EXPECT_FALSE(view->connectionTimeOutShown());
    clock.advance(200);
    ASSERT_TRUE(view->connectionTimeOutShown());
    press("waitBtn");
    EXPECT_FALSE(view->connectionTimeOutShown());
    clock.advance(30'000);
    ASSERT_TRUE(view->connectionTimeOutShown()) << "waiting only puts the offer off";
    press("reloadBtn");
    // The three logins are the fixture's own, the one of restartGame() and the one of the reload
    // button.
    EXPECT_EQ(services->logins.size(), 3u) << "the reload logs in afresh";

    // The player's data ends the watch, though the rooms are still being counted.
    std::exchange(services->onLoggedIn, nullptr)();
    services->social->onMe(services->me);
    serviceRoom = std::make_shared<support::LoopbackRoom>("service", "ServiceRoom9");
    services->rooms->takeJoin("ServiceRoom9").onOk(serviceRoom);
    serviceRoom->receive("init", 7, 0, false, 4, false);
    services->social->onFriends(std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>>{});
    serviceRoom->receive("weeklyProgressData", 1, 100);
    // 20 seconds into the new start the offer is not yet due. The player's data then ends the
    // watch, so another 60 seconds pass without an offer or a login.
    clock.advance(20'000);
    serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
    clock.advance(60'000);
    EXPECT_FALSE(view->connectionTimeOutShown());
    EXPECT_EQ(services->logins.size(), 3u);
    LoadingViewBase::reset();
}

TEST_F(Lobby, AServiceRoomJoinedForAnEarlierStartIsLeft)
{
    std::exchange(services->onLoggedIn, nullptr)();
    services->social->onMe(services->me);
    // Taken before the restart, so that its answer can be given after it. The join then belongs to
    // a start that no longer counts, and the room has to be left at once while the new start goes
    // on undisturbed.
    auto stale = services->rooms->takeJoin("ServiceRoom9");
    lobby->restartGame();

    auto late = std::make_shared<support::LoopbackRoom>("old", "ServiceRoom9");
    stale.onOk(late);
    EXPECT_FALSE(late->connected()) << "it would take the seat of the start under way";
    enter();
    EXPECT_EQ(built, 1);
}

TEST_F(Lobby, TheServersWordOnBonusesAndSettingsReachesTheBar)
{
    enter();
    serviceRoom->receive("weeklyTeamBonus", 3, 250);
    serviceRoom->receive("weeklyTeamBonus", 1, 50);
    // The player's 1200 gold and the two bonuses of 250 and 50 make 1500: the bar adds the bonuses
    // itself, without waiting for a new balance from the server.
    EXPECT_EQ(lobby->topBarView()->gold(), 1500);
    // A reference to the layer's live list, so the counts before and after the click need no
    // second lookup.
    const auto& shown = layers->layer(PopupLayoutManager::POPUP_LAYER_3)->children();
    const auto isBoard = [](const auto& node) {
        const auto* clip = dynamic_cast<const runtime::Clip*>(node.get());
        return clip && clip->symbol() == "goldBoard";
    };
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), isBoard), 2);
    // The first board in the list belongs to the first message, so its texts speak of 3 friends
    // and 250 gold.
    const auto board = std::find_if(shown.begin(), shown.end(), isBoard);
    ASSERT_NE(board, shown.end());
    const auto& clip = dynamic_cast<runtime::Container&>(**board);
    const auto text = [&](std::string_view name) {
        const auto label = std::dynamic_pointer_cast<runtime::Container>(clip.childNamed(name));
        return std::dynamic_pointer_cast<runtime::TextField>(label->childNamed("text"))->text();
    };
    EXPECT_EQ(text("friendsWeek"), "You had 3 friends playing the previous week");
    EXPECT_EQ(text("wonGold_label"), "You earned 250 gold!");
    const auto button = clip.childNamed("continueBtn")->boundsIn(*stage);
    click({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), isBoard), 1);

    auto& bar = *lobby->topBarView()->uiContainer();
    serviceRoom->receive("musicChange", false);
    // The toggle is selected when the music is off, so false from the server gives true here.
    EXPECT_TRUE(bar.child<vantorix::UIToggleButton>("btnComp.musicToggle")->selected());
    serviceRoom->sent.clear();
    press(bar, "btnComp.soundToggle");
    press(bar, "store.storeBtn");
    EXPECT_THAT(types(serviceRoom->sent), ElementsAre("toggleSound", "storevisited"));
}

TEST_F(Lobby, MaintenanceSendsThePlayerHomeAndReloadStartsAgain)
{
    enter();
    press(home(), "playOnline_btn");
    serviceRoom->receive("onMaintenanceMode");
    // Sent twice, yet a single click on the reload button further down is enough to clear the
    // notice.
    serviceRoom->receive("onMaintenanceMode");
    const auto& maintenance = *lobby->maintenanceController();
    EXPECT_TRUE(maintenance.maintenanceShown());
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_FALSE(lobby->menuController()->shown());
    // The bar is checked for its layer because it has to stand below the notice.
    EXPECT_EQ(lobby->topBarView()->display()->parent(), layers->layer("foreground"));

    const auto& shown = layers->layer(PopupLayoutManager::POPUP_LAYER_3)->children();
    const auto notice = std::find_if(shown.begin(), shown.end(), [](const auto& node) {
        const auto* clip = dynamic_cast<const runtime::Clip*>(node.get());
        return clip && clip->symbol() == "maintenancePopUp";
    });
    ASSERT_NE(notice, shown.end());
    const auto reload = dynamic_cast<runtime::Container&>(**notice).childNamed("reloadBtn")->boundsIn(*stage);
    click({reload.x + reload.width / 2, reload.y + reload.height / 2});
    EXPECT_FALSE(maintenance.maintenanceShown());
    EXPECT_EQ(services->logins.size(), 2u);
}

TEST_F(Lobby, NoticesThatASweepOfTheScreenTookAwayShowAgainWhenTheServerSaysSo)
{
    enter();
    const auto& maintenance = *lobby->maintenanceController();
    // Each row pairs a server message with the test of its notice. The sweep takes the popup off
    // the screen without telling the controller, so a controller that trusted a flag of its own
    // would ignore the second message.
    for (const auto& [message, shown] : std::initializer_list<std::pair<std::string_view, std::function<bool()>>>{
             {"onMaintenanceMode", [&] { return maintenance.maintenanceShown(); }},
             {"deprecatedClientVersion", [&] { return maintenance.updateShown(); }}}) {
        SCOPED_TRACE(message);
        serviceRoom->receive(message);
        ASSERT_TRUE(shown());
        popups.removeAllPopups();
        EXPECT_FALSE(shown());
        serviceRoom->receive(message);
        EXPECT_TRUE(shown());
    }
}

TEST_F(Lobby, MaintenanceAnnouncedAtTheStartShowsItsNoticeOverTheLobbyOnceBuilt)
{
    enter({3, 0}, [this] {
        serviceRoom->receive("onMaintenanceMode");
        // The message arrives before the bar and the home screen are built. An error in its
        // handler would not stop the test here, so it is looked for at once, while the cause is
        // still clear.
        EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
        EXPECT_TRUE(lobby->maintenanceController()->maintenanceShown());
        EXPECT_FALSE(lobby->modeSelectorController()->shown());
    });
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_TRUE(lobby->maintenanceController()->maintenanceShown());
    EXPECT_EQ(lobby->topBarView()->display()->parent(), layers->layer("foreground"))
        << "the bar built after the notice stands under its overlay too";
}

TEST_F(Lobby, AChallengeWhoseReminderOpenedTheGameIsCollected)
{
    enter();
    // Set after the start but before the challenges room answers: the reminder is read when the
    // list comes, and the challenge with the same id is then opened in a room of its own. The two
    // room types differ by one letter, "ChallengesRoom" for the list and "ChallengeRoom" for a
    // single challenge.
    services->notifications->opened = "c9";
    auto join = services->rooms->takeJoin("ChallengesRoomV010300");
    auto list = std::make_shared<support::LoopbackRoom>("challenges", "ChallengesRoomV010300");
    join.onOk(list);
    list->receive("getChallenges", R"({"challenges": [{"challengeID": "c9", "word": "cactus",
                                   "challengeStatusTypeValue": 5, "createdByMe": true}]})");
    const auto collect = services->rooms->takeJoin("ChallengeRoomV010300");
    EXPECT_EQ(collect.request->joinData()["challengeID"].toText(), "c9");
}

TEST_F(Lobby, AScreensTicketCountReplacesTheBarsAtOnce)
{
    enter();
    runtime::EventDispatcher screen;
    // The lobby listens to a bare dispatcher standing in for a screen, so no real screen has to be
    // opened to send the event.
    screen.addListener(TicketsEvent::UPDATE_TICKETS, lobby.get(), &MenusManager::onUpdateTickets);
    // The second value is the number of tickets; the 0 before it is not what the bar shows.
    serviceRoom->receive("getplayertickets", 0, 1'000'000);
    EXPECT_EQ(textOf(*lobby->topBarView()->uiContainer(), "ticket.addTicket_label"), "1,000,000");
    screen.dispatch(TicketsEvent(TicketsEvent::UPDATE_TICKETS, 0));
    EXPECT_EQ(lobby->tickets(), 0);
}

TEST_F(Lobby, AnOldClientStaysOnOneUpdateNotice)
{
    enter();
    for (int told = 0; told < 3; ++told)
        serviceRoom->receive("deprecatedClientVersion");
    EXPECT_TRUE(lobby->maintenanceController()->updateShown());
    EXPECT_EQ(layers->layer(PopupLayoutManager::POPUP_LAYER_7)->children().size(), 1u) << "however often it is told";
    serviceRoom->drop();
    // A whole second passes, where an ordinary lost connection restarts after 0 ms, and the login
    // count is still 1.
    runtime::Scheduler::instance().advance(1000);
    EXPECT_EQ(services->logins.size(), 1u) << "no reconnection";
}

TEST_F(Lobby, TheProfileShowsTheCountersAndPagesThroughTheRoomsAchievements)
{
    enter();
    auto& bar = *lobby->topBarView()->uiContainer();
    press(bar, "profile.profile_btn");
    const auto profile = lobby->statsController()->statsView();
    ASSERT_TRUE(profile && profile->isOnLayer());
    // With the profile already open, a second press keeps the same view.
    press(bar, "profile.profile_btn");
    EXPECT_EQ(lobby->statsController()->statsView(), profile);
    EXPECT_EQ(serviceRoom->sent.back().type(), "getAchievements");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "0");
    EXPECT_EQ(profile->shownTab(), StatsView::ACHIEVEMENTS_TAB);

    // Thirteen counters, told apart by position: the first is the plays, the second the wins, the
    // seventh the draw counter and the eleventh the rank. Values of different lengths make a
    // mix-up visible in the labels.
    serviceRoom->receive("getUserStatistics", 12345, 678, 11667, 9, 4321, 250, 1234567, 1, 12, 3, 17, 5, 2);
    auto& popup = *profile->uiContainer();
    EXPECT_EQ(textOf(popup, "plays_label"), "12,345");
    EXPECT_EQ(textOf(popup, "wins_label"), "678");
    EXPECT_EQ(textOf(popup, "statistics.dDraw_label"), "1,234,567");
    EXPECT_EQ(textOf(popup, "statistics.rank_label"), "17");

    // Seven values for each achievement, the third of them telling whether it is won. All but the
    // third achievement are, hence 6 of 7, and no check mark on the reward yet.
    vantorix::MessageValues list;
    for (int at = 1; at <= 7; ++at)
        for (const vantorix::MessageValue& value :
             {vantorix::MessageValue("a" + std::to_string(at)), vantorix::MessageValue("key"),
              vantorix::MessageValue(at != 3), vantorix::MessageValue("0"), vantorix::MessageValue(100),
              vantorix::MessageValue(0.25), vantorix::MessageValue(at)})
            list.push_back(value);
    serviceRoom->receive(support::ValuesMessage("getAchievements", list));
    const auto& grid = *profile->achievementsView();
    ASSERT_EQ(grid.cells().size(), 7u);
    EXPECT_EQ(grid.numberOfRows(), 2);
    EXPECT_EQ(textOf(popup, "achievements.achCounter_label"), "Achievements 6/7");
    EXPECT_FALSE(popup.child<vantorix::UIComponent>("achievements.rewardBox.checkMark")->visible());
    // One won while the profile is open shows as won at once.
    serviceRoom->receive("pendingAchievementRewards", "a3", "key", 100, 25, 3, 0.5);
    EXPECT_EQ(textOf(popup, "achievements.achCounter_label"), "Achievements 7/7");
    EXPECT_TRUE(popup.child<vantorix::UIComponent>("achievements.rewardBox.checkMark")->visible());
    // The news changes the third cell in place; the grid does not gain an eighth one.
    ASSERT_EQ(grid.cells().size(), 7u);
    ASSERT_TRUE(lobby->achievementWonController()->popup());
    // Collecting closes the popup, which would otherwise lie over the profile and take the next
    // clicks, and it posts the achievement to the timeline.
    press(*lobby->achievementWonController()->popup()->uiContainer(), "collect_btn");
    EXPECT_THAT(timeline->posts, ::testing::Contains("achievement a3"));
    EXPECT_FALSE(popup.child<vantorix::UIComponent>("achievements.roomSelector.roomArrow_l")->visible());

    // The third cell, on its name: the label takes no pointer of its own.
    click(grid.cells()[2]->content()->localToGlobal({68, 120}));
    // The selection counts from 1: cells()[2] is reported as 3, and the goals asked for are those
    // of "a3".
    EXPECT_EQ(grid.indexAchievementSelected(), 3);
    EXPECT_EQ(serviceRoom->sent.back().type(), "getGoals");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "a3");

    // The last of the two rooms: the next arrow hides, the previous one shows.
    press(popup, "achievements.roomSelector.roomArrow_r");
    EXPECT_EQ(lobby->statsController()->currentRoomIdx(), 1);
    EXPECT_FALSE(popup.child<vantorix::UIComponent>("achievements.roomSelector.roomArrow_r")->visible());
    EXPECT_TRUE(popup.child<vantorix::UIComponent>("achievements.roomSelector.roomArrow_l")->visible());
    // An empty list counts as complete, since nothing in it is left to win: the counter reads 0/0
    // and the check mark shows.
    serviceRoom->receive("getAchievements");
    EXPECT_EQ(textOf(popup, "achievements.achCounter_label"), "Achievements 0/0");
    EXPECT_TRUE(popup.child<vantorix::UIComponent>("achievements.rewardBox.checkMark")->visible());
    EXPECT_EQ(textOf(popup, "achievements.rewardBox.Text"), AchievementsView::ALL_DONE);

    const auto chosen = [&](const char* tab) { return popup.child<vantorix::UIToggleButton>(tab)->selected(); };
    EXPECT_TRUE(chosen("achievementsBtn"));
    EXPECT_FALSE(chosen("statisticsBtn"));
    press(popup, "statisticsBtn");
    EXPECT_EQ(profile->shownTab(), StatsView::STATISTICS_TAB);
    // A plain toggle button would switch itself off on the second press; the tabs must keep one of
    // the two chosen.
    press(popup, "statisticsBtn");
    EXPECT_TRUE(chosen("statisticsBtn")) << "a press on the tab shown keeps it chosen";
    EXPECT_FALSE(chosen("achievementsBtn"));

    // Swept away with every popup, the profile opens anew on the next press.
    popups.removeAllPopups();
    press(bar, "profile.profile_btn");
    ASSERT_TRUE(lobby->statsController()->statsView());
    // The old view is still held by the test, so the new one cannot happen to get the same
    // address, and the comparison is reliable.
    EXPECT_NE(lobby->statsController()->statsView(), profile);
    EXPECT_TRUE(lobby->statsController()->statsView()->isOnLayer());
    press(*lobby->statsController()->statsView()->uiContainer(), "close_btn");
    EXPECT_FALSE(lobby->statsController()->statsView());
    // The list asked for by the profile just closed finds no grid to draw.
    serviceRoom->receive("getAchievements", "a1", "key", true, "0", 100, 0.25, 1);
}

TEST_F(Lobby, TheShopsTourFollowsTheServersStepAndItsEndLetsTheRewardsOut)
{
    enter();
    const auto& tour = *lobby->storeTutorialController();
    const auto& shop = *lobby->shopController();
    auto& bar = *lobby->topBarView()->uiContainer();
    // As a match leaves the lobby: no won achievements, and the home button on.
    lobby->disableWonAchievements();
    lobby->setGoHomeEnabled(true);
    press(bar, "btnComp.homeBtn");
    ASSERT_EQ(serviceRoom->sent.back().type(), "getstoretutorialstep");
    serviceRoom->receive("getstoretutorialstep", 0);
    ASSERT_TRUE(tour.popup(0) && tour.popup(0)->isOnLayer());
    EXPECT_FALSE(shop.shown());

    // The steps advance by the player's clicks: step 0 opens the shop and step 1, and step 1 opens
    // step 2 together with the colour list.
    press(*tour.popup(0)->uiContainer(), "storeBtn");
    EXPECT_FALSE(tour.popup(0));
    EXPECT_TRUE(shop.shown());
    ASSERT_TRUE(tour.popup(1));
    press(*tour.popup(1)->uiContainer(), "toolBtn");
    ASSERT_TRUE(tour.popup(2));
    ASSERT_TRUE(shop.productList());
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "CLR");

    // Both presses are sent, as the step stays open until the server answers. Two answers follow,
    // and just the first may have an effect.
    press(*tour.popup(2)->uiContainer(), "free_btn");
    press(*tour.popup(2)->uiContainer(), "free_btn");
    EXPECT_EQ(std::ranges::count_if(serviceRoom->sent,
                                    [](const auto& message) { return message.type() == "buybasicpalette"; }),
              2);
    const auto colourLists = [&] {
        return std::ranges::count_if(serviceRoom->sent, [](const auto& message) {
            return message.type() == "getProducts" && message.getString(0) == "CLR";
        });
    };
    // Counted before the answer, so the checks see the one extra request the palette causes,
    // whatever was asked while the shop opened.
    const auto listsBefore = colourLists();
    serviceRoom->receive("buybasicpalette");
    const auto congratulation = tour.popup(3);
    ASSERT_TRUE(congratulation);
    EXPECT_FALSE(tour.popup(2));
    // The palette just given is no longer shown for sale.
    EXPECT_EQ(colourLists(), listsBefore + 1);
    ASSERT_TRUE(shop.productList() && shop.productList()->popup() && shop.productList()->popup()->isOnLayer());
    serviceRoom->receive("buybasicpalette");
    EXPECT_EQ(colourLists(), listsBefore + 1);
    // The server may name a step that is already on screen. The popup has to stay the same object,
    // or the player would see it open twice.
    serviceRoom->receive("getstoretutorialstep", 3);
    EXPECT_EQ(tour.popup(3), congratulation) << "a step shown is not shown again";
    press(*congratulation->uiContainer(), "selectedBtn");
    EXPECT_FALSE(tour.popup(3));
    EXPECT_FALSE(shop.shown());

    // Past the last step: the won achievements are heard again, on every trip home.
    EXPECT_FALSE(lobby->achievementWonController()->enabled());
    lobby->setGoHomeEnabled(true);
    press(bar, "btnComp.homeBtn");
    // The steps are numbered 0 to 3, so 4 means the tour is over. This turns the won achievements
    // on again and at once asks for the pending ones.
    serviceRoom->receive("getstoretutorialstep", 4);
    EXPECT_TRUE(lobby->achievementWonController()->enabled());
    EXPECT_EQ(serviceRoom->sent.back().type(), "pendingAchievementRewards");
    for (int step = 0; step < 4; ++step)
        EXPECT_FALSE(tour.popup(step));
}

TEST_F(Lobby, TheFirstPressOfTheStoreButtonOpensTheColoursStepUntilTheServerSaysTheShopWasSeen)
{
    enter();
    auto& bar = *lobby->topBarView()->uiContainer();
    press(bar, "store.storeBtn");
    EXPECT_EQ(serviceRoom->sent.back().type(), "storevisited");
    ASSERT_TRUE(lobby->storeTutorialController()->popup(1));
    EXPECT_TRUE(lobby->shopController()->shown());
    press(*lobby->storeTutorialController()->popup(1)->uiContainer(), "toolBtn");
    // The sweep clears the screen, so the second press meets the same situation as the first,
    // apart from the lobby having already shown the step.
    popups.removeAllPopups();
    press(bar, "store.storeBtn");
    EXPECT_FALSE(lobby->storeTutorialController()->popup(1)) << "only the first press of a start opens the step";
}

TEST_F(Lobby, ALevelUpWaitsForHomeThenFliesItsGoldAndOffersTheRoomItUnlocked)
{
    enter();
    const auto& rewards = *lobby->rewardsController();
    const auto& second = *lobby->roomsManager()->rooms()[1];
    ASSERT_FALSE(second.available());
    // A room number outside the catalogue counts as none.
    lobby->levelUp(2, 7, 0, 0);
    EXPECT_EQ(rewards.unlockedRoom(), 0);
    lobby->levelUp(2, 2, 150, 0);
    EXPECT_TRUE(second.available()) << "the room opens at once";
    EXPECT_FALSE(rewards.goldPopup());

    lobby->setGoHomeEnabled(true);
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    // Step 1 opens the tour, so the rewards have to wait. They stay pending and come out on a
    // later trip home, when the server answers with step 4.
    serviceRoom->receive("getstoretutorialstep", 1);
    EXPECT_FALSE(rewards.goldPopup()) << "not before the shop's tour is over";
    // The lobby's restart closes the tour's step over the home button.
    lobby->storeTutorialController()->destroy();
    // The tour has to be initialized again after its destroy(), or it would not hear the next step
    // from the service room.
    lobby->storeTutorialController()->initialize(serviceRoom);
    frame();
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 4);
    const auto gold = rewards.goldPopup();
    ASSERT_TRUE(gold);
    EXPECT_EQ(textOf(*gold->uiContainer(), "rewardGold_label"), "150");
    EXPECT_EQ(textOf(*gold->uiContainer(), "lvlReached1_label"), "You have reached Lvl 2!");

    // The coin lands in the 29th frame, and only then is the new balance asked for.
    frame(28);
    EXPECT_NE(serviceRoom->sent.back().type(), "getUserData");
    frame();
    EXPECT_EQ(serviceRoom->sent.back().type(), "getUserData");

    // The popups come one after another: closing the gold opens the room, so the two do not cover
    // each other.
    press(*gold->uiContainer(), "continueBtn");
    EXPECT_FALSE(rewards.goldPopup());
    const auto room = rewards.roomPopup();
    ASSERT_TRUE(room);
    EXPECT_EQ(textOf(*room->uiContainer(), "newRoom_label"), second.description());
    // The popup counts rooms from 1, while the timeline post and the ticket request use the room's
    // id, which is "1" for the same room.
    EXPECT_EQ(room->room(), 2);
    EXPECT_THAT(timeline->posts, ::testing::Contains("unlock room 1"));
    // The room's buttons act as the pointer goes down.
    pressOnly(*room->uiContainer(), "playnowBtn");
    EXPECT_FALSE(rewards.roomPopup());
    EXPECT_EQ(rewards.unlockedRoom(), 0);
    ASSERT_EQ(serviceRoom->sent.back().type(), "validateticketscredit");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "1");

    // Once shown, the rewards are gone: the next trip home shows nothing.
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 4);
    EXPECT_FALSE(rewards.goldPopup());
    EXPECT_FALSE(rewards.roomPopup());
    EXPECT_FALSE(rewards.levelPopup());
}

TEST_F(Lobby, AGoldRewardClosedWhileItsCoinFliesStillLandsAndAsksForTheBalance)
{
    enter();
    // The first frame only sets the frame loop's clock.
    frame();
    const auto& rewards = *lobby->rewardsController();
    lobby->levelUp(3, 0, 250, 0);
    lobby->setGoHomeEnabled(true);
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 4);
    ASSERT_TRUE(rewards.goldPopup());
    // 10 frames of flight before the popup closes and 19 after it make the same 29 in which the
    // coin lands when the popup stays open. The balance request must not depend on the popup still
    // being there.
    frame(10);
    press(*rewards.goldPopup()->uiContainer(), "close_btn");
    EXPECT_FALSE(rewards.goldPopup());
    // Emptied so that a getUserData sent earlier cannot pass for the one the landing coin causes.
    serviceRoom->sent.clear();
    frame(19);
    ASSERT_FALSE(serviceRoom->sent.empty());
    EXPECT_EQ(serviceRoom->sent.back().type(), "getUserData");
}

TEST_F(Lobby, ALevelUpWithNeitherGoldNorARoomShowsTheLevelAloneAndItsShareAsksForARewardId)
{
    enter();
    const auto& rewards = *lobby->rewardsController();
    // No room and no gold, so neither of the other two popups has anything to show and the level
    // gets one of its own.
    lobby->levelUp(7, 0, 0, 0);
    lobby->setGoHomeEnabled(true);
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 4);
    EXPECT_FALSE(rewards.goldPopup());
    const auto level = rewards.levelPopup();
    ASSERT_TRUE(level);
    EXPECT_EQ(textOf(*level->uiContainer(), "lvlReached1_label"), "You have reached level 7!");
    EXPECT_EQ(textOf(*level->uiContainer(), "lvlReached2_label"), "7");
    frame(10);
    press(*level->uiContainer(), "shareBtn");
    EXPECT_FALSE(rewards.levelPopup()) << "the popup closes before the answer";
    EXPECT_EQ(serviceRoom->sent.back().type(), "getRewardID");
}

TEST_F(Lobby, TheDailyGiftShowsItsFirstAmountsAndAsksForTheCountsOnlyWhenItHasFlown)
{
    enter();
    const auto& daily = *lobby->dailyTicketsController();
    // The first value is the tickets and the third the coins. The second is text here and a number
    // in the next message, and neither form changes what is shown.
    serviceRoom->receive("getDailyTickets", 3, "any", 150);
    ASSERT_TRUE(daily.shown());
    const auto popup = daily.popup();
    EXPECT_EQ(textOf(*popup->uiContainer(), "ticketsCounter_label"), "Tickets +3");
    EXPECT_EQ(textOf(*popup->uiContainer(), "coinsCounter_label"), "Coins +150");
    // With the gift already on screen, a second message changes neither the popup nor its amounts.
    serviceRoom->receive("getDailyTickets", 5, 0, 200);
    EXPECT_EQ(daily.popup(), popup);
    EXPECT_EQ(textOf(*popup->uiContainer(), "ticketsCounter_label"), "Tickets +3");

    frame(10);
    serviceRoom->sent.clear();
    press(*popup->uiContainer(), "collectBtn");
    // The flights take 29 frames. After 28 nothing has been sent; the next frame asks for the
    // tickets and the gold, in that order, and closes the popup.
    frame(28);
    EXPECT_TRUE(serviceRoom->sent.empty()) << "nothing is asked before the flights have landed";
    frame();
    std::vector<std::string> sent;
    for (const auto& message : serviceRoom->sent)
        sent.push_back(message.type());
    EXPECT_THAT(sent, ElementsAre("getplayertickets", "getUserData"));
    EXPECT_FALSE(daily.popup());
}

TEST_F(Lobby, ALevelUpDueWithTheDailyGiftWaitsTillTheGiftHasFlown)
{
    enter();
    const auto& rewards = *lobby->rewardsController();
    const auto& daily = *lobby->dailyTicketsController();
    // The level up is stored first and the gift comes second, so when the player goes home both
    // are due. The gift wins, and the end of its flight releases the reward.
    lobby->levelUp(2, 0, 150, 0);
    serviceRoom->receive("getDailyTickets", 3, 0, 150);
    ASSERT_TRUE(daily.shown());
    lobby->setGoHomeEnabled(true);
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 4);
    EXPECT_FALSE(rewards.goldPopup()) << "it would lie under the gift";

    frame(10);
    press(*daily.popup()->uiContainer(), "collectBtn");
    frame(29);
    EXPECT_FALSE(daily.popup());
    ASSERT_TRUE(rewards.goldPopup());
    EXPECT_TRUE(rewards.goldPopup()->isOnLayer());
    // Its coin, started as the gift landed, flies too and asks for the balance as it lands.
    serviceRoom->sent.clear();
    frame(31);
    ASSERT_FALSE(serviceRoom->sent.empty());
    EXPECT_EQ(serviceRoom->sent.back().type(), "getUserData");
}

TEST_F(Lobby, TheShopsTourWaitsTillTheDailyGiftHasFlownWhicheverCameFirst)
{
    enter();
    const auto& tour = *lobby->storeTutorialController();
    const auto& daily = *lobby->dailyTicketsController();
    const auto asked = [&] {
        return std::ranges::count_if(serviceRoom->sent,
                                     [](const auto& message) { return message.type() == "getstoretutorialstep"; });
    };
    // Lets the gift run for 10 frames, collects it and waits the 29 frames of its flight. A failed
    // assertion in here ends the lambda, not the test.
    const auto collect = [&] {
        frame(10);
        press(*daily.popup()->uiContainer(), "collectBtn");
        frame(29);
        ASSERT_FALSE(daily.popup());
    };
    lobby->setGoHomeEnabled(true);

    serviceRoom->receive("getDailyTickets", 3, 0, 150);
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 0);
    EXPECT_FALSE(tour.popup(0)) << "it would open over the gift";
    // The server's answer that came while the gift was open is not kept. The lobby asks again
    // after the flight, which is the one extra request counted here.
    auto before = asked();
    collect();
    EXPECT_EQ(asked(), before + 1);
    serviceRoom->receive("getstoretutorialstep", 0);
    EXPECT_TRUE(tour.popup(0) && tour.popup(0)->isOnLayer());

    // The gift that comes second closes the step, which is asked for again once the gift has flown.
    press(*tour.popup(0)->uiContainer(), "storeBtn");
    ASSERT_TRUE(tour.popup(1));
    serviceRoom->receive("getDailyTickets", 2, 0, 100);
    ASSERT_TRUE(daily.shown());
    EXPECT_FALSE(tour.popup(1));
    before = asked();
    collect();
    EXPECT_EQ(asked(), before + 1);
    serviceRoom->receive("getstoretutorialstep", 1);
    EXPECT_TRUE(tour.popup(1) && tour.popup(1)->isOnLayer());

    // A gift swept off the screen unflown holds the tour back no longer.
    serviceRoom->receive("getDailyTickets", 1, 0, 50);
    ASSERT_TRUE(daily.shown());
    // A swept gift never lands, so a tour waiting for the landing would wait for ever. It has to
    // look at whether the gift is still on screen.
    popups.removeAllPopups();
    press(*lobby->topBarView()->uiContainer(), "btnComp.homeBtn");
    serviceRoom->receive("getstoretutorialstep", 0);
    EXPECT_TRUE(tour.popup(0) && tour.popup(0)->isOnLayer());
}

TEST_F(Lobby, TheCarouselsAchievementsOpenTheirDetailsAndShowWhatWasWon)
{
    enter();
    auto& first = *lobby->roomsManager()->rooms()[0];
    // The achievements are put straight into the room instead of being sent by the server, so the
    // carousel has to be told to read them again.
    first.setAchievements({lobby->achievementManager()->createAchievement(
        "learningRopes", "0", "learningRopes", false, 1, runtime::Record{{"goldReward", "100"}, {"xpReward", "25%"}})});
    lobby->roomsController()->updateAchievementData();
    press(home(), "playOnline_btn");
    // Looked up on each call. The same achievement has two icons, "ach_1_d" until it is won and
    // "ach_1" afterwards, and one of them is hidden.
    const auto icon = [&](std::string_view name) {
        return menu().child<vantorix::UIComponent>("rooms.miniWindow.achievements." + std::string(name));
    };
    ASSERT_TRUE(icon("ach_1_d")->visible());
    press(menu(), "rooms.miniWindow.achievements.ach_1_d");
    ASSERT_EQ(serviceRoom->sent.back().type(), "getGoals");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "learningRopes");
    serviceRoom->receive("getGoals", "learningRopes.completeTutorial", "completeTutorial", false, 0, 1, 1, 200, "0",
                         false, false);
    ASSERT_TRUE(lobby->menuController()
                    ->menuView()
                    ->roomsGameSetView()
                    ->achievementsMiniWindow()
                    ->achievementController()
                    ->popup());

    // Won meanwhile, it shows as won in the window at once.
    serviceRoom->receive("pendingAchievementRewards", "learningRopes", "learningRopes", 100, 25, 1, 0.5);
    EXPECT_TRUE(first.achievements()[0]->isAccomplished());
    EXPECT_TRUE(icon("ach_1")->visible());
    EXPECT_FALSE(icon("ach_1_d")->visible());
}

// Names the offset in the position checks, where a point is added to the place remembered before
// the switch.
runtime::Point shifted(double x, double y)
{
    return {x, y};
}

/// The lobby in a browser's page, whose layout switches to the full screen and back.
struct BrowserLobby : Lobby {
    // Not iOS, which is what makes the layout follow the full screen; the phone's lobby ignores
    // the same event.
    BrowserLobby() : Lobby(false) {}
};

TEST_F(BrowserLobby, MovesTheMenuAndTheBarForTheFullScreenAndPutsThemBackExactly)
{
    stage->setScreenSize(1280, 800);
    LayoutManager layout;
    enter();
    auto& menu = *lobby->menuController()->menuView();
    const auto& bar = *lobby->topBarView();
    // The normal places are read after the start and not written down as numbers, so a change in
    // the art does not break the test. Only the shifts are fixed.
    const auto menuAt = menu.position();
    const auto barAt = bar.position();
    const auto roomsAt = menu.roomsGameSetView()->position();
    const auto characterAt = menu.characterComponent()->position();
    ASSERT_TRUE(menu.friendsView() && menu.friendsView()->display());
    const auto friendsAt = menu.friendsView()->position();
    // The second round finds shifts that add up or are not undone exactly: an error of one pixel
    // per switch would show in it.
    for (int round = 0; round < 2; ++round) {
        layout.dispatch(runtime::Event(LayoutManager::TO_FULL_SCREEN));
        EXPECT_EQ(menu.position(), menuAt + shifted(128, 16));
        EXPECT_EQ(bar.position(), barAt + shifted(128, -34));
        EXPECT_EQ(menu.roomsGameSetView()->position(), roomsAt + shifted(50, 0));
        EXPECT_EQ(menu.characterComponent()->position(), characterAt + shifted(-80, 0));
        EXPECT_EQ(menu.friendsView()->position(), friendsAt + shifted(80, 0));
        layout.dispatch(runtime::Event(LayoutManager::TO_NORMAL_SCREEN));
        EXPECT_EQ(menu.position(), menuAt);
        EXPECT_EQ(bar.position(), barAt);
        EXPECT_EQ(menu.roomsGameSetView()->position(), roomsAt);
        EXPECT_EQ(menu.characterComponent()->position(), characterAt);
        EXPECT_EQ(menu.friendsView()->position(), friendsAt);
    }
}

TEST_F(BrowserLobby, AnOldClientsUpdateReloadsTheHostingPage)
{
    std::vector<std::string> calls;
    // The hook is shared by the whole process and captures the local list, so it is removed again
    // before the test ends.
    runtime::Environment::current().hostPage = [&](const std::string& function, const runtime::Value& argument) {
        calls.push_back(function + " " + argument.toText());
    };
    enter();
    serviceRoom->receive("deprecatedClientVersion");
    const auto& shown = layers->layer(PopupLayoutManager::POPUP_LAYER_7)->children();
    ASSERT_EQ(shown.size(), 1u);
    const auto update = dynamic_cast<runtime::Container&>(*shown[0]).childNamed("reloadBtn")->boundsIn(*stage);
    click({update.x + update.width / 2, update.y + update.height / 2});
    runtime::Environment::current().hostPage = nullptr;
    // Two calls in this order, the log entry and then the jump in the history by 0, which reloads
    // the page.
    EXPECT_THAT(calls, ElementsAre("console.log clearData", "history.go 0"));
    EXPECT_EQ(shown.size(), 1u) << "the notice stays";
}

TEST_F(BrowserLobby, ANewPlayerIsCountedOnTheHostingPageAndGetsTheFirstUse)
{
    std::vector<std::string> calls;
    runtime::Environment::current().hostPage = [&](const std::string& function, const runtime::Value&) {
        calls.push_back(function);
    };
    // Makes the server's "init" ask for the first use, which both reports the installation to the
    // page and holds the daily gift back.
    firstUseRequested = true;
    enter();
    runtime::Environment::current().hostPage = nullptr;
    EXPECT_THAT(calls, ElementsAre("addInstallPixel"));
    const auto sent = types(serviceRoom->sent);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "getDailyTickets"), 0) << "held back until the first match ends";
}

/// The lobby on the web portal's site, which has neither friends nor the week's progress.
struct PortalLobby : Lobby {
    // The site's name reaches the lobby through the application data and decides what the menu is
    // built from, so it has to be set before the lobby starts.
    PortalLobby() : Lobby(false, "vorngames") {}
};

TEST_F(PortalLobby, TheMenuHasNoFriendsOrWeekAndTheCharacterStaysInTheFullScreen)
{
    stage->setScreenSize(1280, 800);
    LayoutManager layout;
    enter();
    auto& menu = *lobby->menuController()->menuView();
    // Both views are really absent, so code that moves, hides or refreshes them has to allow for
    // null on this site.
    EXPECT_EQ(menu.friendsView(), nullptr);
    EXPECT_EQ(menu.progressView(), nullptr);
    const auto characterAt = menu.characterComponent()->position();
    const auto roomsAt = menu.roomsGameSetView()->position();
    layout.dispatch(runtime::Event(LayoutManager::TO_FULL_SCREEN));
    // On the other browser site the character moves 80 to the left in the full screen. Here it
    // keeps its place, while the rooms still move by 50.
    EXPECT_EQ(menu.characterComponent()->position(), characterAt);
    EXPECT_EQ(menu.roomsGameSetView()->position(), roomsAt + shifted(50, 0));
    lobby->restartGame();
    EXPECT_FALSE(lobby->built());
}

TEST_F(PortalLobby, ANewPlayerOfThePortalIsNotCountedOnItsPage)
{
    std::vector<std::string> calls;
    runtime::Environment::current().hostPage = [&](const std::string& function, const runtime::Value&) {
        calls.push_back(function);
    };
    firstUseRequested = true;
    enter();
    runtime::Environment::current().hostPage = nullptr;
    // The same first use as in the browser's lobby, with the hook in place, yet the page is not
    // called: the site makes the difference.
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lobby, OnThePhoneTheFullScreenMovesNothing)
{
    // Same screen size and same event as in the browser's test, so the unmoved menu is due to the
    // platform alone.
    stage->setScreenSize(1280, 800);
    LayoutManager layout;
    enter();
    const auto menuAt = lobby->menuController()->menuView()->position();
    layout.dispatch(runtime::Event(LayoutManager::TO_FULL_SCREEN));
    EXPECT_EQ(lobby->menuController()->menuView()->position(), menuAt);
}

TEST_F(Lobby, TellsWhyAMatchLetThePlayerGoUntilTheBackButton)
{
    enter();
    const auto& layer = layers->layer(PopupLayoutManager::POPUP_LAYER_7)->children();
    const auto isNotice = [](const auto& node) {
        const auto* clip = dynamic_cast<const runtime::Clip*>(node.get());
        return clip && clip->symbol() == "noConnect";
    };
    // Finds the notice anew on each call, because showing another reason may replace the clip, and
    // checks each time that there is exactly one.
    const auto notice = [&]() -> runtime::Container& {
        EXPECT_EQ(std::count_if(layer.begin(), layer.end(), isNotice), 1) << "one notice at a time";
        return dynamic_cast<runtime::Container&>(**std::find_if(layer.begin(), layer.end(), isNotice));
    };
    lobby->showMultisession();
    EXPECT_TRUE(notice().childNamed("multisession_label")->visible());
    EXPECT_FALSE(notice().childNamed("unlockedRoom_label")->visible());
    // Comes while the first notice is still open: its label has to give way to the new one,
    // without a second notice on top.
    lobby->showUnlockedRoom();
    EXPECT_FALSE(notice().childNamed("multisession_label")->visible());
    EXPECT_TRUE(notice().childNamed("unlockedRoom_label")->visible());

    const auto back = notice().childNamed("backMenu_btn")->boundsIn(*stage);
    click({back.x + back.width / 2, back.y + back.height / 2});
    EXPECT_FALSE(lobby->noConnectController()->shown());
    // The list is the layer's own, so being empty covers whatever was added along with the notice.
    EXPECT_TRUE(layer.empty()) << "the overlay goes with it";
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
}

TEST_F(Lobby, AGuestWhoTakesTheSignInOfferComesBackThroughTheSocialLogin)
{
    enter();
    // One controller for the whole process, so its state outlives a lobby. That is why the restart
    // further down has to close the offer.
    auto& offer = RequestLoginDialogController::instance();
    offer.show();
    const auto& button =
        *dynamic_cast<runtime::Container&>(*layers->layer("popup")->children().back()).childNamed("fbBtn");
    const auto box = button.boundsIn(*stage);
    click({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_FALSE(offer.shown());
    EXPECT_FALSE(serviceRoom->connected());
    // Taking the offer leaves the service room and logs in a second time, with the flag that asks
    // for the social login.
    ASSERT_EQ(services->logins.size(), 2u);
    EXPECT_TRUE(services->logins.back()["loginAsFacebook"].toBool());

    // An offer still open when the lobby goes does not block the next one.
    offer.show();
    lobby->restartGame();
    EXPECT_FALSE(offer.shown());
}

TEST_F(Lobby, ALobbyOpenedIntoAMatchStillHearsTheMessageButtonsRequests)
{
    // The launch parameters have to be set before the start. They send the player straight to a
    // match, so the gift and the message requests of an ordinary start are not sent.
    services->launchParameters = runtime::Record{{"redirectRoomID", "friends"}, {"redirectGameRoomID", "0"}};
    enter();
    const auto sent = types(serviceRoom->sent);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "getDailyTickets"), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "getGiftMessage"), 0);

    auto& bar = *lobby->topBarView()->uiContainer();
    const auto button = bar.child<vantorix::UIComponent>("btnComp.mssgBtn")->globalRectangle();
    stage->pointerPress({button.x + button.width / 2, button.y + button.height / 2});
    stage->pointerRelease({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_EQ(serviceRoom->sent.back().type(), "getGiftMessage");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "GIFT|ASK");

    bool forced = false;
    // The message center is replaced by a callback that keeps its second argument. It is true
    // because the player pressed the button, so the answer is to be shown.
    lobby->setMessageCenter([&](const vantorix::MultiplayerMessage&, bool force) { forced = force; });
    serviceRoom->receive("giftMessage", "r1", "fb7", "GIFT");
    EXPECT_TRUE(forced);

    // The joined match stands alone, without the home screen under it.
    const auto& transition = *lobby->menusToGameTransition();
    // The room is known by its id, so the go-ahead leads to a join at once, with no listing to
    // answer first.
    serviceRoom->receive("validateticketscredit");
    auto join = services->rooms->joins.back();
    auto match = std::make_shared<support::LoopbackRoom>("friends", "Zolvane9");
    match->setData(runtime::Value(runtime::Record{{"gameRoomId", "0"}}));
    join.onOk(match);
    EXPECT_TRUE(transition.gamePlayManager()->isActive());
    EXPECT_FALSE(lobby->modeSelectorController()->shown());
}

} // namespace
} // namespace game::testing
