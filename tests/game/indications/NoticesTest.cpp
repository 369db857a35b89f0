/*
 * Runs seven notice controllers on one room, so that each message reaches them all and the tests
 * can see how they give way to one another. The messages for empty rooms, late joins, lost time
 * and finished matches raise or remove popups, while buttons lead to calls on the match or
 * messages back to the room. One notice can move out of its popup into a bar in the match's tool
 * bar, which the fixture builds by hand. Popups share the stage and the popup manager, and some
 * notices also run a clock or a frame callback that must end with them.
 */
#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/indications/fullroom/FullRoomController.h"
#include "game/gameplay/indications/nobodyguessed/NobodyGuessedController.h"
#include "game/gameplay/indications/startinggame/StartingGameController.h"
#include "game/gameplay/indications/timesUp/TimesUpController.h"
#include "game/gameplay/indications/waiting/WaitingGameController.h"
#include "game/gameplay/indications/waitingplayers/WaitingPlayersController.h"
#include "game/gameplay/indications/waitingplayers/WaitingPlayersView.h"
#include "game/gameplay/indications/waitinground/WaitingRoundController.h"
#include "game/gameplay/tools/ToolsController.h"
#include "game/indications/IndicationsFixture.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {
namespace {

using support::ValuesMessage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The notices that come and go with the room's occupancy, the late join, and the ends of turns and matches, wired
/// in the order of the match.
struct NoticesTest : testing::IndicationsFixture {
    // Delegates come first and initialize() second, so that no controller hears the room without a
    // match to ask. The initialize() calls follow the match's own order, which can decide who
    // handles a shared message first.
    NoticesTest()
    {
        waitingGame->setDelegate(match.get());
        waitingPlayers->setDelegate(match.get());
        startingGame->setDelegate(match.get());
        waitingRound->setDelegate(match.get());
        fullRoom->setDelegate(match.get());
        nobodyGuessed->setDelegate(match.get());
        timesUp->setDelegate(match.get());
        waitingGame->initialize(room);
        waitingPlayers->initialize(room, asset);
        startingGame->initialize(room, asset);
        waitingRound->initialize(room, asset);
        fullRoom->initialize(room, asset);
        nobodyGuessed->initialize(room, asset);
        timesUp->initialize(room, asset);

        auto barClip = asset->instantiateClip("matchStarted_bar");
        barClip->setName("matchStarted_bar");
        // Starts hidden, so barShown() turns true only when a notice shows it.
        barClip->setVisible(false);
        // The waiting bar lies in the match's tool bar, which the notice finds through the match.
        toolBar->initialize(screen({barClip}));
        // Without this view the round notice would have no bar to show, and the tests that press
        // its wait button would fail.
        manager->toolsController()->setView(toolBar);
    }
    // Tests may have destroyed the controllers already, so destroy() has to bear a second call.
    ~NoticesTest() override
    {
        for (auto* controller : controllers())
            controller->destroy();
    }

    // Plain pointers for loops; the members below keep the ownership.
    std::vector<RoomBaseController*> controllers()
    {
        return {waitingGame.get(), waitingPlayers.get(), startingGame.get(), waitingRound.get(),
                fullRoom.get(),    nobodyGuessed.get(),  timesUp.get()};
    }

    // Ids count from 1 and each player takes ten values with the score second, followed by three
    // closing values. Thus {0, 5, 0} makes 33 values, and an empty list sends the closing three
    // alone.
    void win(std::vector<int> scores)
    {
        vantorix::MessageValues values;
        for (std::size_t player = 0; player < scores.size(); ++player) {
            const int id = static_cast<int>(player) + 1;
            for (const vantorix::MessageValue& value :
                 vantorix::MessageValues{id, scores[player], 10, 0.5, 1, "name", "u", 5.0, 2.0, 1})
                values.push_back(value);
        }
        for (const vantorix::MessageValue& value : vantorix::MessageValues{10, "word", 1})
            values.push_back(value);
        room->receive(ValuesMessage("win", values));
    }
    // The last value is the number of drawings left, the one the tests vary.
    void roundInfo(int left) { room->receive("roundInfo", 1, 5, left); }
    bool barShown() const
    {
        return toolBar->uiContainer()->child<vantorix::UIComponent>("matchStarted_bar")->visible();
    }
    std::string barText() const
    {
        auto label = toolBar->uiContainer()
                         ->child<vantorix::UIContainer>("matchStarted_bar")
                         ->child<vantorix::UILabel>("roundsLeft_label");
        // The marker tells a hidden label from one with an empty text.
        return label->visible() ? label->text() : "<hidden>";
    }

    std::shared_ptr<WaitingGameController> waitingGame = std::make_shared<WaitingGameController>();
    std::shared_ptr<WaitingPlayersController> waitingPlayers = std::make_shared<WaitingPlayersController>();
    std::shared_ptr<StartingGameController> startingGame = std::make_shared<StartingGameController>();
    std::shared_ptr<WaitingRoundController> waitingRound = std::make_shared<WaitingRoundController>();
    std::shared_ptr<FullRoomController> fullRoom = std::make_shared<FullRoomController>();
    std::shared_ptr<NobodyGuessedController> nobodyGuessed = std::make_shared<NobodyGuessedController>();
    std::shared_ptr<TimesUpController> timesUp = std::make_shared<TimesUpController>();
    std::shared_ptr<GameplayManager> manager = std::make_shared<GameplayManager>();
    std::shared_ptr<View> toolBar = std::make_shared<View>();
};

TEST_F(NoticesTest, ThePanelCountsThePlayersStillNeeded)
{
    // 2.0 is the number of players still needed; in the join messages it is the value before the
    // last.
    room->receive("welcome", false, false, 2.0, 0, 100, 150, 60, 40, 80, 200, 300);
    EXPECT_EQ(text("waitingPanel", "playersNeeded_label"), "2 PLAYERS NEEDED");
    room->receive("join", 2, "Bob", 0, 1, 0, 0, "u2", 1.0, false);
    EXPECT_EQ(countShown("waitingPanel"), 1);
    EXPECT_EQ(text("waitingPanel", "playersNeeded_label"), "1 PLAYER NEEDED");
    room->receive("join", 3, "Cleo", 0, 1, 0, 0, "u3", 0.0, false);
    // A join that brings the number to 0 leaves the old text standing, and the panel stays up
    // until the turn begins.
    EXPECT_EQ(text("waitingPanel", "playersNeeded_label"), "1 PLAYER NEEDED");
    room->receive("turn", 1, 15.0, "", 0, "", 0);
    EXPECT_FALSE(shown("waitingPanel"));

    EXPECT_EQ(WaitingPlayersView::neededText(0), "0 PLAYERS NEEDED");
    // A fraction is printed as it is, with the plural.
    EXPECT_EQ(WaitingPlayersView::neededText(1.5), "1.5 PLAYERS NEEDED");
}

TEST_F(NoticesTest, ThePanelInvitesFriendsExceptOnTheWebPortal)
{
    room->receive("noPlayers", 1.0);
    press("waitingPanel", "inviteBtn");
    EXPECT_THAT(match->calls, ElementsAre("inviteFriends"));

    // The site is changed between two messages, so the second press meets the portal's setting.
    // The list still holds the one call from the first press.
    services->site = WaitingPlayersView::WEB_PORTAL;
    room->receive("noPlayers", 1.0);
    press("waitingPanel", "inviteBtn");
    EXPECT_THAT(match->calls, ElementsAre("inviteFriends"));
}

TEST_F(NoticesTest, NoPlayersClearsTheScreenAndOtherOwnersDestroyTheirPopups)
{
    // Raises the turn popup and the late joiner's popup together, so that noPlayers has two other
    // owners to clear.
    room->receive("turn", 1, 15.0, "", 0, "", 0);
    roundInfo(3);
    room->receive("noPlayers", 1.0);

    EXPECT_TRUE(shown("waitingPanel"));
    EXPECT_FALSE(shown("drawNext"));
    EXPECT_FALSE(shown("matchStarted"));
    // -1 stands for no count running.
    EXPECT_EQ(startingGame->time(), -1);
    EXPECT_FALSE(popups->isModalPopupRaised());
}

TEST_F(NoticesTest, ThePanelTakesTheNextMatchOffTheScreenButNotItsClock)
{
    room->receive("waiting", 10.0);
    room->receive("noPlayers", 1.0);
    EXPECT_FALSE(shown("NewMatchStart"));
    // Taking the popup off the screen must not stop the countdown behind it; the draw message
    // below stops it.
    EXPECT_TRUE(waitingGame->isCounting());
    room->receive("draw", "cat", "", "lighthouse", "", "kangaroo", "", 15.0, "", 0, 2, 0);
    EXPECT_FALSE(waitingGame->isCounting());
    EXPECT_FALSE(shown("waitingPanel"));
}

TEST_F(NoticesTest, TheFullRoomLeadsBackToTheLobby)
{
    room->receive("fullroom");
    // Presses without releasing, so the button has to act on the press itself.
    press("fullRoom", "gobackBtn_large", false);
    EXPECT_THAT(match->calls, ElementsAre("leftToMainMenu"));
    EXPECT_FALSE(shown("fullRoom"));
}

TEST_F(NoticesTest, ALateJoinerSeesTheDrawingsLeft)
{
    struct Case {
        int left;
        std::string label;
        bool lastDrawing;
    };
    // At 3 and 1 the number is shown, with the singular for 1. At 0 and below, the label for the
    // last drawing takes its place.
    for (const auto& [left, label, lastDrawing] : std::vector<Case>{
             {3, "3 DRAWINGS", false}, {1, "1 DRAWING", false}, {0, "<none>", true}, {-2, "<none>", true}}) {
        roundInfo(left);
        const bool counted = part("matchStarted", "roundsLeft_label")->visible();
        // text() reads hidden labels too, so visibility is asked first; otherwise the count from
        // the round before could pass for a current one.
        EXPECT_EQ(counted ? text("matchStarted", "roundsLeft_label") : "<none>", label) << left;
        EXPECT_EQ(part("matchStarted", "text3_label")->visible(), lastDrawing) << left;
        EXPECT_EQ(part("matchStarted", "textStatic")->visible(), !lastDrawing) << left;
    }
    // Four messages came in, yet the popup was updated or replaced and not stacked.
    EXPECT_EQ(countShown("matchStarted"), 1);
}

TEST_F(NoticesTest, JoiningAsksTheServerEachTime)
{
    roundInfo(2);
    press("matchStarted", "joinBtn");
    // The second press needs the popup to be still there: the button asks the server and leaves
    // the popup open, and the answer below closes it.
    press("matchStarted", "joinBtn");
    ASSERT_EQ(room->sent.size(), 2U);
    for (const auto& message : room->sent) {
        EXPECT_EQ(message.type(), "inroundplay");
        EXPECT_THAT(message.values(), IsEmpty());
    }
    room->receive("inroundplay", 1, 1, 40.0);
    EXPECT_FALSE(shown("matchStarted"));
}

TEST_F(NoticesTest, WaitingMovesTheCountIntoTheToolBarUntilTheNextMatch)
{
    roundInfo(2);
    press("matchStarted", "waitBtn");
    EXPECT_FALSE(shown("matchStarted"));
    EXPECT_TRUE(barShown());
    EXPECT_THAT(match->calls, ElementsAre("resetScores"));

    // Once the player has chosen to wait, new counts go to the bar and do not bring the popup
    // back.
    roundInfo(1);
    EXPECT_FALSE(shown("matchStarted"));
    EXPECT_EQ(barText(), "1 DRAWING");

    room->receive("waiting", 10.0);
    EXPECT_FALSE(barShown());
}

TEST_F(NoticesTest, NobodyGuessedShowsOnlyAfterAScorelessMatch)
{
    win({0, 5, 0});
    // One player with points is enough to hold the notice back.
    EXPECT_FALSE(shown("noGuess"));
    win({0, 0, 0});
    // Sent while the notice is already up: neither a second clip nor a second sound may follow.
    win({});
    EXPECT_EQ(countShown("noGuess"), 1);
    EXPECT_THAT(played(), ElementsAre("word_not_guessed"));
    room->receive("reset", 2, 1);
    EXPECT_FALSE(shown("noGuess"));
}

TEST_F(NoticesTest, TimesUpStaysForTheServersSecondsOfFrameTime)
{
    room->receive("timeOver", "apple", 3.0);
    EXPECT_EQ(text("timeOver", "unguessedWord_label"), "The word was apple");
    EXPECT_THAT(played(), ElementsAre("word_not_guessed"));
    // 2 seconds have passed when the second message comes. It changes neither the word nor the
    // end: the notice still stands at 2.9 seconds and is gone at 3.1.
    frames(20, 100);
    room->receive("timeOver", "pear", 9.0);
    EXPECT_EQ(text("timeOver", "unguessedWord_label"), "The word was apple");
    frames(9, 100);
    EXPECT_TRUE(shown("timeOver"));
    frames(2, 100);
    EXPECT_FALSE(shown("timeOver"));
}

TEST_F(NoticesTest, LeavingTheMatchLeavesNoNoticeClockOrFrameCallback)
{
    // These messages leave a timed notice, a turn clock, a late join, the waiting panel and a
    // next-match clock behind, so the loop below has something of each kind to clean up.
    room->receive("timeOver", "apple", 3.0);
    room->receive("turn", 1, 15.0, "", 0, "", 0);
    roundInfo(2);
    room->receive("noPlayers", 1.0);
    room->receive("waiting", 10.0);
    for (auto* controller : controllers())
        controller->destroy();
    // Clears what the popup manager itself still holds, before the stage is searched for
    // leftovers.
    popups->removeAllPopups();

    for (const auto* symbol : {"timeOver", "drawNext", "matchStarted", "waitingPanel", "NewMatchStart"})
        EXPECT_FALSE(shown(symbol)) << symbol;
    EXPECT_FALSE(startingGame->isCounting());
    EXPECT_FALSE(waitingGame->isCounting());
    // Starts the same controller again after destroy(), which must leave it fit for a new match.
    timesUp->initialize(room, asset);
    room->receive("timeOver", "pear", 1.0);
    // 12 frames of 100 ms make 1.2 seconds, past the second asked for. The 3 seconds of the first
    // message must not count any more.
    frames(12, 100);
    EXPECT_FALSE(shown("timeOver")) << "one frame callback, not two";
}

} // namespace
} // namespace game
