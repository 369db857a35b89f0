/*
 * Checks the view that joins the canvas, its brushes, the background and stencil placing. The
 * first three tests call a device's view directly; the last drags on the rig's stage, because
 * placing a stencil needs pointer input and a drawing area on a layer. Results are read either
 * from the view's bitmapData(), which lays the drawing over background and white, or from the
 * canvas's own, where untouched pixels are 0.
 */
#include "DrawingRig.h"

#include "game/gameplay/display/DrawStencilEvent.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "runtime/paint/Graphics.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIImageHolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(CanvasView, PassesSizeAndColourIntoTheEraserButNeverOutOfIt)
{
    Device device;
    CanvasView& view = *device.view;
    view.setCurrentBrushId(1);
    view.setCurrentBrushSize(48);
    view.setStrokeColor(0x00FF00);
    view.setCurrentBrushId(0);
    view.setCurrentBrushSize(16);
    view.setStrokeColor(0xFF0000);
    // A negative id selects the eraser and reads back as -1. It takes over the size 16 and the red
    // of brush 0, which was current.
    view.setCurrentBrushId(-7);
    EXPECT_EQ(view.currentBrushId(), -1);
    EXPECT_EQ(view.currentBrush()->size(), 16);
    EXPECT_EQ(view.currentBrush()->colorTransform().color(), 0xFF0000u);
    view.setCurrentBrushSize(32);
    // The 32 set on the eraser stays there: brush 1 returns with the 48 and the green it was
    // given.
    view.setCurrentBrushId(1);
    EXPECT_EQ(view.currentBrush()->size(), 48);
    EXPECT_EQ(view.currentBrush()->colorTransform().color(), 0x00FF00u);
    // An id without a brush leaves the selection alone.
    view.setCurrentBrushId(9);
    EXPECT_EQ(view.currentBrushId(), 1);
}

TEST(CanvasView, SnapshotsTheBackgroundUnderTheDrawingOverWhite)
{
    Device device;
    // A background is fitted to the area; where it is transparent, white shows.
    auto half = std::make_shared<runtime::Surface>(60, 42);
    // Blue fills the left 30 of 60 columns, so once fitted it covers the view's left half: x 10 is
    // blue and x 400 is past the middle.
    half->draw(runtime::Graphics().fill(runtime::Path::rectangle({0, 0, 30, 42}), runtime::Color{0x0000FF}));
    // The holder that hands the picture over may go at once.
    const auto holder = vantorix::services().getUIManager()->factory()->createUIImageHolder();
    holder->copyBitmapData(half);
    device.view->setCurrentBackground(*holder);
    holder->destroyComponent();
    device.view->moveTo(500, 100);
    const auto snapshot = device.view->bitmapData();
    EXPECT_EQ(snapshot->pixel(10, 10), 0xFF0000FF);
    EXPECT_EQ(snapshot->pixel(400, 300), 0xFFFFFFFF);
    EXPECT_EQ(snapshot->pixel(500, 100), 0xFF000000);
    // Clearing takes away the drawing and keeps the background.
    device.view->clear();
    EXPECT_EQ(device.view->bitmapData()->pixel(500, 100), 0xFFFFFFFF);
    EXPECT_EQ(device.view->bitmapData()->pixel(10, 10), 0xFF0000FF);
    EXPECT_FALSE(device.view->bitmapData()->encodeJpeg().empty());
}

TEST(CanvasView, FitsCanvasAndBackgroundToANewSize)
{
    Device device;
    const double width = device.view->width();
    const double height = device.view->height();
    const double canvasWidth = device.view->canvas()->width();
    const double canvasHeight = device.view->canvas()->height();
    device.view->setSize(static_cast<int>(width) + 100, static_cast<int>(height) + 60);
    // The canvas grows by the same amount as the view, not in proportion; one unit is left for
    // rounding.
    EXPECT_NEAR(device.view->canvas()->width(), canvasWidth + 100, 1);
    EXPECT_NEAR(device.view->canvas()->height(), canvasHeight + 60, 1);
    EXPECT_NEAR(device.view->width(), width + 100, 1);
}

TEST(CanvasView, PlacesAStencilOverTheDraggedRectangle)
{
    DrawingRig rig;
    std::vector<DrawStencilEvent> placed;
    auto& view = *rig.drawer().view;
    view.addListener(DrawStencilEvent::DRAW_STENCIL_EVENT, &view,
                     [&placed](const DrawStencilEvent& event) { placed.push_back(event); });
    // Up and to the left lies mirrored, with the press point as its lower right corner.
    rig.placeStencil(0, {300, 200}, {200, 150});
    // A press and release on one spot is still reported, with a scale of zero.
    rig.placeStencil(4, {50, 50}, {50, 50});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].stencilID(), 0);
    // The scale is release minus press, 200 - 300 = -100 and 150 - 200 = -50, and the offset is
    // the press point.
    EXPECT_EQ(placed[0].matrix(), (runtime::Matrix{-100, 0, 0, -50, 300, 200}));
    EXPECT_EQ(placed[1].matrix(), (runtime::Matrix{0, 0, 0, 0, 50, 50}));
    EXPECT_TRUE(view.enabled());
    const auto& picture = *view.canvas()->bitmapData();
    EXPECT_NE(picture.pixel(250, 175) >> 24, 0u);
    // Unmirrored, the stencil would run right from x 300 and could cover this pixel.
    EXPECT_EQ(picture.pixel(310, 175), 0u);
}

} // namespace
} // namespace game::testing
