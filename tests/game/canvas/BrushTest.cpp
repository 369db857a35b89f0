/*
 * Drives the brush twice over: bare, against a recorder that takes the place of a canvas, and
 * through a real canvas fed by pointer input on a stage. In the bare tests moveTo and lineTo queue
 * pieces and drawCanvas turns them into draws, so nothing reaches the recorder before that call.
 * The fixture tests send presses, moves and releases in stage coordinates, then compare the
 * canvas's events with its pixels. A press shows in the picture at once, while moved segments wait
 * for the stage to run a frame.
 */
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/display/canvas/CanvasEvent.h"
#include "game/gameplay/display/strokes/LineStroke.h"
#include "game/gameplay/display/strokes/Pen/PenStroke.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/paint/Surface.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using runtime::Point;

/// Records the stamps that pieces make, by the width of the texture and where it lands.
class StampRecorder : public vantorix::DisplayUIComponent, public ICanvas {
public:
    // The texture's width tells which prepared size was picked; the target is the area it covers
    // on the canvas, so the two differ when a stamp is scaled.
    struct Stamp {
        int texture;
        runtime::Rect target;
    };

    void draw(const runtime::Drawable&, const runtime::Matrix&, const runtime::ColorTransform*, runtime::Blend) override
    {
        // Vector draws carry no texture, so counting them is enough for the line kind.
        ++lines;
    }
    void draw(const runtime::Surface& source, const runtime::Matrix& matrix, const runtime::ColorTransform*,
              runtime::Blend) override
    {
        // Mapping the texture's own rectangle gives position and scale in one value: a texture 48
        // wide, unscaled and centred on (0, 0), lands as {-24, -24, 48, 48}.
        stamps.push_back({source.width(), matrix.mapRect(source.rect())});
    }
    runtime::ColorTransform& currentColorTransform() override { return m_colors; }
    void setCurrentColorTransform(const runtime::ColorTransform& colors) override { m_colors = colors; }
    const std::shared_ptr<Brush>& currentBrush() const override { return m_brush; }
    void setCurrentBrush(std::shared_ptr<Brush> brush) override { m_brush = std::move(brush); }
    bool drawing() const override { return false; }
    void lock() override {}
    void unlock() override {}
    bool commit() override { return false; }
    void clear() override {}
    void moveTo(double, double) override {}
    void lineTo(double, double) override {}
    const std::shared_ptr<runtime::Surface>& bitmapData() const override { return m_surface; }

    std::vector<Stamp> stamps;
    int lines = 0;

private:
    runtime::ColorTransform m_colors;
    std::shared_ptr<Brush> m_brush;
    // Nothing sets this, so bitmapData() hands out an empty pointer.
    std::shared_ptr<runtime::Surface> m_surface;
};

TEST(Brush, StepsAtASpacingThatGrowsWithItsSize)
{
    // The spacing is a twelfth of the size but not below 1: 48 gives 4 and 16 gives 1.33, while 4
    // and 8 stay at 1.
    for (const auto& [size, spacing] : {std::pair{4.0, 1.0},
                                        {8.0, 1.0},
                                        {12.0, 1.0},
                                        {16.0, 16 / 12.0},
                                        {32.0, 32 / 12.0},
                                        {48.0, 4.0},
                                        {64.0, 64 / 12.0}}) {
        Brush brush(StrokeKind::of<PenStroke>(), nullptr, std::nullopt, size);
        brush.moveTo(0, 0);
        // A refused move must leave the brush's point where it was. Were it to advance, the next
        // call would measure a hundredth of the spacing and fail.
        EXPECT_FALSE(brush.lineTo(spacing * 0.99, 0)) << size;
        EXPECT_TRUE(brush.lineTo(spacing, 0)) << size;
    }
}

TEST(Brush, StampsAlongThePathAndCarriesWhatIsLeft)
{
    Brush brush(StrokeKind::of<PenStroke>(), nullptr, std::nullopt, 48);
    StampRecorder canvas;
    brush.moveTo(0, 0);
    // Size 48 steps by 4, so a move of 10 holds two steps, to 4 and to 8. The last 2 units stay
    // open, as the current point of 8 shows.
    EXPECT_TRUE(brush.lineTo(10, 0));
    EXPECT_EQ(*brush.currentPoint(), (Point{8, 0}));
    EXPECT_TRUE(brush.drawCanvas(canvas));
    ASSERT_EQ(canvas.stamps.size(), 3u);
    // The press point is stamped twice: once for the press, once as the first step's start.
    EXPECT_EQ(canvas.stamps[1].target, (runtime::Rect{-24, -24, 48, 48}));
    // The second step runs from 4 to 8 and is stamped at its start: 4 - 24 = -20.
    EXPECT_EQ(canvas.stamps[2].target, (runtime::Rect{-20, -24, 48, 48}));
    EXPECT_EQ(canvas.stamps[2].texture, 48);
    // The pieces were used up by the first call, and with none pending the result is false.
    EXPECT_FALSE(brush.drawCanvas(canvas));
}

TEST(Brush, MeasuresShortMovesFromItsOwnPoint)
{
    Brush brush(StrokeKind::of<PenStroke>(), nullptr, std::nullopt, 8);
    // Without a press there is no point to measure from, so the move is refused whatever its
    // length.
    EXPECT_FALSE(brush.lineTo(5, 5));
    brush.moveTo(0, 0);
    EXPECT_FALSE(brush.lineTo(0.9, 0));
    // At a spacing of 1 the move to 0.9 was too short. Measured from 0 this one is 1.8 long and
    // counts; measured from 0.9 it would again be too short.
    EXPECT_TRUE(brush.lineTo(1.8, 0));
    brush.reset();
    EXPECT_FALSE(brush.currentPoint());
    EXPECT_FALSE(brush.lineTo(3, 0));
}

TEST(Brush, JoinsPointerPositionsWithLinesForTheLineKind)
{
    Brush brush(StrokeKind::of<LineStroke>(), nullptr, std::nullopt, 32, runtime::Blend::Erase);
    StampRecorder canvas;
    brush.moveTo(0, 0);
    EXPECT_TRUE(brush.lineTo(10, 0));
    // The line kind goes all the way to the pointer. Stepping at size 32, by 2.67, would have
    // ended at 8.
    EXPECT_EQ(*brush.currentPoint(), (Point{10, 0}));
    brush.drawCanvas(canvas);
    EXPECT_EQ(canvas.lines, 2);
}

TEST(Brush, DrawsPendingPiecesAtTheSizeOfNowAndReusesThem)
{
    Brush brush(StrokeKind::of<PenStroke>(), nullptr, std::nullopt, 16);
    StampRecorder canvas;
    brush.moveTo(0, 0);
    // The press was queued at size 16, but the piece takes its size when it is drawn, so this
    // change still reaches it.
    brush.setSize(40);
    brush.drawCanvas(canvas);
    // 40 lies as near 48 as 32, and the wider texture wins.
    EXPECT_EQ(canvas.stamps.back().target.width, 40);
    EXPECT_EQ(canvas.stamps.back().texture, 48);
    brush.setSize(100);
    for (int stroke = 0; stroke < 3; ++stroke) {
        brush.moveTo(0, 0);
        brush.lineTo(50, 0);
        brush.drawCanvas(canvas);
    }
    EXPECT_EQ(canvas.stamps.back().texture, 64);
    // At size 100 the spacing is 8.33, so 50 units make six steps, and the press adds a seventh
    // piece. Drawn pieces go back to the pool: three such strokes without reuse would need 21.
    EXPECT_EQ(brush.poolSize(), 7u);
}

TEST(Brush, KeepsItsOwnColour)
{
    // Both brushes share a stroke kind, so a colour kept with the kind would show up in the second
    // one.
    Brush first(StrokeKind::of<PenStroke>());
    Brush second(StrokeKind::of<PenStroke>());
    first.colorTransform().setColor(0xFF0000);
    EXPECT_EQ(second.colorTransform().color(), 0u);
}

// Puts a canvas of 200 by 100 at (50, 50) on the stage: stage point (60, 60) is canvas point (10,
// 10), and the right edge lies at stage x 250.
class CanvasInput : public ::testing::Test {
protected:
    CanvasInput()
    {
        stage->resize(400, 300);
        canvas->setSize(200, 100);
        canvas->content()->setPosition({50, 50});
        canvas->setCurrentBrush(std::make_shared<Brush>(StrokeKind::of<PenStroke>(), nullptr, std::nullopt, 16));
        stage->addChild(canvas->content());
        for (const auto type : {CanvasEvent::DROP_BRUSH, CanvasEvent::MOVED_BRUSH, CanvasEvent::LIFT_BRUSH})
            canvas->addListener(type, canvas.get(),
                                [this](const CanvasEvent& event) { events.push_back(event.clone()); });
    }

    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
    std::vector<CanvasEvent> events;
};

TEST_F(CanvasInput, StampsThePressAtOnceAndReportsTheStroke)
{
    stage->pointerPress({60, 60});
    EXPECT_NE(canvas->bitmapData()->pixel(10, 10), 0u);
    // Half a unit is less than the spacing of 1.33, so this move reports nothing, and the next one
    // still begins at the press point.
    stage->pointerMove({60.5, 60});
    // Stage x 300 is canvas x 250, past the canvas's width of 200; the stroke carries on outside
    // and is reported there.
    stage->pointerMove({300, 60});
    stage->pointerRelease({300, 60});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type(), CanvasEvent::DROP_BRUSH);
    EXPECT_EQ(events[0].beginPoint(), events[0].endPoint());
    EXPECT_EQ(*events[1].beginPoint(), (Point{10, 10}));
    // The brush stops on its last step, short of the pointer by less than one spacing.
    EXPECT_NEAR(events[1].endPoint()->x, 250, 16 / 12.0);
    EXPECT_EQ(events[2].type(), CanvasEvent::LIFT_BRUSH);
    // The release does not flush the stroke: the moved segment is still pending until the frame
    // runs.
    EXPECT_EQ(canvas->bitmapData()->pixel(150, 10), 0u);
    stage->runFrame();
    EXPECT_NE(canvas->bitmapData()->pixel(150, 10), 0u);
}

TEST_F(CanvasInput, EndsAStrokeSilentlyWhenTurnedOff)
{
    stage->pointerPress({60, 60});
    // Turning the canvas off in mid-stroke drops the stroke without a lift event. The one event
    // counted below is the first press; the press made while it is off adds none.
    canvas->setEnabled(false);
    EXPECT_FALSE(canvas->drawing());
    stage->pointerMove({120, 60});
    stage->pointerRelease({120, 60});
    stage->pointerPress({60, 60});
    EXPECT_EQ(events.size(), 1u);
    canvas->setEnabled(true);
    stage->pointerPress({60, 60});
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(canvas->drawing());
}

TEST_F(CanvasInput, ALockedCanvasShowsItsPictureAsItWasUntilItIsUnlocked)
{
    // Reads the bitmap on display, which can lag behind bitmapData() while the canvas is locked.
    const auto shown = [this] {
        return std::dynamic_pointer_cast<runtime::Bitmap>(canvas->content()->children().front())
            ->surface()
            ->pixel(10, 10);
    };
    canvas->lock();
    stage->pointerPress({60, 60});
    EXPECT_NE(canvas->bitmapData()->pixel(10, 10), 0u);
    EXPECT_EQ(shown(), 0u);
    // Unlocking brings the shown picture up to date by itself, with no frame in between.
    canvas->unlock();
    EXPECT_EQ(shown(), canvas->bitmapData()->pixel(10, 10));
}

} // namespace
} // namespace game
