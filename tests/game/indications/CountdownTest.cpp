/*
 * Sends room messages to the controllers for the next match, the next drawer and warnings, then
 * reads the popups and clocks they leave behind. The three share one room, one match and one popup
 * manager, so a message meant for one controller can close or replace another's popup. Time moves
 * when a test advances the scheduler by whole seconds, so no test waits in real time.
 */
#include "game/gameplay/indications/startinggame/StartingGameAfterSkipView.h"
#include "game/gameplay/indications/startinggame/StartingGameController.h"
#include "game/gameplay/indications/waiting/WaitingGameController.h"
#include "game/gameplay/indications/warning/WarningController.h"
#include "game/indications/IndicationsFixture.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UIMovie.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using ::testing::ElementsAre;

struct CountdownTest : testing::IndicationsFixture {
    CountdownTest()
    {
        waitingGame->setDelegate(match.get());
        startingGame->setDelegate(match.get());
        warning->setDelegate(match.get());
        waitingGame->initialize(room);
        startingGame->initialize(room, asset);
        warning->initialize(room, asset);
        // Counts the clock's ticks, so that tests can tell a running clock from one whose popup is
        // merely hidden.
        startingGame->addListener(StartingGameController::CLOCK_TICK, match.get(), [this] { ++ticks; });
    }
    ~CountdownTest() override
    {
        // The list type is spelled out because the three pointers have different types, from which
        // a plain braced list could not deduce one.
        for (RoomBaseController* controller :
             std::initializer_list<RoomBaseController*>{waitingGame.get(), startingGame.get(), warning.get()})
            controller->destroy();
    }

    // With lastToDraw left at 0 the turn names nobody as having refused.
    void turn(int drawer, double seconds, int lastToDraw = 0)
    {
        room->receive("turn", drawer, seconds, "", lastToDraw, "", 0);
    }
    void waiting(double seconds) { room->receive("waiting", seconds); }
    static void wait(int seconds) { runtime::Scheduler::instance().advance(seconds * runtime::Milliseconds{1000}); }
    // Counts over the whole test, so a later expectation includes the sounds of earlier turns.
    int reveals() const { return static_cast<int>(std::ranges::count(played(), "powerup_reveal")); }
    // Slot names have two digits: 3 becomes users.slot03 and 10 becomes users.slot10.
    bool slotShown(int slot) const { return part("NewMatchStart", fmt::format("users.slot{:02}", slot))->visible(); }

    std::shared_ptr<WaitingGameController> waitingGame = std::make_shared<WaitingGameController>();
    std::shared_ptr<StartingGameController> startingGame = std::make_shared<StartingGameController>();
    std::shared_ptr<WarningController> warning = std::make_shared<WarningController>();
    int ticks = 0;
};

TEST_F(CountdownTest, TheNextDrawerCountsDownToOneAndTicksTheMatchClock)
{
    // -1 stands for no countdown, both before the first turn and after a start.
    EXPECT_EQ(startingGame->time(), -1);
    // Fractions are cut off, not rounded: 3.7 shows as 3.
    turn(1, 3.7);
    EXPECT_EQ(text("drawNext", "drawNext_label"), "Anna is next to draw");
    EXPECT_EQ(text("drawNext", "notDraw_label"), "");
    EXPECT_EQ(text("drawNext", "startCounter_label"), "3");
    EXPECT_EQ(reveals(), 1);

    wait(1);
    EXPECT_EQ(text("drawNext", "startCounter_label"), "2");
    // Five seconds have now passed since the turn. The number stops at 1 instead of running to -2,
    // while the ticks reach 5.
    wait(4);
    EXPECT_EQ(text("drawNext", "startCounter_label"), "1");
    EXPECT_EQ(startingGame->time(), 1);
    EXPECT_EQ(ticks, 5) << "the clock goes on ticking at 1";

    room->receive("start", 80.0, 15.0);
    EXPECT_FALSE(shown("drawNext"));
    EXPECT_EQ(startingGame->time(), -1);
    wait(3);
    EXPECT_EQ(ticks, 5);
}

TEST_F(CountdownTest, ATurnThatFollowsATurnNamesWhoChoseNotToDraw)
{
    turn(1, 15);
    wait(4);
    // No start came between the two turns, so Anna, last to draw, is taken to have refused. The
    // clock begins again at 12 and does not go on from the 11 that were left.
    turn(2, 12, 1);
    EXPECT_EQ(countShown("drawNext"), 1);
    EXPECT_EQ(text("drawNext", "notDraw_label"), "Anna chose not to draw!");
    EXPECT_EQ(text("drawNext", "drawNext_label"), "Bob is next to draw");
    EXPECT_EQ(text("drawNext", "startCounter_label"), "12");
    EXPECT_EQ(reveals(), 2);
    turn(3, 10, 2);
    EXPECT_EQ(text("drawNext", "notDraw_label"), "Bob chose not to draw!");
    EXPECT_EQ(reveals(), 2) << "the form after a refusal is reused without a sound";
}

TEST_F(CountdownTest, ANextDrawerWithoutAPictureShowsTheSymbolsOwnNotTheOneBefore)
{
    const auto widget =
        services->ui->factory()->create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, asset.get(), "drawNext");
    StartingGameAfterSkipView view;
    view.initialize(std::shared_ptr<vantorix::UIContainer>(widget));
    // The form's own holder, as the view found it.
    const auto holder = widget->child<vantorix::UIImageHolder>("imageHolder");
    // Has to be read before the copy below replaces it.
    const auto placeholder = holder->bitmapData();
    const auto earlier = std::make_shared<runtime::Surface>(8, 8, 0xFFFF0000);
    holder->copyBitmapData(earlier);
    view.setPictureUrl("");
    // These compare pointers, so the holder must show the very surface it began with, not one with
    // equal pixels.
    EXPECT_NE(holder->bitmapData(), earlier);
    EXPECT_EQ(holder->bitmapData(), placeholder);
    view.destroy();
}

TEST_F(CountdownTest, AResetHoldsTheRefusalAndASkipPrimesIt)
{
    room->receive("start", 80.0, 15.0);
    // A start normally ends the wait for a drawer. The skip that follows it makes the next turn
    // name the refusal again.
    room->receive("skip", 2);
    room->receive("reset", 2, 0);
    turn(3, 9.7, 2);
    EXPECT_EQ(text("drawNext", "notDraw_label"), "Bob chose not to draw!");
    EXPECT_EQ(text("drawNext", "startCounter_label"), "9");

    // This reset arrives while a drawer is announced: the form stays open with its 9, and the
    // clock stops.
    room->receive("reset", 2, 0);
    wait(3);
    EXPECT_EQ(text("drawNext", "startCounter_label"), "9") << "held, its clock stopped";
    EXPECT_EQ(startingGame->time(), 9);
    EXPECT_FALSE(startingGame->isCounting());
    // The next turn replaces the held form and sets the clock going again.
    turn(1, 5, 3);
    EXPECT_EQ(text("drawNext", "drawNext_label"), "Anna is next to draw");
    EXPECT_TRUE(startingGame->isCounting());
}

TEST_F(CountdownTest, AWarningTakesTheNextDrawersPlaceForGood)
{
    turn(1, 15);
    // The warning closes the announcement, and dismissing the warning does not bring it back. The
    // clock behind it is untouched: 15 less two seconds leaves 13.
    room->receive("warn", 2, 1, "u2");
    EXPECT_FALSE(shown("drawNext"));
    EXPECT_EQ(text("warningReceived", "userName_label"), "Bob");

    press("warningReceived", "continueBtn", false);
    EXPECT_FALSE(shown("warningReceived"));
    EXPECT_FALSE(shown("drawNext"));
    wait(2);
    EXPECT_EQ(startingGame->time(), 13) << "its clock goes on";
    EXPECT_EQ(ticks, 2);
}

TEST_F(CountdownTest, ARemovalOfAReplacedPopupLeavesTheNewOneInItsPlace)
{
    turn(1, 15);
    room->receive("warn", 2, 1, "u2");
    // The start makes the starting game controller drop a popup that the warning has already
    // replaced. That late removal must not take the warning down with it.
    room->receive("start", 80.0, 15.0);
    EXPECT_TRUE(popups->isModalPopupRaised());

    // A second warning replaces the first instead of stacking on it.
    room->receive("warn", 3, 1, "u3");
    EXPECT_EQ(countShown("warningReceived"), 1);
    EXPECT_EQ(text("warningReceived", "userName_label"), "Cleo");
}

TEST_F(CountdownTest, TheNextMatchCountsDownWithTheWalletAndTheRoom)
{
    match->gold = 60000;
    match->tickets = 18;
    // The id is the size before the insertion plus one, so Anna, Bob and Cleo get 1, 2 and 3.
    for (const auto* name : {"Anna", "Bob", "Cleo"})
        match->players.push_back(std::make_shared<Player>(static_cast<int>(match->players.size()) + 1, name, ""));
    EXPECT_EQ(waitingGame->time(), -1);
    waiting(12.9);
    EXPECT_EQ(text("NewMatchStart", "timer"), "12 seconds");
    // Amounts in the wallet are grouped by thousands.
    EXPECT_EQ(text("NewMatchStart", "gold.addgoldLabel"), "60,000");
    EXPECT_EQ(text("NewMatchStart", "tickets.addticketsLabel"), "18");
    EXPECT_EQ(text("NewMatchStart", "users.slot02.nameLabel"), "Bob");
    std::vector<bool> slots;
    for (int slot = 1; slot <= 10; ++slot)
        slots.push_back(slotShown(slot));
    EXPECT_EQ(slots, (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));

    wait(1);
    EXPECT_EQ(text("NewMatchStart", "timer"), "11 seconds");
    // 30 seconds are far more than the 11 left, yet the timer rests at 1 and goes on counting
    // until a turn arrives.
    wait(30);
    EXPECT_EQ(text("NewMatchStart", "timer"), "1 seconds");
    EXPECT_TRUE(waitingGame->isCounting());

    turn(1, 15);
    EXPECT_FALSE(shown("NewMatchStart"));
    EXPECT_EQ(waitingGame->time(), -1);
    EXPECT_FALSE(waitingGame->isCounting());
}

TEST_F(CountdownTest, ASecondWaitingStartsAFreshPopupWithTheCurrentWallet)
{
    match->gold = 999;
    waiting(20);
    match->gold = 5000;
    // A negative time is raised to 0. The gold was changed after the first popup opened, so
    // showing 5,000 proves that the wallet was read anew.
    waiting(-4);
    EXPECT_EQ(countShown("NewMatchStart"), 1);
    EXPECT_EQ(text("NewMatchStart", "gold.addgoldLabel"), "5,000");
    EXPECT_EQ(text("NewMatchStart", "timer"), "0 seconds");
    EXPECT_EQ(waitingGame->time(), 0);
}

TEST_F(CountdownTest, MoreThanTenOtherPlayersFillTheTenSlots)
{
    // Players 0 to 11 are two more than the slots hold. The tenth slot gets player 9, and the last
    // two find no place.
    for (int player = 0; player < 12; ++player)
        match->players.push_back(std::make_shared<Player>(player, "player " + std::to_string(player), ""));
    waiting(10);
    EXPECT_TRUE(slotShown(10));
    EXPECT_EQ(text("NewMatchStart", "users.slot10.nameLabel"), "player 9");
}

TEST_F(CountdownTest, TheNextMatchOffersGoldAndTickets)
{
    waiting(10);
    press("NewMatchStart", "gold.addgold_Btn");
    press("NewMatchStart", "tickets.addtickets_Btn");
    EXPECT_THAT(match->calls, ElementsAre("buyGold", "buyTickets"));
}

} // namespace
} // namespace game
