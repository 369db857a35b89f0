/*
 * Checks what follows a "win" message: a notice that the match is over, then the score board, then
 * the local player's rewards in the lobby. The notice stands for 3000 ms before the board replaces
 * it, and the rewards are paid a little later or as soon as the board is closed. Tests send
 * results with win, step time across these points and compare the lobby's gold, tickets and
 * recorded calls. Rewards must be paid once per board, whichever way it ends.
 */
#include "game/gameplay/score/MatchOverView.h"
#include "game/gameplay/score/ScoreController.h"
#include "game/gameplay/score/ScoreUserSlot.h"
#include "game/gameplay/score/ScoreView.h"
#include "game/match/MatchFixture.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using vantorix::MessageValues;

// One player's line in the results. Tests that leave out the rewards rely on the defaults of 10
// xp, 20 gold and no tickets.
struct Result {
    int id;
    std::string name;
    int score;
    int xp = 10;
    int gold = 20;
    int tickets = 0;
};

struct ScoreTest : testing::MatchFixture {
    void win(const std::vector<Result>& results)
    {
        // Ten values go in for each player and three close the message, so two players make 23.
        // Gold is sent as a double although Result holds an int.
        MessageValues values;
        for (const auto& result : results)
            for (auto value :
                 MessageValues{result.id, result.score, result.xp, 0.5, 1, result.name, "u" + std::to_string(result.id),
                               static_cast<double>(result.gold), 3, result.tickets})
                values.push_back(std::move(value));
        for (auto value : MessageValues{8, std::string("cat"), 1})
            values.push_back(std::move(value));
        room->receive(support::ValuesMessage("win", std::move(values)));
    }
    // Null while no board is open. The helpers places and label use the pointer unchecked, so a
    // test must assert the board first.
    ScoreView* board() { return manager->scoreController()->board().get(); }
    std::vector<std::string> places()
    {
        std::vector<std::string> shown;
        for (const auto& slot : board()->slots())
            if (slot->visible())
                shown.push_back(slot->placeLabel()->text());
        return shown;
    }
    std::string label(const char* name) { return board()->uiContainer()->child<vantorix::UILabel>(name)->text(); }
};

TEST_F(ScoreTest, TheBoardFollowsTheMatchOverNoticeAndRanksTheOthers)
{
    // The winner's name is too long to be kept inside the string itself, so that a copy of a name already gone
    // shows.
    const std::string winner = "Maximilianaxbartholomewina";
    enter(2, {{1, winner}, {2, "Ann"}, {3, "Omar"}, {4, "Lin"}});
    win({{1, winner, 60, 60, 250, 2}, {2, "Ann", 40}, {3, "Omar", 40}, {4, "Lin", 20}});
    ASSERT_TRUE(manager->scoreController()->matchOver());
    EXPECT_EQ(board(), nullptr);
    // 2999 ms leave the notice up, and the next frame of 1 ms completes the 3000.
    frame(2999);
    EXPECT_EQ(board(), nullptr);
    frame(1);
    ASSERT_TRUE(board());
    EXPECT_FALSE(manager->scoreController()->matchOver());
    // The winner has a place apart and gets no row. Ann and Omar tie on 40 and share place 2, and
    // Lin with 20 comes next as 3, not 4, because a tie uses up one place.
    EXPECT_THAT(places(), ElementsAre("2", "2", "3"));
    EXPECT_EQ(label("playerWin_label"), winner);
    EXPECT_EQ(label("pointsCounter_label"), "60 points");
    EXPECT_EQ(label("coinsCounter_label"), "250");
    EXPECT_FALSE(board()->youWin());

    lobby.topBarGold = 100;
    // After 23 frames, 759 ms, nothing has been paid; the 24th, at 792 ms, brings Ann's 20 gold
    // and makes 120.
    frames(23);
    EXPECT_EQ(lobby.topBarGold, 100);
    frame();
    EXPECT_EQ(lobby.topBarGold, 120) << "the local player's own gold, not the winner's";
    // The winner's 2 tickets must not reach Ann, whose own result has none.
    EXPECT_EQ(lobby.topBarTickets, 0);
    EXPECT_THAT(lobby.calls, ::testing::Contains("updateXP 10"));

    clickOn(*board()->uiContainer()->child<vantorix::UIButton>("playAgainBtn"));
    EXPECT_EQ(board(), nullptr);
    EXPECT_THAT(sentOf("playAgain"), ElementsAre(MessageValues{}));
}

TEST_F(ScoreTest, TheFullBoardRestsBelowTheTopBarWithRowsOfTheDesignsHeight)
{
    std::vector<testing::Seat> seats;
    std::vector<Result> results;
    // Scores run from 99 down to 90, so player 1 wins and the other nine fill the rows.
    for (int id = 1; id <= 10; ++id) {
        seats.push_back({id, "P" + std::to_string(id)});
        results.push_back({id, "P" + std::to_string(id), 100 - id});
    }
    enter(1, seats);
    win(results);
    frame(3000);
    ASSERT_TRUE(board());
    frames(30);
    // A fresh copy of the top bar's clip supplies its lower edge, so the check follows the artwork
    // and not a fixed number.
    const auto topBar = asset->instantiateClip("topBar");
    const runtime::Rect rect = board()->uiContainer()->globalRectangle();
    EXPECT_GE(rect.y, topBar->bounds().bottom()) << "the title lies on the top bar";
    EXPECT_LE(rect.bottom(), 768);
    ASSERT_EQ(places().size(), 9u);
    for (const auto& slot : board()->slots()) {
        EXPECT_GE(slot->uiContainer()->globalRectangle().height, 50) << slot->placeLabel()->text();
        EXPECT_LE(slot->uiContainer()->globalRectangle().bottom(), rect.bottom());
    }
}

TEST_F(ScoreTest, NobodyScoredShowsNothing)
{
    enter(2, {{1, "Bea"}, {2, "Ann"}});
    // With every score at zero there is no winner, so neither the notice nor the board appears.
    win({{1, "Bea", 0}, {2, "Ann", 0}});
    frame(3000);
    EXPECT_EQ(manager->scoreController()->matchOver(), nullptr);
    EXPECT_EQ(board(), nullptr);
}

TEST_F(ScoreTest, AWinnerWhoClosesTheBoardEarlyIsCreditedOnceAndALevelUpIsNotCarriedOver)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}}, 0);
    room->receive("levelUp", 5, 10, 200, 0.1, 50, 2, 4);
    win({{1, "Bea", 60, 60, 250, 2}, {2, "Ann", 40}});
    frame(3000);
    ASSERT_TRUE(board());
    EXPECT_THAT(sentOf("getRewardID"), ElementsAre(MessageValues{}));
    // The reset closes the board before the timed payment is due, so closing it has to pay the 250
    // gold and 2 tickets at once.
    room->receive("reset", 2, 0);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(lobby.topBarGold, 250);
    EXPECT_EQ(lobby.topBarTickets, 2);
    EXPECT_THAT(lobby.calls, ::testing::Contains("updateLevel 5"));
    // 30 frames make 990 ms, past the moment of the timed payment, which must not add a second
    // 250.
    frames(30);
    EXPECT_EQ(lobby.topBarGold, 250) << "once";

    room->receive("levelUp", 6, 10, 200, 0.1, 50, 2, 4);
    manager->exitGame();
    // The helpers speak through this member, so it is replaced before init and enter; otherwise
    // their messages would go to the room of the match that ended.
    room = std::make_shared<support::LoopbackRoom>();
    manager->init(room, asset);
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    win({{1, "Bea", 60}, {2, "Ann", 40}});
    frame(3000);
    frames(25);
    // Level 6 was announced before the exit and belongs to that match. The new board reports plain
    // xp instead.
    EXPECT_THAT(lobby.calls, ::testing::Not(::testing::Contains("updateLevel 6")));
    EXPECT_THAT(lobby.calls, ::testing::Contains("updateXP 10"));
}

TEST_F(ScoreTest, ABoardLeftOpenUntilTheNextBoardIsCreditedWithItsOwnAmounts)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}}, 0);
    win({{1, "Bea", 60, 60, 250, 2}, {2, "Ann", 40}});
    frame(3000);
    // The first board has just opened and is still unpaid when these results arrive. Bea must get
    // 250 from the first and 40 from the second, 290 in all, and not the second amount twice.
    win({{2, "Ann", 50, 30, 100}, {1, "Bea", 20, 10, 40}});
    frame(3000);
    frames(25);
    EXPECT_EQ(lobby.topBarGold, 250 + 40);
    EXPECT_EQ(lobby.topBarTickets, 2);
}

} // namespace
} // namespace game
