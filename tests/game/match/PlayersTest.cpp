/*
 * Checks the list of players beside the match: the order of its rows, their points and marks, the
 * invite slot, and when scores go back to zero. Tests seat players with enter, feed room messages,
 * let frames pass and then read the cells of the view. Since rows move by animation, a test has to
 * let time pass before it expects a new order. The last test uses the same messages to check what
 * is reported to analytics.
 */
#include "game/gameplay/players/PlayerCellView.h"
#include "game/gameplay/players/PlayersController.h"
#include "game/gameplay/players/PlayersView.h"
#include "game/match/MatchFixture.h"
#include "runtime/display/Container.h"
#include "runtime/paint/Renderer.h"
#include "runtime/paint/Surface.h"
#include "vantorix/analytics/AnalyticManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {
namespace {

using ::testing::ElementsAre;

struct PlayersTest : testing::MatchFixture {
    PlayersView& list() { return *manager->playersView(); }
    /// The names in the rows from the top, by where they stand now.
    std::vector<std::string> rows()
    {
        std::vector<std::pair<double, std::string>> shown;
        // A slot's index need not match where its row stands, so visible cells are collected with
        // their y and sorted by it. Two rows at the same y would fall back to the order of their
        // names.
        for (int slot = 0; slot < PlayersView::SLOTS; ++slot)
            if (const auto& cell = list().cellAt(slot); cell->visible())
                shown.emplace_back(cell->display()->y(), cell->nameLabel()->text());
        std::ranges::sort(shown);
        std::vector<std::string> names;
        names.reserve(shown.size());
        for (auto& [y, name] : shown)
            names.push_back(std::move(name));
        return names;
    }
    std::string leader() { return list().firstCell()->nameLabel()->text(); }
    std::string points(int slot) { return list().cellAt(slot)->pointsLabel()->text(); }
    /// Lets a tween's worth of time pass.
    void slide() { frames(16, 33); }
};

TEST_F(PlayersTest, AfterARoundTheRowsSlideIntoPlaceOneSlotAtATime)
{
    enter(4, {{4, "A", 30}, {7, "B", 50}, {2, "C", 30}, {1, "D", 0, true}});
    EXPECT_THAT(rows(), ElementsAre("A", "B", "C", "D"));
    EXPECT_EQ(leader(), "A");

    // A last value of 0 keeps the scores, as the 30 points below show; sending 1 zeroes them. B
    // with 50 passes A in the first step. C then passes A, though both have 30, so A moves down
    // one slot in each step.
    room->receive("reset", 3, 0);
    EXPECT_TRUE(list().animating());
    // One slide is 16 frames of 33 ms, 528 ms in all, which is long enough for one step but leaves
    // the second still to come.
    slide();
    EXPECT_EQ(leader(), "B") << "after the first step";
    EXPECT_THAT(rows(), ElementsAre("B", "A", "C", "D"));
    slide();
    EXPECT_FALSE(list().animating());
    EXPECT_THAT(rows(), ElementsAre("B", "C", "A", "D"));
    EXPECT_EQ(points(1), "30 pts");
    EXPECT_EQ(points(3), "") << "a waiting player shows no points";
}

TEST_F(PlayersTest, ARowThatLosesTheLeadStaysInSight)
{
    enter(4, {{4, "Annabel", 0}, {7, "Bruno", 50}});
    room->receive("reset", 2, 0);
    slide();
    ASSERT_EQ(leader(), "Bruno");
    // The row that stood under the leader's cell now stands at the second slot, in front of the band drawn there.
    runtime::Renderer renderer;
    renderer.resize(1024, 768);
    renderer.render(*stage);
    const auto shot = renderer.snapshot();
    const auto& label = *list().cellAt(1)->nameLabel();
    ASSERT_EQ(label.text(), "Annabel");
    const runtime::Rect rect = label.globalRectangle();
    // Counts the pixels in the label's rectangle whose lowest byte is below 0x60, which stands for
    // dark text. The view's own state could look right while another row covers the name, so the
    // drawn picture is examined.
    int ink = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.bottom()); ++y)
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.right()); ++x)
            ink += (shot->pixel(x, y) & 0xFF) < 0x60 ? 1 : 0;
    EXPECT_GT(ink, 20) << "the name of the row that lost the lead is hidden";
}

TEST_F(PlayersTest, TheDrawersMarkAndANewMatchsZeroesShowAtOnce)
{
    enter(4, {{4, "A", 30}, {7, "B", 50}});
    room->receive("reset", 2, 1);
    EXPECT_EQ(points(0), "0 pts");
    turn(7);
    // Frame 2 of the state icon marks the drawer, and frame 1, checked further down, a player who
    // has guessed.
    EXPECT_EQ(list().cellAt(1)->stateIcon()->currentFrame(), 2);
    EXPECT_EQ(list().cellAt(1)->background()->currentFrame(), 2);
    EXPECT_EQ(points(1), "0 pts");

    // Player 4 earns 20 points and the drawer, player 7, earns 10. Both rows change after the
    // animation, for which 40 frames give 1320 ms.
    room->receive("guessed", 4, 20, 20, 10, 60, 40, std::string("u4"));
    EXPECT_EQ(points(0), "0 pts") << "the list waits for the check mark to land";
    frames(40);
    EXPECT_EQ(points(0), "20 pts");
    EXPECT_EQ(points(1), "10 pts") << "the drawer's award";
    EXPECT_EQ(list().cellAt(0)->stateIcon()->currentFrame(), 1);
}

TEST_F(PlayersTest, TheInviteSlotShowsWhileThereIsRoomAndCallsTheLobby)
{
    std::vector<testing::Seat> full;
    // Ten players fill the room and hide the invite slot; one leaving makes nine and brings it
    // back.
    for (int id = 1; id <= 10; ++id)
        full.push_back({id, "P" + std::to_string(id)});
    enter(1, full);
    EXPECT_FALSE(list().inviteShown());
    room->receive("left", 10, std::string("P10"), std::string("u10"));
    EXPECT_TRUE(list().inviteShown());
    // Id 3 is already seated, so the count stays at nine where a new player would make ten.
    room->receive("join", 3, std::string("Again"), 0, 1, 3, 0, std::string("u3"), 2.0, false);
    EXPECT_EQ(rows().size(), 9u) << "a known id changes nothing";

    clickOn(*list().inviteButton());
    // The 3 is the gameRoomId that the fixture's constructor puts into the room's data.
    EXPECT_THAT(lobby.calls, ::testing::Contains("invite loopback 3"));
}

TEST_F(PlayersTest, ScoresAreZeroedOnceWhenTheWaitingLocalPlayerIsLetIn)
{
    enter(4, {{4, "me", 0, true}, {7, "B", 50}});
    EXPECT_EQ(points(1), "") << "while the local player waits, no row shows points";
    // The local player is still waiting, so this request is held back. Player 7 being let in does
    // not release it; player 4, the local one, does, and B's 50 points turn to 0.
    manager->resetScores(*manager->playersController());
    room->receive("waitingPlayersJoined", 7);
    EXPECT_EQ(points(1), "");
    room->receive("waitingPlayersJoined", 4);
    EXPECT_EQ(points(1), "0 pts");
    EXPECT_THAT(manager->getPlayers().size(), 1u);
    EXPECT_EQ(manager->getPlayerNameById(*manager->playersController(), 7), "B");
    // An unknown id gives an empty name and no error.
    EXPECT_EQ(manager->getPlayerNameById(*manager->playersController(), 99), "");
}

TEST_F(PlayersTest, ALocalPlayerWhoWaitedAndThenJoinsTheRunningRoundKeepsThePoints)
{
    enter(4, {{4, "me", 0, true}, {7, "B", 50}});
    manager->resetScores(*manager->playersController());
    // Joining a round in progress drops the zeroing that was held back. Being let in afterwards
    // therefore leaves B at 50, where the test before this one ends at 0.
    room->receive("inroundplay", 7, 1, 40.0);
    room->receive("waitingPlayersJoined", 4);
    EXPECT_EQ(points(1), "50 pts");
}

TEST_F(PlayersTest, TheStartOfEachMatchIsReportedOnceToAnAnalyticsService)
{
    struct Events : vantorix::AnalyticManager {
        void initialize(const runtime::Record&) override {}
        void handleLevelEvent(const std::string& name, const runtime::Value& data, bool) override
        {
            // Level events are kept as name, space and data, custom events as the bare name.
            // "ReachLevel5" has no space, which shows that it came in as a custom event.
            seen.push_back(name + " " + data.toText());
        }
        void handleLevelAverageMetric(const std::string&, const runtime::Value&, int, bool) override {}
        void handleCustomEvent(const std::string& name, const runtime::Value&, bool) override { seen.push_back(name); }
        std::vector<std::string> seen;
    };
    const auto events = std::make_shared<Events>();
    // The fixture has already registered this services object, whose getter returns the member as
    // it is now. Setting it before enter is early enough for the first report.
    services->analytics = events;
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    draw();
    start();
    turn(2);
    start();
    room->receive("levelUp", 5, 10, 200, 0.1, 50, 2, 4);
    // The last value of 1 begins a new match. The two rounds before it gave one PlayerStartedMatch
    // between them, and the round after it gives the second, while ServerStartedMatch is not
    // repeated.
    room->receive("reset", 2, 1);
    turn(2);
    start();
    EXPECT_THAT(events->seen, ElementsAre("ServerStartedMatch Room3", "PlayerStartedMatch Room3", "ReachLevel5",
                                          "PlayerStartedMatch Room3"));
}

} // namespace
} // namespace game
