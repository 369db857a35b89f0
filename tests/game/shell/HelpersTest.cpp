/*
 * Tests three small helpers that work by frames or cells: a delayed call, an animation that plays
 * once, and a grid filled by a data provider. Time moves only when a test moves it, by advancing
 * the scheduler and broadcasting a frame event, so frame counts are exact. Tests that rely on the
 * frame loop start the process manager first and then run a frame of length zero before they
 * create their helpers.
 */
#include "game/shell/ShellFixture.h"
#include "game/util/DelayedCall.h"
#include "game/util/GridView.h"
#include "game/util/PlayOnceAnimatorHelper.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct HelpersTest : testing::ShellFixture {
    /// One frame of the frame loop, and the millisecond of its platform timers.
    void frame(runtime::Milliseconds length)
    {
        // Timers run before the frame event, so a timer set during a frame can fire no earlier
        // than the next one.
        runtime::Scheduler::instance().advance(length);
        runtime::Node::broadcast(runtime::Event::ENTER_FRAME);
    }

    /// Counts the frames until the call has run, feeding it thirtieths of a second as the frame loop would.
    static int framesUntilCalled(double seconds, bool useFrames, double frameLength)
    {
        int calls = 0;
        const auto call = DelayedCall::create(
            seconds, [&calls] { ++calls; }, useFrames);
        for (int frames = 1; frames <= 200; ++frames) {
            call->onFrame(frameLength);
            // The call is run by a timer once its count is used up, so the scheduler's clock must
            // move as well.
            runtime::Scheduler::instance().advance(1);
            if (calls)
                return frames;
        }
        return 0;
    }

    std::shared_ptr<vantorix::UIMovie> movie(int frames)
    {
        auto timeline = std::make_shared<runtime::Timeline>();
        timeline->frameCount = frames;
        auto root = std::make_shared<runtime::Clip>(timeline, std::vector<std::shared_ptr<runtime::Node>>{});
        // The clip is stopped so that it plays only when the helper under test starts it.
        root->stop();
        stage->addChild(root);
        auto widget = ioc->instantiateObject<vantorix::UIMovie>("UIMovie", root.get());
        widget->initComponent();
        return widget;
    }
};

TEST_F(HelpersTest, ADelayedCallRunsOnceWhenItsSecondsOrFramesHaveRunOut)
{
    // 1.5 seconds at thirty frames a second are 45 frames. With frames as the unit the given 40 is
    // the count itself.
    EXPECT_EQ(framesUntilCalled(1.5, false, 1.0 / 30), 45);
    EXPECT_EQ(framesUntilCalled(40, true, 1.0 / 30), 40);
    EXPECT_EQ(framesUntilCalled(40, true, 1.0 / 5), 40) << "whatever the frame rate";
    // A delay of zero still waits for the first frame and does not run inside create.
    EXPECT_EQ(framesUntilCalled(0, false, 1.0 / 30), 1);
}

TEST_F(HelpersTest, ADelayedCallOnTheFrameLoopOutlivesItsCreatorAndDiesWithDestroy)
{
    vantorix::ProcessManager::i().start();
    frame(0);
    std::vector<std::string> calls;
    // The returned pointer is thrown away on purpose: the frame loop has to keep the call alive
    // until it has run.
    DelayedCall::create(
        2, [&calls] { calls.push_back("kept"); }, true);
    const auto cancelled = DelayedCall::create(
        2, [&calls] { calls.push_back("cancelled"); }, true);
    // Two frames use up the count of 2, which leaves both calls waiting for their timers.
    frame(33);
    frame(33);
    // Run out, but its timer has not fired yet.
    cancelled->destroy();
    frame(33);
    frame(33);
    EXPECT_THAT(calls, ElementsAre("kept"));
    // Destroying a call that is already destroyed must do no harm.
    cancelled->destroy();
}

TEST_F(HelpersTest, APlayOnceAnimationStopsOnItsLastFrameAndCallsBackOnce)
{
    vantorix::ProcessManager::i().start();
    frame(0);
    int calls = 0;
    const auto hidden = movie(3);
    const auto shown = movie(3);
    const auto cut = movie(3);
    const auto hiding = PlayOnceAnimatorHelper::create(hidden, true, [&calls] { ++calls; });
    const auto showing = PlayOnceAnimatorHelper::create(shown, false);
    const auto destroyed = PlayOnceAnimatorHelper::create(cut, true, [&calls] { ++calls; });
    // Cut off before its first frame, this one never finishes, hides nothing and does not call
    // back, so the single call counted below is from hiding.
    destroyed->destroy();
    // Six frames are twice the length of the clips, so an animation that looped or called back
    // twice would show.
    for (int frames = 0; frames < 6; ++frames) {
        // The clips move first, so the helpers see the new frame number when the frame event
        // arrives.
        runtime::Clip::advanceAll();
        frame(33);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiding->finished());
    EXPECT_FALSE(hidden->visible());
    EXPECT_EQ(shown->currentFrame(), 3);
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(destroyed->finished());
    EXPECT_TRUE(cut->visible());
}

/// Cells of 50 by 40 in a grid of four columns; a row more than the items fill.
struct Cells : runtime::Object, GridViewDataProvider {
    explicit Cells(int items) : items(items) {}

    // Nine items give 9 / 4 + 1 = 3 rows. Eight also give 3, with the last row empty, and none
    // give 1, so the grid has to stop at the number of items and not at the rows.
    int numberOfRows() const override { return items / numberOfColumns() + 1; }
    int numberOfColumns() const override { return 4; }
    int numberOfItems() const override { return items; }
    // Offsets are counted in cells, column as x and row as y. The grid multiplies them by the cell
    // size.
    runtime::Point cellOffsetAt(int row, int column) const override { return {double(column), double(row)}; }
    std::shared_ptr<vantorix::UIComponent> cellAt(int row, int column) override
    {
        auto cell = std::make_shared<vantorix::DisplayUIContainer>();
        cell->setContent(vantorix::testing::ToolkitFixture::clip(std::to_string(row) + "," + std::to_string(column), {},
                                                                 {vantorix::testing::ToolkitFixture::square(40)}));
        // A square of 40 stretched by 50 / 40 makes the cell 50 wide and leaves it 40 high, so a
        // mix-up of width and height would show in the positions.
        cell->content()->setScale(50.0 / 40, 1);
        // Each cell handed out is recorded, which lets the test count how often the grid asked.
        cells.push_back(cell);
        return cell;
    }

    int items;
    std::vector<std::shared_ptr<vantorix::UIComponent>> cells;
};

TEST_F(HelpersTest, AGridShowsEachItemOnceInRowsOfItsColumns)
{
    GridView grid;
    const auto shown = [&grid] {
        std::vector<std::string> places;
        for (const auto& cell : grid.content()->children())
            places.push_back(cell->name() + "@" + std::to_string(int(cell->x())) + "," +
                             std::to_string(int(cell->y())));
        return places;
    };
    Cells nine(9);
    grid.setDataProvider(&nine);
    grid.redraw();
    // Drawing again must replace the cells. If it added to them, the list below would hold 18
    // entries and not 9.
    grid.redraw();
    // The cell in row 1, column 2 lies at 2 * 50 = 100 and 1 * 40 = 40, and the ninth item stands
    // alone in the third row.
    EXPECT_THAT(shown(), ElementsAre("0,0@0,0", "0,1@50,0", "0,2@100,0", "0,3@150,0", "1,0@0,40", "1,1@50,40",
                                     "1,2@100,40", "1,3@150,40", "2,0@0,80"));

    Cells eight(8);
    grid.setDataProvider(&eight);
    grid.redraw();
    EXPECT_EQ(shown().size(), 8u);
    EXPECT_EQ(eight.cells.size(), 8u) << "no cell is asked for the empty row";

    // With no items there is still one row reported, and the grid must clear the earlier cells and
    // show nothing.
    Cells none(0);
    grid.setDataProvider(&none);
    grid.redraw();
    EXPECT_THAT(shown(), IsEmpty());
}

} // namespace
} // namespace game
