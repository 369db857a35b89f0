/*
 * Plays matches through a loopback room and checks how the manager starts and ends them and what
 * it tells the lobby, the chat and the popups. A test enters the match, pushes in server messages
 * or keys, and then reads the lobby, the popups or the messages sent. After a kick or exitGame(),
 * a test that plays on supplies a new room and calls init() before enter().
 */
#include "game/AssetManager.h"
#include "game/gameplay/chat/ChatView.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/players/PlayersController.h"
#include "game/gameplay/words/WordsController.h"
#include "game/match/MatchFixture.h"
#include "game/menus/reporting/PlayerReportingController.h"
#include "runtime/display/Container.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using vantorix::MessageValues;

struct GameplayManagerTest : testing::MatchFixture {
    GameplayManagerTest()
    {
        manager->setExitGameHandler([this] { ++returns; });
        // stage.get() is the listener's owner, the same key that the destructor uses to remove it.
        // matchStarted() is read inside the callback, so statuses keeps the value at each change,
        // not the final one.
        manager->addListener(GameplayManager::MATCH_STATUS_CHANGE, stage.get(),
                             [this] { statuses.push_back(manager->matchStarted()); });
    }
    ~GameplayManagerTest() override
    {
        // The match ends after this test's members, so it must not reach them.
        manager->removeListeners(stage.get());
        manager->setExitGameHandler(nullptr);
    }
    bool chatHasFocus() { return manager->chatView()->input()->hasFocus(); }

    int returns = 0;
    std::vector<bool> statuses;
};

TEST_F(GameplayManagerTest, TheFirstInitIsAnsweredOnceAndSetsTheGold)
{
    EXPECT_TRUE(lobby.goHome);
    enter(2, {{1, "Bea"}, {2, "Ann"}}, 700);
    // A repeated init with other values must bring neither a second reply nor another amount of
    // gold, so one empty message stays the only answer and the lobby's 700 stands.
    room->receive("init", 2, std::string("me"), 0, 1, 100, 0, std::string("u2"), 5);
    EXPECT_THAT(sentOf("init"), ElementsAre(MessageValues{}));
    EXPECT_EQ(lobby.topBarGold, 700);
    EXPECT_TRUE(manager->initialized());

    turn(1);
    start();
    room->receive("updatetickets", 9);
    EXPECT_EQ(lobby.topBarTickets, 9);
    room->receive("win", 1, 0, 0, 0.0, 1, std::string("Bea"), std::string("u1"), 0.0, 1, 0, 8, std::string(), 1);
    EXPECT_THAT(statuses, ElementsAre(false, true, false));
}

TEST_F(GameplayManagerTest, AKickEndsTheMatchAndItsReasonPicksTheNotice)
{
    // Each row pairs the kick's values with the notices expected in the lobby. The last two rows
    // give none: a known reason followed by a second value is not accepted, nor is an empty
    // message, yet the match ends all the same.
    for (const auto& [values, expected] : std::vector<std::pair<MessageValues, std::vector<std::string>>>{
             {{std::string("multisession")}, {"multisession"}},
             {{std::string("unlockedroom")}, {"unlockedRoom"}},
             {{std::string("noMoney")}, {"outOfGold"}},
             {{std::string("noenoughtickets")}, {"outOfTickets"}},
             {{std::string("multisession"), std::string("twice")}, {}},
             {{}, {}}}) {
        lobby.calls.clear();
        enter(2, {{1, "Bea"}, {2, "Ann"}});
        room->receive(support::ValuesMessage("kick", values));
        EXPECT_FALSE(manager->isActive());
        EXPECT_FALSE(manager->initialized());
        EXPECT_FALSE(lobby.goHome);
        EXPECT_EQ(lobby.calls, expected);
        // A new room and init() ready the manager for the next row; after the last row they leave
        // it initialised for the exitGame() calls below.
        room = std::make_shared<support::LoopbackRoom>();
        manager->init(room, asset);
    }
    EXPECT_EQ(returns, 6);
    manager->setExitGameHandler(nullptr);
    manager->exitGame();
    manager->exitGame();
    EXPECT_EQ(returns, 6) << "a restart clears the handler first";
}

TEST_F(GameplayManagerTest, KeysReachTheChatUnlessAModalPopupOrTheInviteDialogIsUp)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    manager->handleKeyDown(runtime::KeyEvent("keyDown"));
    EXPECT_TRUE(chatHasFocus());
    // Disabling the chat and enabling it again clears the focus won by the first key, so that
    // focus seen later can only come from a later step.
    manager->chatView()->setEnabled(false);

    manager->chatView()->setEnabled(true);
    manager->inviteFriends(*manager->playersController());
    manager->handleKeyDown(runtime::KeyEvent("keyDown"));
    EXPECT_FALSE(chatHasFocus());
    runtime::callOnce(lobby.closeInvite);
    EXPECT_TRUE(chatHasFocus());
    manager->chatView()->setEnabled(false);
    manager->chatView()->setEnabled(true);

    draw();
    ASSERT_TRUE(popups->isModalPopupRaised());
    // The chat is enabled explicitly, so that the raised popup is the only thing left to keep the
    // key from it.
    manager->chatView()->setEnabled(true);
    manager->handleKeyDown(runtime::KeyEvent("keyDown"));
    EXPECT_FALSE(chatHasFocus());
}

TEST_F(GameplayManagerTest, AnInvitationThatNeverClosesIsForgottenByTheNextMatch)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    manager->inviteFriends(*manager->playersController());
    // closeInvite is never called, so leaving the match has to clear the open invitation;
    // otherwise the key in the next match would still be held back.
    manager->exitGame();
    room = std::make_shared<support::LoopbackRoom>();
    manager->init(room, asset);
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    manager->handleKeyDown(runtime::KeyEvent("keyDown"));
    EXPECT_TRUE(chatHasFocus());
}

TEST_F(GameplayManagerTest, ALostConnectionReturnsToTheLobbyAndTakesTheScreenAway)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    draw();
    const auto screen = manager->display();
    ASSERT_TRUE(screen->parent());
    room->disconnectFromFarSide();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(manager->isActive());
    EXPECT_FALSE(screen->parent());
    EXPECT_FALSE(popups->isModalPopupRaised());
    EXPECT_FALSE(manager->wordsController()->panel());
}

TEST_F(GameplayManagerTest, TheDrawingAreaShowsThePictureOfTheRoomBeforeItsName)
{
    for (const int roomId : {0, 1, 5}) {
        manager->exitGame();
        // The room's number has to be set before init(). Movie frames count from 1, so room 0
        // shows frame 1 and room 5 the last of the six.
        lobby.roomId = roomId;
        room = std::make_shared<support::LoopbackRoom>();
        manager->init(room, asset);
        auto& area = *manager->canvasView()->uiContainer();
        const auto pictures = std::dynamic_pointer_cast<vantorix::UIMovie>(
            area.getChildByPath("topBar_rooms", vantorix::UIMovie::INTERFACE));
        ASSERT_TRUE(pictures);
        EXPECT_EQ(pictures->totalFrames(), 6);
        EXPECT_EQ(pictures->currentFrame(), roomId + 1);
        // The baked picture was found, and the name starts right of it.
        EXPECT_GT(pictures->width(), 20) << roomId;
        EXPECT_LE(pictures->x() + pictures->width(), area.getChildByPath("roomName_label")->x()) << roomId;
    }
}

TEST_F(GameplayManagerTest, AReportShowsTheDrawingSendsItSmallOnTheMatchRoomAndEndsWithTheMatch)
{
    enter(2, {{1, "Bea"}, {2, "Ann"}});
    // The report's popups come from the in-game bundle's slot.
    AssetManager::init({asset, asset, asset, asset, asset, asset, asset, asset});
    // A shared_ptr runs its deleter even for a null pointer, which a unique_ptr would not. This
    // resets the asset slots on every way out of the test, including a failed ASSERT that returns
    // early.
    const std::shared_ptr<void> slots(nullptr, [](void*) { AssetManager::reset(); });
    const auto& reports = *manager->playerReportingController();
    manager->sendReport(*manager->playersController());
    ASSERT_TRUE(reports.confirmation());
    clickOn(*reports.confirmation()->uiContainer()->child<vantorix::UIComponent>("report_btn"));
    EXPECT_FALSE(reports.confirmation());
    const auto sent = sentOf("playerReport");
    ASSERT_EQ(sent.size(), 1u);
    const auto& bytes = std::get<runtime::Bytes>(sent[0].at(0));
    const auto picture =
        runtime::Surface::decode(std::string(bytes.begin(), bytes.end()), {.bytes = 1 << 20, .side = 2048});
    EXPECT_EQ(std::make_pair(picture->width(), picture->height()), std::make_pair(271, 181));
    room->receive("playerReport");
    ASSERT_TRUE(reports.sentPopup());
    EXPECT_TRUE(room->connected()) << "the match goes on";
    clickOn(*reports.sentPopup()->uiContainer()->child<vantorix::UIComponent>("continueBtn"));
    EXPECT_FALSE(reports.sentPopup());

    // Leaving the match lets the room go: an acknowledgement that comes later shows nothing.
    manager->sendReport(*manager->playersController());
    // The confirmation is still open when the match is left, so leaving has to close it too. room
    // still points to the old room, so the late message is delivered there and must find no
    // listener that opens a popup.
    manager->exitGame();
    EXPECT_FALSE(reports.confirmation());
    room->receive("playerReport");
    EXPECT_FALSE(reports.sentPopup());
}

} // namespace
} // namespace game
