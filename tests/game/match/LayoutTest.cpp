/*
 * Switches a running match between normal and full screen and compares positions and heights
 * before and after. Each test enters a match on the mobile or the other path, sends the layout
 * manager's events by hand and reads the views; on the mobile path the switch must leave them
 * alone.
 */
#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/LeftView.h"
#include "game/gameplay/RightView.h"
#include "game/gameplay/chat/ChatView.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/layout/LayoutManager.h"
#include "game/match/MatchFixture.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game {
namespace {

/// A wide screen, four to three being the design's shape.
constexpr int SCREEN_WIDTH = 1600;
constexpr int SCREEN_HEIGHT = 900;

struct LayoutTest : testing::MatchFixture {
    LayoutTest()
    {
        stage->setScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        layout = std::make_unique<LayoutManager>();
    }
    /// The match again, on the path that the lobby says.
    void enterMatch(bool mobile)
    {
        // The running match is left first and the flag is set before init(), so that the new match
        // is laid out for the chosen path.
        manager->exitGame();
        lobby.mobile = mobile;
        room = std::make_shared<support::LoopbackRoom>();
        manager->init(room, asset);
    }
    void toFullScreen()
    {
        // The stage is resized first so that the event's listeners find the new size.
        stage->resize(SCREEN_WIDTH, SCREEN_HEIGHT);
        layout->dispatch(runtime::Event(LayoutManager::TO_FULL_SCREEN));
    }
    runtime::Point screen() { return manager->display()->position(); }
    double canvasHeight() { return manager->canvasView()->height(); }
    double inputY() { return manager->chatView()->input()->y(); }

    std::unique_ptr<LayoutManager> layout;
};

TEST_F(LayoutTest, OnTheMobilePathTheFullScreenMovesNothing)
{
    enterMatch(true);
    const double drawn = canvasHeight();
    toFullScreen();
    EXPECT_EQ(screen(), (runtime::Point{0, 0}));
    EXPECT_EQ(canvasHeight(), drawn);
}

TEST_F(LayoutTest, TheBrowsersFullScreenKeepsTheDesignsShapeAndTheNormalScreenPutsItBack)
{
    enterMatch(false);
    const double drawnCanvas = canvasHeight();
    const double drawnInput = inputY();
    const auto drawnTools = manager->toolsView()->position();

    toFullScreen();
    // 900 high makes 1200 wide in the design's shape, in the middle of the 1600.
    EXPECT_EQ(screen(), (runtime::Point{200, 0}));
    // The canvas gets what the tools and two margins leave: tools 100 high with a margin of 10
    // would give 900 - 120 = 780.
    const double tools = manager->toolsView()->height();
    EXPECT_NEAR(canvasHeight(), SCREEN_HEIGHT - (tools + 2 * RightView::MARGIN), 1);
    EXPECT_NEAR(manager->toolsView()->position().y, SCREEN_HEIGHT - tools, 1) << "the tools stay at the bottom";
    EXPECT_GT(inputY(), drawnInput) << "the chat's field keeps to the bottom of the taller panel";

    // The stage stays at 1600 by 900 here, so the event alone has to bring back the drawn layout.
    layout->dispatch(runtime::Event(LayoutManager::TO_NORMAL_SCREEN));
    EXPECT_EQ(screen(), (runtime::Point{0, 0}));
    EXPECT_NEAR(canvasHeight(), drawnCanvas, 1);
    EXPECT_EQ(inputY(), drawnInput);
    EXPECT_EQ(manager->toolsView()->position(), drawnTools);
}

} // namespace
} // namespace game
