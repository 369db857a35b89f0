/*
 * Tests how a controller turns room messages into a picture, and how brushes, backgrounds and
 * stencils behave across turns, resets and matches. In the fixture a guesser receives "lineDraw"
 * messages that wait in a queue; each call of frames() advances the global clock and lets the
 * controller draw what has fallen due. Late-join records bypass that queue and are drawn on
 * arrival, which makes a fresh joiner the reference picture for the redraw tests. The plain tests
 * at the end build their own device, so they reset the clock themselves.
 */
#include "DrawingRig.h"

#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "game/layout/LayoutManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "runtime/core/Errors.h"
#include "runtime/paint/Surface.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ui/components/UIShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game::testing {
namespace {

using support::ValuesMessage;
using vantorix::toMessageValue;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The drawer's drawing area is as wide as every other.
constexpr double DRAWER_WIDTH = 729;

/// A "lineDraw" as the drawer sends it.
ValuesMessage lineDraw(double ms, double x1, double y1, double x2, double y2, double size = 8, int brush = 0,
                       std::uint32_t color = 0x2B2350)
{
    // The order is time, two points, colour, size as a share of the drawer's width, brush, and
    // size in the drawer's units. A size of 8 travels as 8 / 729, about 0.011, next to the plain
    // 8.
    return ValuesMessage("lineDraw", {toMessageValue(ms), toMessageValue(x1), toMessageValue(y1), toMessageValue(x2),
                                      toMessageValue(y2), toMessageValue(color), toMessageValue(size / DRAWER_WIDTH),
                                      toMessageValue(brush), toMessageValue(size)});
}

/// The screen's layout manager, whose switches between normal and full screen a controller follows once its match
/// has started.
struct ScreenModes {
    ScreenModes()
    {
        // The configuration is set up before the layout manager and reset after it is gone.
        vantorix::DisplayConfig::init(1024, 768, *stage);
        layout = std::make_unique<LayoutManager>();
    }
    ~ScreenModes()
    {
        layout.reset();
        vantorix::DisplayConfig::reset();
    }
    void dispatch(std::string_view type) const { layout->dispatch(runtime::Event(type)); }

    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    std::unique_ptr<LayoutManager> layout;
};

class Replay : public ::testing::Test {
protected:
    Replay()
    {
        // At the drawer's own width a size share turns back into the drawer's size, which the
        // expected pixels rely on.
        EXPECT_EQ(guesser->view->width(), DRAWER_WIDTH);
        // Puts this player in the watching role for a started match; "draw" in place of "turn"
        // would make them the drawer.
        guesser->room->receive("turn");
        guesser->room->receive("start");
    }

    void frames(int count, int ms = DrawingRig::FRAME_MS)
    {
        for (int frame = 0; frame < count; ++frame) {
            // Time moves first, so lines falling due within this frame are drawn by it.
            runtime::Scheduler::instance().advance(ms);
            guesser->controller->onFrame(ms / 1000.0);
        }
    }

    /// A stroke start drawn at once, then a stall of 300 ms before `count` segments 16 ms apart arrive together.
    void stallThenReceive(int count, int firstMs = DrawingRig::FRAME_MS)
    {
        // Both ends are the same point, so this is the dot that opens a stroke. Drawing it starts
        // the schedule against which later times are measured.
        guesser->room->receive(lineDraw(0, 0.1, 0.5, 0.1, 0.5));
        frames(1);
        runtime::Scheduler::instance().advance(300);
        for (int segment = 0; segment < count; ++segment)
            guesser->room->receive(lineDraw(firstMs + DrawingRig::FRAME_MS * segment, 0, 0, 0.1 + 0.01 * segment, 0.5));
    }

    std::size_t queued() const { return guesser->controller->queuedLines(); }
    const runtime::Surface& picture() const { return *guesser->view->canvas()->bitmapData(); }

    // Being the first member, it resets the clock before the members below are built.
    struct ClockReset {
        ClockReset() { runtime::Scheduler::instance().reset(); }
    } m_clockReset;
    // Declared ahead of the guesser, so the layout manager outlives the controller that follows
    // it.
    ScreenModes screenModes;
    std::unique_ptr<Device> guesser = std::make_unique<Device>();
};

TEST_F(Replay, KeepsTheDrawersPaceAfterAStall)
{
    // The last of these segments is 112 ms after the first, so after a stall of 300 ms the whole
    // batch would be overdue if the schedule stayed put.
    stallThenReceive(8);
    // Only the first segment moved the schedule, to 10 ms overdue: one segment a frame from then on.
    for (std::size_t left = 7; left + 1 > 0; --left) {
        // The first pass adds no time, as the stall has already passed. From 10 ms overdue the
        // next segment, 16 ms later, is due in 6 ms; a frame of 16 ms reaches it and is 10 ms over
        // again. The loop ends when left wraps below 0 and left + 1 becomes 0.
        frames(1, left == 7 ? 0 : DrawingRig::FRAME_MS);
        EXPECT_EQ(queued(), left);
    }
}

TEST_F(Replay, CatchesUpWhileMoreThanTwentyWait)
{
    stallThenReceive(30);
    std::vector<std::size_t> left;
    frames(1, 0);
    left.push_back(queued());
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        left.push_back(queued());
    }
    // Seven lines go in the first frame. The 23 left are still more than twenty, so five go in the
    // next; at 18 the pace is back to one a frame.
    EXPECT_EQ(left, (std::vector<std::size_t>{23, 18, 17, 16}));
}

TEST_F(Replay, MovesTheScheduleBackOnlyPastTwentyQueuedLines)
{
    // One line makes the difference. With 20 waiting, the first, stamped 40 ms, is not due yet and
    // all stay; with 21, three are drawn in the same frame.
    for (const auto& [count, expected] : {std::pair{20, 20u}, std::pair{21, 18u}}) {
        guesser->room->receive(lineDraw(0, 0.1, 0.5, 0.1, 0.5));
        frames(1);
        for (int segment = 0; segment < count; ++segment)
            guesser->room->receive(lineDraw(40 + DrawingRig::FRAME_MS * segment, 0, 0, 0.1 + 0.01 * segment, 0.5));
        frames(1);
        EXPECT_EQ(queued(), expected) << count << " queued";
        // Empties the queue, so the second count does not build on the 20 lines left by the first.
        guesser->room->receive("clear");
    }
}

TEST_F(Replay, DropsWhatNoSoundDrawerSends)
{
    // Each entry has one thing wrong with it, except the last, whose record holds three lines
    // after its three leading values: one with a size of 1e6, one with brush 7, and one that stops
    // after its first coordinate.
    const std::vector<std::pair<std::string, ValuesMessage>> unsound{
        {"an unknown brush", lineDraw(0, 0.1, 0.1, 0.2, 0.2, 8, 4)},
        {"a far end point", lineDraw(0, 0.1, 0.1, 1e9, 0.2)},
        {"a coordinate that is not a number", lineDraw(0, 0.1, NOT_A_NUMBER, 0.2, 0.2)},
        {"an endless time", lineDraw(std::numeric_limits<double>::infinity(), 0.1, 0.1, 0.2, 0.2)},
        {"a size wider than the view", lineDraw(0, 0.1, 0.1, 0.2, 0.2, 1500)},
        {"a negative size", lineDraw(0, 0.1, 0.1, 0.2, 0.2, -1)},
        {"a stencil that is not there",
         ValuesMessage("stencilDraw", {toMessageValue(12), toMessageValue(0.5), toMessageValue(0.5),
                                       toMessageValue(0.1), toMessageValue(0.1)})},
        {"a stencil without a size",
         ValuesMessage("stencilDraw", {toMessageValue(2), toMessageValue(NOT_A_NUMBER), toMessageValue(0.5),
                                       toMessageValue(0.1), toMessageValue(0.1)})},
        {"late-join records of a huge size, an unknown brush and a cut-off line",
         ValuesMessage("inroundjoin",
                       {toMessageValue(50.0), toMessageValue(1),   toMessageValue(2),   toMessageValue(0),
                        toMessageValue(0.0),  toMessageValue(0.1), toMessageValue(0.1), toMessageValue(0.2),
                        toMessageValue(0.2),  toMessageValue(0.0), toMessageValue(1e6), toMessageValue(0),
                        toMessageValue(0),    toMessageValue(0.0), toMessageValue(0.1), toMessageValue(0.1),
                        toMessageValue(0.2),  toMessageValue(0.2), toMessageValue(0.0), toMessageValue(8.0),
                        toMessageValue(7),    toMessageValue(0),   toMessageValue(0.0), toMessageValue(0.1)})},
    };
    for (const auto& [what, message] : unsound) {
        guesser->room->receive(message);
        // Gives a line that was wrongly queued the time to be drawn, so that it would show in the
        // checks below.
        frames(3);
        EXPECT_EQ(guesser->controller->cachedElements(), 0u) << what;
        EXPECT_EQ(inkedPixels(picture()), 0) << what;
    }
    // Dropping is quiet: no exception may escape from the message handling.
    EXPECT_TRUE(runtime::takeUncaughtErrors().empty());
    // A sound line is still accepted after all of these, so none of them left the controller
    // stuck.
    guesser->room->receive(lineDraw(0, 0.1, 0.1, 0.2, 0.2));
    EXPECT_EQ(queued(), 1u);
}

TEST_F(Replay, LateJoinPassesOverUnknownTagsAndSizesByTheView)
{
    // The 7 after the three leading values is an unknown tag and is skipped as a single value. The
    // 0 behind it then reads as the tag of a line: a blue dot of size 16 at the middle of the
    // view.
    guesser->room->receive(
        ValuesMessage("inroundjoin",
                      {toMessageValue(50.0), toMessageValue(1), toMessageValue(2), toMessageValue(7), toMessageValue(0),
                       toMessageValue(0.0), toMessageValue(0.5), toMessageValue(0.5), toMessageValue(0.5),
                       toMessageValue(0.5), toMessageValue(255.0), toMessageValue(16.0), toMessageValue(0)}));
    EXPECT_EQ(guesser->controller->cachedElements(), 1u);
    const auto middle = [](double share, double side) { return static_cast<int>(share * side); };
    const int x = middle(0.5, guesser->view->width());
    const int y = middle(0.5, guesser->view->height());
    EXPECT_EQ(picture().pixel(x, y), 0xFF0000FF);
    // Six pixels from the centre lies within the radius of 8 that size 16 gives, but outside the 4
    // of the player's own pen.
    EXPECT_EQ(picture().pixel(x + 6, y), 0xFF0000FF) << "a dot of 16, not of the player's own 8";
    // The record's size is used for its own line and does not stay on the player's brush.
    EXPECT_EQ(guesser->view->currentBrush()->size(), 8);
    EXPECT_EQ(queued(), 0u);
}

TEST_F(Replay, ShowsOnlyBackgroundsThatExist)
{
    // An unknown number leaves the view white, and further down -1 leaves the background that is
    // already showing.
    guesser->room->receive("setBackground", 99);
    EXPECT_EQ(guesser->view->bitmapData()->pixel(5, 5), 0xFFFFFFFF);
    guesser->room->receive("setBackground", 3);
    const auto sky = guesser->view->bitmapData()->pixel(5, 5);
    EXPECT_NE(sky, 0xFFFFFFFF);
    guesser->room->receive("setBackground", -1);
    EXPECT_EQ(guesser->view->bitmapData()->pixel(5, 5), sky);
    EXPECT_TRUE(runtime::takeUncaughtErrors().empty());
}

TEST_F(Replay, StampsAReceivedStencilAtItsShareOfTheView)
{
    // After the stencil's number come its width and height as shares of the view, then the
    // position of its corner, also as shares.
    guesser->room->receive(ValuesMessage("stencilDraw", {toMessageValue(1), toMessageValue(0.5), toMessageValue(0.5),
                                                         toMessageValue(0.0), toMessageValue(0.0)}));
    EXPECT_EQ(guesser->controller->cachedElements(), 1u);
    // The heart fills half the view's width and height from the canvas's corner, whatever its own size.
    const double width = guesser->view->width();
    const double height = guesser->view->height();
    // A quarter of the view is the middle of a stencil that fills half of it; ten pixels past the
    // half nothing may be drawn.
    EXPECT_NE(picture().pixel(static_cast<int>(width / 4), static_cast<int>(height / 4)) >> 24, 0u);
    EXPECT_EQ(picture().pixel(static_cast<int>(width / 2 + 10), static_cast<int>(height / 4)), 0u);
}

// Lines can be played to the screen, be waiting, or be drawn again by a switch of mode. Each must
// end up in the picture once, since a second pass would darken it.
TEST_F(Replay, RedrawsForANewScreenModeWithoutDarkeningOrDrawingTwice)
{
    std::vector<vantorix::MessageValue> record{toMessageValue(50.0), toMessageValue(1), toMessageValue(2)};
    for (int segment = 0; segment <= 30; ++segment) {
        const double x = 0.1 + 0.02 * segment;
        const auto line =
            lineDraw(segment * DrawingRig::FRAME_MS, x - 0.02, 0.3, x, 0.3 + 0.1 * std::sin(x * 9), 48, 3, 0x5CC2FF);
        guesser->room->receive(line);
        record.push_back(toMessageValue(CanvasController::LINE_TYPE));
        // The sixth value copied is the colour, which is then replaced by a double, the form that
        // a record carries. Size and brush follow in the record's order, the reverse of the
        // message's.
        record.insert(record.end(), line.values().begin(), line.values().begin() + 6);
        record.back() = toMessageValue(static_cast<double>(0x5CC2FF));
        record.push_back(toMessageValue(48.0));
        record.push_back(toMessageValue(3));
    }
    frames(10);
    // The switch has to come while lines are waiting, or the test would not cover them.
    ASSERT_GT(queued(), 0u);
    screenModes.dispatch(LayoutManager::TO_FULL_SCREEN);
    // The redraw takes in the waiting lines as well, so none may stay queued.
    EXPECT_EQ(queued(), 0u);
    // These frames would draw any line that had been kept a second time.
    frames(30);

    Device joiner;
    joiner.room->receive(ValuesMessage("inroundjoin", record));
    // Keeps the comparison from passing on two empty pictures.
    EXPECT_GT(inkedPixels(picture()), 1000);
    EXPECT_LE(largestDifference(picture(), *joiner.view->canvas()->bitmapData()), 1);
    EXPECT_EQ(guesser->view->currentBrushId(), 0) << "the player's own pen";
}

TEST_F(Replay, DrawsThePictureAgainAtTheNewSizeOfTheScreen)
{
    const int width = static_cast<int>(DRAWER_WIDTH) + 200;
    const int height = static_cast<int>(guesser->view->height()) + 150;
    // A late joiner divides the drawer's own size by its own width: on the larger view, the size the guesser draws at.
    const double joinedSize = 8 / DRAWER_WIDTH * width;
    std::vector<vantorix::MessageValue> record{toMessageValue(50.0), toMessageValue(1), toMessageValue(2)};
    for (int segment = 0; segment <= 20; ++segment) {
        const auto line =
            lineDraw(segment * DrawingRig::FRAME_MS, 0.1, 0.2, 0.1 + 0.03 * segment, 0.2 + 0.02 * segment);
        guesser->room->receive(line);
        record.push_back(toMessageValue(CanvasController::LINE_TYPE));
        record.insert(record.end(), line.values().begin(), line.values().begin() + 5);
        record.push_back(toMessageValue(static_cast<double>(0x2B2350)));
        record.push_back(toMessageValue(joinedSize));
        record.push_back(toMessageValue(0));
    }
    // Forty frames play all 21 lines at the old size, so what follows depends on drawing them
    // again.
    frames(40);
    // The size changes first; the switch of mode then makes the controller redraw at it.
    guesser->view->setSize(width, height);
    screenModes.dispatch(LayoutManager::TO_NORMAL_SCREEN);

    Device joiner;
    // The joiner draws its record on arrival, so its size must be set before that.
    joiner.view->setSize(width, height);
    joiner.room->receive(ValuesMessage("inroundjoin", record));
    ASSERT_EQ(guesser->view->width(), width);
    EXPECT_GT(inkedPixels(picture()), 500);
    EXPECT_LE(largestDifference(picture(), *joiner.view->canvas()->bitmapData()), 1);
}

TEST_F(Replay, LeavesTheWatchersOwnBrushForTheirTurn)
{
    // The player drew with a blue pencil of size 16 last turn, as the tool bar still shows.
    guesser->controller->selectedTool(ToolType::PEN_TOOL, 1);
    guesser->controller->selectedTool(ToolType::STROKE_TOOL, 1);
    guesser->controller->setStrokeColor(0x0000FF);
    // The drawer's brush, size and colour all differ from the player's, so a leftover of any of
    // them would show below.
    guesser->room->receive(lineDraw(0, 0.1, 0.1, 0.1, 0.1, 64, 3, 0xFF0000));
    guesser->room->receive(lineDraw(16, 0.1, 0.1, 0.3, 0.1, 64, 3, 0xFF0000));
    frames(3);
    // The lines must really have been drawn, because it is the drawing that could disturb the
    // player's brush.
    ASSERT_EQ(queued(), 0u);
    // The change of role is the moment at which the player's own choice has to be back.
    guesser->room->receive("draw");
    guesser->room->receive("start");
    EXPECT_EQ(guesser->view->currentBrushId(), 1);
    EXPECT_EQ(guesser->view->currentBrush()->size(), 16);
    EXPECT_EQ(guesser->view->currentBrush()->colorTransform().color(), 0x0000FFu);
}

TEST(NewMatch, StartsWithABlackPenWhateverTheLastOneEndedWith)
{
    runtime::Scheduler::instance().reset();
    Device device;
    // With 0, the changed brush is the very pen that the next match opens with; with 2, it is
    // another one. Both rounds end on the eraser, so the selection has to be put back too.
    for (const int brush : {0, 2}) {
        device.controller->selectedTool(ToolType::PEN_TOOL, brush);
        device.controller->selectedTool(ToolType::STROKE_TOOL, 4);
        device.view->setStrokeColor(0xFF0000);
        device.controller->selectedTool(ToolType::ERASER_TOOL, 0);
        device.nextMatch();
        EXPECT_EQ(device.view->currentBrushId(), 0) << brush;
        EXPECT_EQ(device.view->currentBrush()->colorTransform().color(), 0u) << brush;
        EXPECT_EQ(device.view->currentBrush()->size(), 8) << brush;
        // The ring that the drawer's turn shows is as wide as the pen draws.
        EXPECT_EQ(device.view->cursorShape()->shapeWidth(), 8) << brush;
    }
}

TEST(DrawersTools, ReachTheCanvasAndTheRoom)
{
    runtime::Scheduler::instance().reset();
    Device drawer;
    drawer.room->receive("draw");
    drawer.room->receive("start");
    EXPECT_TRUE(drawer.view->enabled());
    auto& tools = *drawer.controller;
    tools.selectedTool(ToolType::STROKE_TOOL, 1);
    tools.selectedTool(ToolType::ERASER_TOOL, 0);
    // The eraser is selected, so the new size goes to it and the pen keeps the 16 from before.
    tools.selectedTool(ToolType::STROKE_TOOL, 4);
    EXPECT_EQ(drawer.view->currentBrushId(), -1);
    EXPECT_EQ(drawer.view->currentBrush()->size(), 32) << "the eraser keeps its own size";
    tools.selectedTool(ToolType::PEN_TOOL, 0);
    EXPECT_EQ(drawer.view->currentBrush()->size(), 16) << "the pen comes back as it was";

    tools.selectedTool(ToolType::BACKGROUND_TOOL, 3);
    ASSERT_EQ(drawer.room->sent.size(), 1u);
    EXPECT_EQ(drawer.room->sent[0].type(), "setBackground");
    EXPECT_EQ(drawer.room->sent[0].getInt(0), 3);
    EXPECT_NE(drawer.view->bitmapData()->pixel(5, 5), 0xFFFFFFFF);
    // A background is shown and sent, but it is not cached among the lines and stencils.
    EXPECT_EQ(drawer.controller->cachedElements(), 0u);
    // The number is checked before anything is sent, so the count below stays at the one message
    // for background 3.
    tools.selectedTool(ToolType::BACKGROUND_TOOL, 99);
    EXPECT_EQ(drawer.room->sent.size(), 1u) << "no background that does not exist is sent";
}

TEST(FullReset, PutsTheCanvasBackAsANewMatchHasIt)
{
    for (const char* type : {"reset", "noPlayers"}) {
        runtime::Scheduler::instance().reset();
        // Made anew in each round and declared before the device, so it is still there when the
        // device's controller is destroyed.
        const ScreenModes screenModes;
        Device device;
        device.room->receive("draw");
        device.room->receive("start");
        device.controller->selectedTool(ToolType::PEN_TOOL, 2);
        device.controller->selectedTool(ToolType::STROKE_TOOL, 3);
        device.view->setStrokeColor(0xFF0000);
        // Together with the tools above and the line below, this gives the reset something to undo
        // in every part it covers.
        device.room->receive("setBackground", 3);
        device.room->receive(lineDraw(0, 0.1, 0.1, 0.2, 0.2));

        device.room->receive(type);
        EXPECT_FALSE(device.controller->drawing()) << type;
        EXPECT_FALSE(device.view->enabled()) << type;
        EXPECT_EQ(device.view->currentBrushId(), 0) << type;
        EXPECT_EQ(device.view->currentBrush()->size(), 8) << type;
        EXPECT_EQ(device.view->currentBrush()->colorTransform().color(), 0u) << type;
        EXPECT_EQ(device.view->bitmapData()->pixel(5, 5), 0xFFFFFFFF) << type;
        EXPECT_EQ(device.controller->queuedLines(), 0u) << type;
        EXPECT_EQ(device.controller->cachedElements(), 0u) << type;
        // No longer following the screen mode, the controller leaves a waiting line to its turn.
        device.room->receive(lineDraw(0, 0.1, 0.1, 0.2, 0.2));
        screenModes.dispatch(LayoutManager::TO_FULL_SCREEN);
        // A controller that still followed the screen mode would redraw on the switch and take the
        // line out of the queue, leaving 0.
        EXPECT_EQ(device.controller->queuedLines(), 1u) << type;
    }
}

TEST(StencilPlacement, EndsWithTheTurn)
{
    DrawingRig rig;
    rig.drawer().controller->selectedTool(ToolType::STENCIL_TOOL, 2);
    // The stencil is chosen but not yet placed when the time runs out, so the choice itself has to
    // lapse with the turn.
    rig.drawer().room->receive("timeOver");
    rig.drag({100, 100}, {200, 200});
    EXPECT_TRUE(rig.drawer().room->sent.empty());
    EXPECT_FALSE(rig.drawer().view->enabled());
    // An empty picture shows that the drag placed no stencil and did not draw a line with the pen
    // instead.
    EXPECT_EQ(inkedPixels(*rig.drawer().view->canvas()->bitmapData()), 0);
}

} // namespace
} // namespace game::testing
