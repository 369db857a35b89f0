/*
 * Checks the round's clock: how it shows and counts time, when it sounds its alarm, and when it
 * offers the drawer more time for gold. Messages from the room create, set and remove the clock,
 * and pass or frames run it down. Bought seconds arrive at the end of an animation that steps with
 * frames, so tests can separate it from the countdown by using frames of zero length. The offer
 * depends on the local player's role, which must not survive the end of a match.
 */
#include "game/gameplay/timer/TimerController.h"
#include "game/gameplay/timer/TimerView.h"
#include "game/match/MatchFixture.h"
#include "runtime/display/Clip.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using vantorix::MessageValues;

struct TimerTest : testing::MatchFixture {
    // Null when there is no clock, as after a guesser's turn message. The helpers below it use the
    // pointer unchecked.
    TimerView* clock() { return manager->timerController()->clock().get(); }
    std::string shown() { return clock()->label()->text(); }
    bool addTimeOffered() { return clock()->addTimeButton()->visible() && clock()->addTimeButton()->enabled(); }
    /// A frame of the given seconds.
    void pass(double seconds) { frame(static_cast<runtime::Milliseconds>(seconds * 1000)); }
};

TEST_F(TimerTest, TheClockShowsWholeSecondsRoundedUpAndStopsAtZero)
{
    enter(2, {{1, "Bea"}, {2, "Ann"}});
    for (const auto& [seconds, expected] :
         std::vector<std::pair<double, std::string>>{{12.4, "13"}, {0.2, "1"}, {0, "0"}}) {
        room->receive("setClockTime", seconds);
        EXPECT_EQ(shown(), expected) << seconds;
    }
    frame();
    EXPECT_FALSE(clock()->counting());
    // One second leaves 0.5, which rounds up to 1. The next would lead below zero, so the clock
    // stops at 0.
    room->receive("setClockTime", 1.5);
    pass(1);
    EXPECT_EQ(shown(), "1");
    pass(1);
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(clock()->counting());
}

TEST_F(TimerTest, TheDrawerBuysTimeOnceAndTheServersAnswerAddsIt)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    draw();
    EXPECT_FALSE(clock()->soundAlarm()) << "a clock made at draw keeps its alarm off";
    start(25.3);
    // A frame of zero length refreshes the clock without using up any of the 25.3 seconds.
    pass(0);
    ASSERT_TRUE(addTimeOffered());
    EXPECT_EQ(clock()->addTimeButton()->text(), "25");
    clickOn(*clock()->addTimeButton());
    EXPECT_THAT(sentOf("addTime"), ElementsAre(MessageValues{}));
    EXPECT_FALSE(clock()->addTimeButton()->enabled());

    // The last value is the new gold total, which replaces the top bar's figure and is not
    // subtracted from it.
    room->receive("addTime", 25, 10, 480);
    EXPECT_EQ(lobby.topBarGold, 480);
    // 30 frames of zero length finish the animation while the countdown stands still, so the sum
    // is exact: 26 + 10 = 36.
    frames(30, 0);
    EXPECT_EQ(shown(), "36") << "26 from the label, and ten seconds more";

    room->receive("noMoney", std::string("addTime"));
    EXPECT_TRUE(addTimeOffered()) << "any noMoney gives the button back";
    room->receive("guessed", 2, 20, 20, 10, 60, 40, std::string("u2"));
    EXPECT_FALSE(clock()->addTimeButton()->visible());
    EXPECT_EQ(shown(), "40");
}

TEST_F(TimerTest, AnotherDesignKeepsTheTimeTheAlarmAndTheDrawersOffer)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    // No clock exists yet, so there is nothing to restyle and the id stays 0.
    manager->timerController()->setClockId(2);
    EXPECT_EQ(manager->timerController()->clockId(), 0) << "without a clock the id is not kept";
    turn(2);
    start(40);
    manager->timerController()->setClockId(3);
    EXPECT_EQ(dynamic_cast<runtime::Clip&>(*clock()->display()).symbol(), "clock3");
    EXPECT_EQ(shown(), "40");
    EXPECT_TRUE(clock()->soundAlarm());
    EXPECT_FALSE(clock()->addTimeButton()->visible()) << "a guesser is offered no time";

    draw();
    start(30);
    clickOn(*clock()->addTimeButton());
    room->receive("addTime", 30, 10, 400);
    // The new design must take over the purchase as well as the time, or changing the clock would
    // offer the button a second time.
    manager->timerController()->setClockId(1);
    EXPECT_FALSE(clock()->addTimeButton()->visible()) << "time was bought once already";
}

TEST_F(TimerTest, AClockThatRanOutDuringTheAnimationCountsAgainAfterIt)
{
    enter(1, {{1, "Bea"}, {2, "Ann"}});
    draw();
    start(0.1);
    clickOn(*clock()->addTimeButton());
    room->receive("addTime", 0, 10, 400);
    // Five frames of 33 ms make 165 ms, more than the 100 ms of the round, so the clock stops
    // while the animation is still running.
    frames(5);
    ASSERT_FALSE(clock()->counting()) << "out of time before the seconds arrive";
    // With the five before, this makes the 30 frames in which the bought seconds land. They must
    // set a stopped clock going again, not just change its number.
    frames(25);
    ASSERT_TRUE(clock()->counting());
    const double before = clock()->time();
    frames(3);
    EXPECT_LT(clock()->time(), before);
}

TEST_F(TimerTest, AGuessersRoundClockSoundsTheAlarmAndTheRoleEndsWithTheMatch)
{
    enter(2, {{1, "Bea"}, {2, "Ann"}});
    turn(1);
    // A guesser has no clock while the drawer chooses a word; it appears with start and goes with
    // the next turn.
    EXPECT_EQ(clock(), nullptr);
    start(60);
    EXPECT_TRUE(clock()->soundAlarm());
    EXPECT_FALSE(clock()->addTimeButton()->visible());
    room->receive("turn", 1, 15.0, std::string(), 0, std::string("u"), 0);
    EXPECT_EQ(clock(), nullptr);

    // Makes the local player the drawer just before leaving. The next match is joined as a
    // guesser, so a role left over would let the addTime below set the gold to 999 and noMoney
    // bring back the button.
    draw();
    manager->exitGame();
    room = std::make_shared<support::LoopbackRoom>();
    manager->init(room, asset);
    enter(2, {{1, "Bea"}, {2, "Ann"}});
    room->receive("inroundplay", 1, 1, 30.0);
    room->receive("addTime", 30, 10, 999);
    room->receive("noMoney");
    EXPECT_NE(lobby.topBarGold, 999) << "a guesser's top bar takes no drawer's gold";
    EXPECT_FALSE(clock()->addTimeButton()->visible());
}

} // namespace
} // namespace game
