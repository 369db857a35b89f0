#include "game/menus/rewards/RewardFlight.h"
#include "game/lobby/LobbyScreen.h"
#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game::testing {
namespace {

struct Flight : LobbyScreen {
    Flight()
    {
        // The first frame only sets the clock of the frame loop.
        frame();
    }

    static bool onScreen(const vantorix::UIMovie& clip) { return clip.visible() && clip.content()->stage(); }
};

TEST_F(Flight, EachClipFollowsItsPathAndLandsOnTheStepThatReachesTheEnd)
{
    RewardFlight flight{0.04};
    flight.add("starAnim", 5, 11);
    flight.add("coinAnim", 5);
    flight.add("ticketAnim", 15);
    const auto clips = flight.clips();
    ASSERT_EQ(clips.size(), 3u);
    int landed = 0;
    flight.start({{{100, 400}, runtime::Point{100, 0}}, {{500, 400}, runtime::Point{300, 0}}, {{0, 0}, std::nullopt}},
                 [&] { ++landed; });
    EXPECT_TRUE(onScreen(*clips[0]));
    EXPECT_FALSE(onScreen(*clips[2])) << "a clip without an end stays hidden";
    EXPECT_DOUBLE_EQ(clips[0]->rotation(), 0) << "turned to its way, straight up";

    frame(12);
    EXPECT_TRUE(flight.flying());
    // Half way, up the line and by the swing's sine to the side; the frame follows the progress.
    const auto star = clips[0]->position();
    EXPECT_NEAR(star.y, 400 - 400 * 0.48, 1e-6);
    EXPECT_NEAR(star.x, 100 + 400 * std::sin(0.48 * 2 * std::numbers::pi) / 5, 1e-6);
    EXPECT_EQ(clips[1]->currentFrame(), static_cast<int>((clips[1]->totalFrames() - 11) * 0.48 + 1));

    frame(12);
    EXPECT_EQ(landed, 0);
    frame();
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(flight.flying());
    EXPECT_EQ(clips[0]->position(), (runtime::Point{100, 0}));
    EXPECT_TRUE(onScreen(*clips[0])) << "the star plays its landing where it came down";
    EXPECT_EQ(clips[0]->currentFrame(), clips[0]->totalFrames() - 11);
    EXPECT_FALSE(onScreen(*clips[1])) << "the coin leaves as it lands";
    frame(40);
    EXPECT_EQ(landed, 1);

    // Stopped in flight, nothing lands and nothing stays.
    flight.start({{{100, 400}, runtime::Point{100, 0}}}, [&] { ++landed; });
    frame(3);
    flight.stop();
    frame(30);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(onScreen(*clips[0]));
}

TEST_F(Flight, AFlightStartedAsAnotherLandsFliesToo)
{
    RewardFlight daily{0.5};
    RewardFlight reward{0.5};
    daily.add("ticketAnim", 15);
    reward.add("coinAnim", 15);
    int landed = 0;
    // The second flight starts inside the frame loop's pass, from the first one's landing.
    daily.start({{{0, 400}, runtime::Point{0, 0}}}, [&] {
        reward.start({{{500, 400}, runtime::Point{300, 0}}}, [&] { ++landed; });
    });
    frame(2);
    ASSERT_TRUE(reward.flying());
    frame();
    EXPECT_NE(reward.clips()[0]->position(), (runtime::Point{500, 400})) << "it moves";
    frame(2);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(onScreen(*reward.clips()[0])) << "it does not stay where it started";
}

} // namespace
} // namespace game::testing
