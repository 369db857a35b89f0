/*
 * Plays the social side of the lobby: the test answers as server, social network and match-room
 * service, presses widgets, and reads both the screen and the messages sent. Entry follows a fixed
 * order from login to rooms, and the message log is emptied at its end so that a test sees its own
 * traffic alone. Gifts, invitations and challenges share a path: the server says who was asked
 * today, a popup offers friends, the network dialog sends, and its answer is passed on. The
 * reporting status set before entry decides which notice appears.
 */
#include "game/lobby/LobbyScreen.h"
#include "game/menus/MenusManager.h"
#include "game/menus/MenusToGameTransition.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/list/FriendCell.h"
#include "game/menus/friends/list/FriendListController.h"
#include "game/menus/friends/selector/FriendSelectorController.h"
#include "game/menus/friends/tooltip/RoomToolTipView.h"
#include "game/menus/gifting/GiftingController.h"
#include "game/menus/gifting/MessageCenterView.h"
#include "game/menus/invite/InviteController.h"
#include "game/menus/logic/players/Friend.h"
#include "game/menus/logic/players/FriendManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/main/MenuController.h"
#include "game/menus/main/MenuView.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/mode/ModeSelectorView.h"
#include "game/menus/reporting/PlayerReportingController.h"
#include "game/menus/reporting/ReceivedReportsController.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/paint/Surface.h"
#include "runtime/services/SharedRecord.h"
#include "runtime/text/TextField.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIToggleButton.h"

#include <chrono>
#include <thread>

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Looks for a name in the node itself and in everything below it. Visibility plays no part, so a
// hidden node counts as well.
bool shows(const runtime::Node& node, std::string_view name)
{
    if (node.name() == name)
        return true;
    const auto* container = dynamic_cast<const runtime::Container*>(&node);
    return container &&
           std::ranges::any_of(container->children(), [&](const auto& each) { return shows(*each, name); });
}

/// Whether a text under the node holds the words.
bool says(const runtime::Node& node, std::string_view words)
{
    // The words may be any part of one field's text. A field without them does not end the search,
    // as the node is then tried as a container.
    if (const auto* field = dynamic_cast<const runtime::TextField*>(&node);
        field && field->text().find(words) != std::string::npos)
        return true;
    const auto* container = dynamic_cast<const runtime::Container*>(&node);
    return container &&
           std::ranges::any_of(container->children(), [&](const auto& each) { return says(*each, words); });
}

/// A signed-in player with two friends who play (Bea online, Cem offline) and one who does not (Dan).
struct Social : LobbyScreen {
    // The player and the stored login mode have to be in place before init(), which starts the
    // login that enter() answers later.
    Social()
    {
        services->me = std::make_shared<PlainPlayer>("fb42", "Ann", runtime::Record{{"gender", "female"}});
        settings->data().set("loginMode", "facebook");
        settings->flush();
        lobby->init(
            true, [] {}, {}, vantorix::ContentAssets(15, art));
    }
    // Entry happens here and not in the constructor, because the derived fixtures set
    // reportingStatus in their own constructors, which run after this one. Entering earlier would
    // send 0 for all of them.
    void SetUp() override { enter(); }
    ~Social() override
    {
        // The lobby is destroyed while the base fixture still exists; then the stored login mode
        // is cleared so that it does not reach the next test.
        lobby->destroy();
        settings->clear();
    }

    // The name is given in two forms, "Bea" to the handler and "Bea Full" in its record, so a
    // check can tell which one a screen shows.
    static std::shared_ptr<vantorix::SocialPlayerHandler> social(std::string id, std::string name, bool installed)
    {
        return std::make_shared<PlainPlayer>(id, name,
                                             runtime::Record{{"installed", installed}, {"name", name + " Full"}});
    }

    // Walks through the login step by step: login callback, own player, service room, "init",
    // friends, progress, rooms. A banned player (bit 1) gets no further than "init", so the
    // message log is not cleared and sentAtEntry stays empty.
    void enter()
    {
        // The callback is moved out of the field before it is called, so it runs once and a new
        // one can be stored during the call without destroying the one that is running.
        std::exchange(services->onLoggedIn, nullptr)();
        services->social->onMe(services->me);
        auto join = services->rooms->takeJoin("ServiceRoom9");
        join.onOk(serviceRoom);
        serviceRoom->receive("init", 7, reportingStatus, false, 4, false);
        if (reportingStatus & 1)
            return;
        // The social network names friends by bare ids such as "11" and the server by "fb11"; the
        // lobby has to match the two. Dan gets no server message, since he does not play.
        services->social->onFriends(
            std::vector{social("11", "Bea", true), social("12", "Cem", true), social("13", "Dan", false)});
        serviceRoom->receive("friendOnline", "fb11", "Bea", 40, 5, "", 3, 1, false, false, 900);
        serviceRoom->receive("friendOffline", "fb12", "Cem", 40, 2, "", 3, 0, false, false, 100);
        serviceRoom->receive("weeklyProgressData", 1, 100);
        serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
        // Eleven values describe the single room "0". Its listing is answered as well, because the
        // room catalogue completes once its rooms are counted.
        vantorix::MessageValues rooms;
        for (const vantorix::MessageValue& value :
             {vantorix::MessageValue("0"), vantorix::MessageValue("Room"), vantorix::MessageValue("The room"),
              vantorix::MessageValue(0), vantorix::MessageValue(2.5), vantorix::MessageValue(0),
              vantorix::MessageValue(0), vantorix::MessageValue(true), vantorix::MessageValue(""),
              vantorix::MessageValue(12000), vantorix::MessageValue(false)})
            rooms.push_back(value);
        serviceRoom->receive(support::ValuesMessage("roomsData", rooms));
        services->rooms->answerListing({1});
        serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
        // The entry's messages are put aside before the log is cleared, so the tests about
        // warnings and reports can still check what was asked.
        sentAtEntry = sentTypes();
        serviceRoom->sent.clear();
    }

    // Clicks the centre of the child at a dotted path: "btnComp.mssgBtn" is mssgBtn inside
    // btnComp.
    void press(vantorix::UIContainer& screen, std::string_view path)
    {
        const auto rectangle = screen.child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    // For a widget already in hand, such as a list cell fetched by its index.
    void press(const vantorix::UIComponent& widget)
    {
        const auto rectangle = widget.globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }

    vantorix::UIContainer& topBar() { return *lobby->topBarView()->uiContainer(); }
    vantorix::UIContainer& friendsBar() { return *lobby->menuController()->menuView()->uiContainer(); }
    GiftingController& gifting() { return *lobby->friends()->gifting(); }

    std::vector<std::string> sentTypes() const
    {
        std::vector<std::string> types;
        for (const auto& message : serviceRoom->sent)
            types.push_back(message.type());
        return types;
    }

    std::shared_ptr<runtime::SharedRecord> settings = runtime::SharedRecord::open(MenusManager::USER_SETTINGS);
    std::shared_ptr<MenusManager> lobby = std::make_shared<MenusManager>();
    /// What the server's "init" says of reports: 1 banned, 2 warned, 4 a report of the player's was dealt with.
    int reportingStatus = 0;
    std::vector<std::string> sentAtEntry;
};

TEST_F(Social, TheMessageCenterCollectsGiftsAndAnswersAsksEvenFromStrangers)
{
    press(topBar(), "btnComp.mssgBtn");
    ASSERT_EQ(serviceRoom->sent.back().type(), "getGiftMessage");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "GIFT|ASK");
    // The values are a run of triples, id, sender and kind: g1 from 11 is a gift, a1 from 99 an
    // ask.
    serviceRoom->receive("giftMessage", "g1", "11", "GIFT", "a1", "99", "ASK");
    const auto center = gifting().messageCenter();
    ASSERT_TRUE(center);
    ASSERT_EQ(center->messageCount(), 2);
    EXPECT_EQ(center->messages()[0].text, "Bea has sent you a gift. Collect it now!");
    // Sender 99 is no friend, so the name is empty and the text begins with a space.
    EXPECT_EQ(center->messages()[1].text, " needs a gift from you. Help him out!");
    EXPECT_EQ(textOf(topBar(), "btnComp.mssgBox.mssg_label"), "2");

    // A second click before the reply asks again; the server pays once.
    const auto giftRow = center->list().getCellAtIndex(0);
    press(*giftRow);
    press(*giftRow);
    EXPECT_THAT(sentTypes(), ElementsAre("getGiftMessage", "acceptGift", "acceptGift"));
    EXPECT_FALSE(giftRow->enabled());
    // The reply carries the new total, which replaces the 1200 from entry; it is not an amount to
    // add.
    serviceRoom->receive("acceptGift", "g1", 1250);
    EXPECT_EQ(center->messageCount(), 1);
    EXPECT_EQ(lobby->topBarView()->gold(), 1250);
    EXPECT_TRUE(center->list().getCellAtIndex(0)->enabled()) << "the reused cell shows another, untouched row";

    // Answering an ask means sending a gift back, so the request's type is GIFT although the row
    // was an ASK.
    press(*center->list().getCellAtIndex(0));
    ASSERT_EQ(services->messages->sent.size(), 1u);
    EXPECT_EQ(services->messages->sent[0].type, "GIFT");
    EXPECT_EQ(services->messages->sent[0].data["to"].toText(), "[99]");
    // The network's answer is passed to the server as request id, recipient, kind and, last, the
    // id of the ask it settles. The server's "askProcessed" then takes the row away.
    services->messages->answer("r7", "99");
    ASSERT_EQ(serviceRoom->sent.back().type(), "addFBRequest");
    EXPECT_EQ(serviceRoom->sent.back().values(),
              (vantorix::MessageValues{std::string("r7"), std::string("99"), std::string("GIFT"), std::string("a1")}));
    serviceRoom->receive("askProcessed", "a1");
    EXPECT_EQ(center->messageCount(), 0);

    // Closing drops the popup, so the next "giftMessage" has to make a new one.
    press(*center->uiContainer(), "close_btn");
    EXPECT_FALSE(gifting().messageCenter());
    // Once the player has asked, even an empty list opens the center.
    serviceRoom->receive("giftMessage");
    ASSERT_TRUE(gifting().messageCenter());
    EXPECT_EQ(gifting().messageCenter()->messageCount(), 0);
}

TEST_F(Social, AChallengeRowClosesTheMessageCenterAndOpensTheChallengeToGuess)
{
    // Three triples this time. Nobody has pressed the message button here: a list with rows in it
    // opens the center by itself.
    serviceRoom->receive("giftMessage", "g1", "11", "GIFT", "c7", "12", "GUESS", "a1", "11", "ASK");
    const auto center = gifting().messageCenter();
    ASSERT_TRUE(center);
    EXPECT_EQ(center->messages()[1].text, "Cem has challenged you to guess his drawing");
    press(*center->list().getCellAtIndex(1));
    EXPECT_FALSE(gifting().messageCenter());
    // Opening the challenge takes it off the count, from 3 to 2.
    EXPECT_EQ(textOf(topBar(), "btnComp.mssgBox.mssg_label"), "2");
    // The row's id, c7, goes along as join data of the guessing room.
    const auto join = services->rooms->takeJoin("GuessingRoomV010300");
    EXPECT_EQ(join.request->joinData()["challengeID"].toText(), "c7");
}

TEST_F(Social, TheGiftPopupLeavesOutFriendsGiftedTodayAndSharesTicksBetweenTabs)
{
    press(*lobby->modeSelectorController()->view()->uiContainer(), "playOnline_btn");
    press(friendsBar(), "friends.giftsBtn");
    ASSERT_EQ(serviceRoom->sent.back().type(), "getFBRequestsOfDay");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "GIFT");
    press(friendsBar(), "friends.giftsBtn");
    EXPECT_EQ(serviceRoom->sent.size(), 1u) << "a second press waits for the same list";
    // The reply's name ends in the request type, and its values are the friends gifted today. Cem
    // (12) is therefore missing from the popup, while Dan, who does not play, appears on the tab
    // of all friends.
    serviceRoom->receive("getFBRequestsOfDayGIFT", "12");
    const auto popup = gifting().selector()->popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(*popup->uiContainer(), "title_label"), "SURPRISE A FRIEND WITH A GIFT");
    ASSERT_EQ(popup->shownTab()->shownFriends().size(), 1u);
    EXPECT_EQ(popup->shownTab()->shownFriends()[0]->name, "Bea Full");

    // Clicking the centre of the grid ticks Bea, who is alone in it.
    press(*popup->uiContainer(), "myTeam.friendsGrid");
    EXPECT_TRUE(popup->shownTab()->shownFriends()[0]->selected);
    press(*popup->uiContainer(), "allFriendsBtn");
    ASSERT_EQ(popup->shownTab()->shownFriends().size(), 2u);
    EXPECT_EQ(popup->shownTab()->shownFriends()[0]->name, "Dan Full");
    // Bea was ticked on the other tab and is still chosen: the choice belongs to the popup, not to
    // one tab.
    EXPECT_THAT(popup->selectedUsers(), ElementsAre("11"));

    press(*popup->uiContainer(), "sendBtn");
    ASSERT_EQ(services->messages->sent.size(), 1u);
    EXPECT_EQ(services->messages->sent[0].data["to"].toText(), "[11]");
    EXPECT_EQ(services->messages->sent[0].data["message"].toText(), "Ann has sent you a gift. Collect it now!");
    // Three values go to the server here, against four when an ask is answered, as there is no ask
    // to settle.
    services->messages->answer("r1", "11");
    EXPECT_EQ(serviceRoom->sent.back().values(),
              (vantorix::MessageValues{std::string("r1"), std::string("11"), std::string("GIFT")}));
    EXPECT_FALSE(gifting().selector()->popup());
}

TEST_F(Social, AMatchInvitationCarriesItsRoomEncodedAndAlwaysGivesTheMatchItsKeysBack)
{
    // Counts how often the match is given its keys back: once for the invitation that is sent, and
    // once more for the guest who cannot send one.
    int closed = 0;
    lobby->inviteToRoom("r&x=1", "0", [&] { ++closed; });
    ASSERT_EQ(serviceRoom->sent.back().type(), "getFBRequestsOfDay");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "INVITE");
    serviceRoom->receive("getFBRequestsOfDayINVITE");
    const auto popup = lobby->friends()->invite()->selector()->popup();
    ASSERT_TRUE(popup);
    press(*popup->uiContainer(), "myTeam.friendsGrid");
    press(*popup->uiContainer(), "sendBtn");
    ASSERT_EQ(services->messages->sent.size(), 1u);
    // The room's id is its creator's to choose: it cannot add launch parameters of its own.
    EXPECT_EQ(services->messages->sent[0].data["extraParemeters"].toText(),
              "redirectRoomID=r%26x%3D1&redirectGameRoomID=0");
    services->messages->answer("r2", "11");
    EXPECT_EQ(serviceRoom->sent.back().values(),
              (vantorix::MessageValues{std::string("r2"), std::string("11"), std::string("INVITE")}));
    EXPECT_EQ(closed, 1) << "the chat takes its keys back after a send too";
    // "_" and "-" need no escaping, so an id made of such characters passes through unchanged.
    EXPECT_EQ(InviteController::roomParameters("room_12-b", "3"), "redirectRoomID=room_12-b&redirectGameRoomID=3");

    services->guest = true;
    lobby->inviteToRoom("r", "0", [&] { ++closed; });
    EXPECT_EQ(closed, 2) << "a guest gets the login offer, and the match its keys at once";
}

TEST_F(Social, AnOnlineFriendsRowOffersTheirMatchAndJoinsIt)
{
    press(*lobby->modeSelectorController()->view()->uiContainer(), "playOnline_btn");
    const auto& list = lobby->menuController()->friendListController();
    // Row 0 is Bea, the online friend, whom the server knows as fb11.
    const auto row = lobby->menuController()->menuView()->friendsView()->getCellAtIndex(0);
    ASSERT_TRUE(row);
    press(*std::dynamic_pointer_cast<vantorix::UIContainer>(row), "areaBtn");
    ASSERT_FALSE(serviceRoom->sent.empty());
    ASSERT_EQ(serviceRoom->sent.back().type(), "getRoomForPlayer");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "fb11");
    serviceRoom->sent.clear();
    press(*std::dynamic_pointer_cast<vantorix::UIContainer>(row), "areaBtn");
    EXPECT_THAT(serviceRoom->sent, ::testing::IsEmpty()) << "the same friend again, while asked for";

    // The answer names the player, the game room and the match. It is matched on the player, so
    // one about fb99 is dropped while fb11 is awaited.
    serviceRoom->receive("friendRoomId", "fb99", "0", "m7");
    EXPECT_FALSE(list->roomTooltip()->shown()) << "a late answer about someone else";
    serviceRoom->receive("friendRoomId", "fb11", "0", "m7");
    ASSERT_TRUE(list->roomTooltip()->shown());
    const auto& tooltip = *list->roomTooltip()->tooltip();
    // The title is the description that "roomsData" gave for game room "0", the second value of
    // the answer.
    EXPECT_EQ(textOf(*tooltip.uiContainer(), "roomTitle2_label"), "The room");
    const auto rowBox = row->globalRectangle();
    // The tooltip is centred on the row and sits above it: at least the upper 85% of its height is
    // clear of the row's top edge.
    EXPECT_DOUBLE_EQ(tooltip.position().x + tooltip.width() / 2, rowBox.x + rowBox.width / 2);
    EXPECT_LT(tooltip.position().y + tooltip.height() * 0.85, rowBox.y);

    press(*tooltip.uiContainer(), "joinBtn");
    // Joining goes through the server first; the join of match m7 is made once
    // "validateticketscredit" has come back.
    ASSERT_EQ(serviceRoom->sent.back().type(), "validateticketscredit");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "0");
    serviceRoom->receive("validateticketscredit");
    ASSERT_FALSE(services->rooms->joins.empty());
    EXPECT_EQ(services->rooms->joins.back().request->id(), "m7");
    services->rooms->joins.clear();

    // Shown again, it goes by itself after three seconds; a friend in no match shows nothing.
    list->roomTooltip()->hide();
    press(*std::dynamic_pointer_cast<vantorix::UIContainer>(row), "areaBtn");
    serviceRoom->receive("friendRoomId", "fb11", "0", "m7");
    // 3000 / 33 is 90 in whole numbers, so 92 frames are run; at 33 ms a frame that is 3036 ms,
    // just past the three seconds.
    frame(3000 / 33 + 2);
    EXPECT_FALSE(list->roomTooltip()->shown());
    press(*std::dynamic_pointer_cast<vantorix::UIContainer>(row), "areaBtn");
    serviceRoom->receive("friendRoomId", "fb11");
    EXPECT_FALSE(list->roomTooltip()->shown());
    // The pointer on it keeps it past the three seconds, until the pointer leaves it.
    press(*std::dynamic_pointer_cast<vantorix::UIContainer>(row), "areaBtn");
    serviceRoom->receive("friendRoomId", "fb11", "0", "m7");
    const auto box = tooltip.uiContainer()->globalRectangle();
    stage->pointerMove({box.x + box.width / 2, box.y + box.height / 3});
    frame(3000 / 33 + 2);
    EXPECT_TRUE(list->roomTooltip()->shown());
    // Leaving hides the tooltip at once: no frame is run between this move and the check.
    stage->pointerMove({1, 1});
    EXPECT_FALSE(list->roomTooltip()->shown());
    // A friend whose row has gone out of view before the answer has nothing to point at.
    auto gone = std::make_shared<Friend>("fb77", "Eve");
    gone->setIsOnline(true);
    list->roomTooltip()->loadRoomForFriend(gone);
    serviceRoom->receive("friendRoomId", "fb77", "0", "m8");
    EXPECT_FALSE(list->roomTooltip()->shown());
}

TEST_F(Social, AFriendsRowShowsRankNameAndLevelAndTradesItsSendButtonForAskThenNeither)
{
    press(*lobby->modeSelectorController()->view()->uiContainer(), "playOnline_btn");
    const auto& controller = lobby->menuController()->friendListController();
    const auto& view = lobby->menuController()->menuView()->friendsView();
    std::vector<std::string> events;
    // Serves as the key under which both listeners are added and later removed.
    const runtime::Object listener;
    for (const auto type : {FriendListEvent::GIFT_FRIEND, FriendListEvent::ASK_GIFT_FRIEND})
        controller->addListener(type, &listener, [&events](const runtime::Event& event) {
            events.push_back(std::string(event.type()) + " " +
                             static_cast<const FriendListEvent&>(event).friendRecord()->id());
        });
    // Fetches the cell at each use instead of keeping it, so the checks read whichever cell the
    // list now has for row 0.
    const auto row = [&] { return std::dynamic_pointer_cast<FriendCell>(view->getCellAtIndex(0)); };
    ASSERT_TRUE(row()) << "the rows are made through the wiring's FriendCell";
    const auto& bea = *controller->rows().at(0);
    EXPECT_EQ(textOf(*row(), "rankText"), "1");
    EXPECT_EQ(textOf(*row(), "userName_label"), bea.name());
    EXPECT_EQ(textOf(*row(), "xpFriend_label"), std::to_string(bea.level()));
    // Hides the free function of the same name. This one asks whether a button is visible, not
    // whether it exists, as the cell holds both buttons throughout.
    const auto shows = [&](std::string_view button) { return row()->child<vantorix::UIComponent>(button)->visible(); };
    EXPECT_TRUE(shows("sendBtn"));
    EXPECT_FALSE(shows("askBtn"));
    // The row goes from send to ask to neither, one step per press, and each of the two presses
    // raises one event carrying the friend's server id.
    press(*row(), "sendBtn");
    EXPECT_FALSE(shows("sendBtn"));
    EXPECT_TRUE(shows("askBtn"));
    press(*row(), "askBtn");
    EXPECT_FALSE(shows("sendBtn"));
    EXPECT_FALSE(shows("askBtn"));
    EXPECT_THAT(events, ::testing::ElementsAre("giftFriend fb11", "askGiftFriend fb11"));
    // The listeners capture events by reference and the controller outlives this test body, so
    // they are removed before events goes out of scope.
    controller->removeListeners(&listener);
}

TEST_F(Social, TheOnlineModeFoldsAwayFriendsWhoAreNotOnlineUntilAllAreAskedForAgain)
{
    press(*lobby->modeSelectorController()->view()->uiContainer(), "playOnline_btn");
    const auto& controller = lobby->menuController()->friendListController();
    const auto& view = lobby->menuController()->menuView()->friendsView();
    ASSERT_EQ(controller->rows().size(), 3u) << "Bea online, Cem offline, Dan without the game";
    ASSERT_TRUE(view->getCellAtIndex(1));

    // The mode is dispatched on the view itself, without a button. Rows that are left out keep
    // their index and get a height of 0, so index 2 still means Dan.
    view->dispatch(FriendsView::ONLINE_FRIENDS);
    EXPECT_TRUE(view->getCellAtIndex(0));
    EXPECT_FALSE(view->getCellAtIndex(1));
    EXPECT_FALSE(view->getCellAtIndex(2));
    EXPECT_EQ(controller->cellHeightAtIndex(*view, 2), 0);
    // A cell handed out for a row the mode leaves out is hidden and flat.
    const auto folded = controller->cellAtIndex(*view, 1);
    EXPECT_FALSE(folded->visible());
    EXPECT_EQ(folded->scaleY(), 0);

    view->dispatch(FriendsView::ALL_FRIENDS);
    // The reused cell is the one that was hidden and flattened above, so visibility and scale have
    // to be set back, or Cem's row would stay blank.
    const auto cem = view->getCellAtIndex(1);
    ASSERT_EQ(cem, folded) << "the list reuses the one cell of its type";
    EXPECT_TRUE(cem->visible());
    EXPECT_EQ(cem->scaleY(), 1);
    EXPECT_TRUE(view->getCellAtIndex(2));
}

TEST_F(Social, AFriendsPictureIsFetchedOnceAndItsPlaceStaysEmptyUntilItCame)
{
    press(*lobby->modeSelectorController()->view()->uiContainer(), "playOnline_btn");
    const auto& view = lobby->menuController()->menuView()->friendsView();
    // Looks the holder up at each call, so that it is the one in the row as it stands now.
    const auto holder = [&] {
        return std::dynamic_pointer_cast<vantorix::UIContainer>(view->getCellAtIndex(0))
            ->child<vantorix::UIImageHolder>("userImageHolder");
    };
    EXPECT_FALSE(holder()->visible()) << "no picture has come yet";
    // Loading finishes in real time, so up to 100 waits of 10 ms, about a second, are allowed,
    // with a frame after each wait to let the result arrive.
    for (int wait = 0; wait < 100 && holder()->loading(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame();
    }
    ASSERT_FALSE(holder()->loading());
    // Every change of the friends redraws the list; the rows keep the pictures they asked for.
    view->redraw();
    // A row that asked for its picture again would be loading here.
    EXPECT_FALSE(holder()->loading());
}

// 6 is 2 + 4: the player was warned and a report of theirs was dealt with, both at once.
struct Warned : Social {
    Warned() { reportingStatus = 6; }
};

TEST_F(Warned, OnlyTheWarningIsAskedForAndItShowsTheDrawingOnceDecoded)
{
    // Asked while the lobby was built: the warning first, and only one of the two.
    EXPECT_THAT(sentAtEntry, ::testing::Contains("getWarnData"));
    EXPECT_THAT(sentAtEntry, ::testing::Not(::testing::Contains("getReportProcessedData")));
    const auto png = runtime::Surface(40, 30, 0xFF00AA00).encodePng();
    serviceRoom->receive("getWarnData", runtime::Bytes(png.begin(), png.end()));
    const auto& warning = lobby->friends()->receivedReports()->warning();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->popupLayer(), PopupLayoutManager::POPUP_LAYER_7);
    auto& holder = *warning->uiContainer()->child<vantorix::UIContainer>("report_holder")->content();
    // The drawing is decoded after the message has been handled, so the number of children is
    // noted first, and growth beyond it shows that the drawing was added.
    const auto before = holder.children().size();
    for (int wait = 0; wait < 100 && holder.children().size() == before; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame();
    }
    EXPECT_GT(holder.children().size(), before);
    // Decoded while the popup sprang open, the drawing still fills the holder as it stands at rest.
    for (int settle = 0; settle < 60; ++settle)
        frame();
    const auto& atRest = *warning->uiContainer()->child<vantorix::UIContainer>("report_holder");
    // The bitmap has the size of the holder at rest, not the 40 by 30 that was sent; a size taken
    // while the popup was still springing open would not match.
    ASSERT_TRUE(warning->bitmapData());
    EXPECT_EQ(warning->bitmapData()->width(), static_cast<int>(atRest.width()));
    EXPECT_EQ(warning->bitmapData()->height(), static_cast<int>(atRest.height()));
    press(*warning->uiContainer(), "close_btn");
    EXPECT_FALSE(lobby->friends()->receivedReports()->warning());
}

// With 4 alone there is no warning to put first, so the processed report is asked for during
// entry.
struct ReportDealtWith : Social {
    ReportDealtWith() { reportingStatus = 4; }
};

TEST_F(ReportDealtWith, TheReporterLearnsWhoWasBannedOrWarned)
{
    auto& reports = *lobby->friends()->receivedReports();
    EXPECT_THAT(sentAtEntry, ::testing::Contains("getReportProcessedData"));
    // The first value chooses the wording, "ban" here, and the second is the name shown.
    serviceRoom->receive("getReportProcessedData", "ban", "Zed");
    ASSERT_TRUE(reports.reportProcessed());
    EXPECT_EQ(textOf(*reports.reportProcessed()->uiContainer(), "playerName"), "Zed");
    EXPECT_TRUE(says(*reports.reportProcessed()->display(), "was banned after your report"));
    press(*reports.reportProcessed()->uiContainer(), "continueBtn");
    EXPECT_FALSE(reports.reportProcessed());
}

// Bit 1 ends enter() right after "init", so this lobby is sent no friends, progress or rooms.
struct Banned : Social {
    Banned() { reportingStatus = 1; }
};

TEST_F(Banned, ABannedPlayerSeesTheNoticeAndNoLobby)
{
    const auto& notice = lobby->friends()->receivedReports()->banNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->popupLayer(), PopupLayoutManager::POPUP_LAYER_7);
    // Nothing is asked of the server for a banned player, and the lobby is not built behind the
    // notice.
    EXPECT_THAT(sentTypes(), ::testing::IsEmpty());
    EXPECT_FALSE(lobby->built());
}

/// What a selector's owner hears.
struct Owner : runtime::Object, FriendSelectorControllerDelegate {
    void friendDataDidLoad(FriendSelectorController& /*selector*/) override { ++shown; }
    void sentRequestToUser(FriendSelectorController& /*selector*/, const runtime::Value& response,
                           std::string_view /*requestType*/) override
    {
        responses.push_back(response);
    }
    // Agrees in every case, so the owner does not keep a popup open in these tests.
    bool shouldClosePopup(FriendSelectorController& /*selector*/, const Selection& /*selectedUsers*/) override
    {
        return true;
    }
    void didClosePopup(FriendSelectorController& /*selector*/, const Selection& selectedUsers) override
    {
        closed.push_back(selectedUsers);
    }
    int shown = 0;
    std::vector<runtime::Value> responses;
    std::vector<Selection> closed;
};

// Tests a selector of its own, apart from those inside the lobby. The selector is given the
// address of owner, which is declared first and so is destroyed after it; destroy() runs before
// either member goes.
struct Selector : Social {
    Selector()
    {
        selector->setDelegate(&owner);
        selector->initialize(serviceRoom, art, "inviteFriend");
        friends = {std::make_shared<Friend>("13", "Dan", "Dan Full"), std::make_shared<Friend>("11", "Bea", "Bea Full"),
                   std::make_shared<Friend>("12", "Cem", "Cem Full")};
        // Marked as no player, Dan is missing from the tab shown first, which leaves Bea and Cem
        // there.
        friends[0]->setIsNoPlayer(true);
    }
    ~Selector() override { selector->destroy(); }

    // Opening takes two steps: openPopup() asks who was sent this type today, and the popup
    // appears once the answer, named after the type, is in. With dontResend those friends stay on
    // the list; without it they are left out.
    void open(std::string_view type, std::vector<std::string> sentToday, bool dontResend = false)
    {
        selector->openPopup("CHALLENGE", "challenge", friends, {{"title", "t"}, {"message", "m"}}, type, nullptr, false,
                            dontResend);
        vantorix::MessageValues values(sentToday.begin(), sentToday.end());
        serviceRoom->receive(support::ValuesMessage("getFBRequestsOfDay" + std::string(type), values));
    }
    // Sets the tick on the row itself, without a click. A name that is not on the shown tab
    // changes nothing.
    void tick(std::string_view name)
    {
        for (const auto& row : selector->popup()->shownTab()->shownFriends())
            if (row->name == name)
                row->selected = true;
    }
    static bool shows(const runtime::Node& node, std::string_view name)
    {
        if (node.name() == name)
            return true;
        const auto* container = dynamic_cast<const runtime::Container*>(&node);
        return container &&
               std::ranges::any_of(container->children(), [&](const auto& each) { return shows(*each, name); });
    }

    Owner owner;
    std::shared_ptr<FriendSelectorController> selector = std::make_shared<FriendSelectorController>();
    std::vector<std::shared_ptr<Friend>> friends;
};

TEST_F(Selector, AChallengeGoesToFriendsAskedTodayWithoutASecondRequest)
{
    // Cem (12) was asked today. He can still be chosen, but the dialog goes to Bea alone.
    open("GUESS", {"12"}, true);
    ASSERT_EQ(owner.shown, 1);
    EXPECT_EQ(selector->popup()->shownTab()->shownFriends().size(), 2u) << "nobody is left out";
    tick("Bea Full");
    tick("Cem Full");
    press(*selector->popup()->uiContainer(), "sendBtn");
    ASSERT_EQ(services->messages->sent.size(), 1u);
    EXPECT_EQ(services->messages->sent[0].data["to"].toText(), "[11]");
    // The network answers the recipients as text: the friends asked before go along all the same.
    services->messages->answer("r1", "11");
    ASSERT_EQ(owner.responses.size(), 1u);
    // The owner gets the recipients joined into one text: 11 from the network's answer and 12, who
    // was not asked again.
    EXPECT_EQ(owner.responses[0]["to"].toText(), "11,12");
    EXPECT_FALSE(selector->popup());

    // Everyone chosen was asked today: no dialog, and a request id of the time and the player's own id.
    open("GUESS", {"11", "12"}, true);
    // Bea is the one friend ticked and is on today's list, so nobody is left for the network to
    // ask.
    tick("Bea Full");
    press(*selector->popup()->uiContainer(), "sendBtn");
    EXPECT_THAT(services->messages->sent, ::testing::IsEmpty());
    ASSERT_EQ(owner.responses.size(), 2u);
    // Without a network answer there is no request id to take over, so one is made up, and the
    // owner gets a response of the same form in both cases.
    EXPECT_EQ(owner.responses[1]["request"].toText(),
              std::to_string(runtime::Scheduler::instance().wallTime()) + "_fb42");
    EXPECT_EQ(FriendSelectorController::recipientsOf(owner.responses[1]), "11");
}

TEST_F(Selector, TheSelectAllToggleSelectsAsThePointerGoesDownOnIt)
{
    open("GIFT", {});
    const auto toggle = selector->popup()->uiContainer()->child<vantorix::UIComponent>("myTeam.checkBox");
    const auto rectangle = toggle->globalRectangle();
    const runtime::Point at{rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2};
    // The pointer leaves the toggle before it comes up: the toggle has flipped all the same.
    stage->pointerMove(at);
    stage->pointerPress(at);
    stage->pointerMove({1, 1});
    stage->pointerRelease({1, 1});
    // Selecting all covers the tab on show: 13, who is not on it, is not among the chosen.
    EXPECT_THAT(selector->popup()->selectedUsers(), ElementsAre("11", "12"));
    // A whole click flips the toggle once. If the press and the click both counted, everyone would
    // be selected again.
    press(*toggle);
    EXPECT_THAT(selector->popup()->selectedUsers(), ::testing::IsEmpty());
}

TEST_F(Selector, AFailedDialogLeavesThePopupUsableAndADirectSendLeavesTheNextPopupClosable)
{
    open("GIFT", {"12"});
    EXPECT_EQ(selector->popup()->shownTab()->shownFriends().size(), 1u) << "Cem was sent a gift today";
    tick("Bea Full");
    press(*selector->popup()->uiContainer(), "sendBtn");
    // A null answer stands for the failed dialog. The callback is called directly here, so the
    // request is then cleared from the list by hand.
    std::exchange(services->messages->sent.front().answer, nullptr)(nullptr);
    services->messages->sent.clear();
    ASSERT_TRUE(selector->popup());
    // The popup has to take input again, or the player could neither send once more nor close it.
    EXPECT_TRUE(selector->popup()->display()->childrenTakeInput());
    press(*selector->popup()->uiContainer(), "close_btn");
    EXPECT_FALSE(selector->popup());
    // Closing without a successful send still tells the owner who was ticked, here one group
    // holding 11.
    EXPECT_EQ(owner.closed.at(0), (FriendSelectorControllerDelegate::Selection{{"11"}}));

    // An ask to one friend changes the request type; the next gift popup still opens once and closes.
    selector->sendMessageToPlayer("ASK", {{"title", "t"}}, std::vector<std::string>{"11"});
    open("GIFT", {});
    // open() has already delivered this answer once; the repeated one must not put another popup
    // on top.
    serviceRoom->receive("getFBRequestsOfDayGIFT");
    ASSERT_TRUE(selector->popup());
    press(*selector->popup()->uiContainer(), "close_btn");
    EXPECT_FALSE(selector->popup());
    // A second popup would have left its "myTeamBtn" on the stage after the first one was closed.
    EXPECT_FALSE(shows(*stage, "myTeamBtn"));
}

} // namespace
} // namespace game::testing
