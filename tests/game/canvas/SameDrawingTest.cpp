/*
 * Draws with a DrawingRig and compares three canvases pixel by pixel: the drawer's own, the one
 * that replays the drawing live, and one built for a client that joins afterwards. A test picks
 * tools on the drawer's controller, sends strokes or stencils through the rig, and ends in
 * expectSamePicture.
 */
#include "DrawingRig.h"

#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/tools/drawing/ToolType.h"
#include "runtime/paint/Surface.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

/// A wavy stroke with uneven steps, as a hand makes them.
std::vector<runtime::Point> wave(runtime::Point from, double length, double phase)
{
    std::vector<runtime::Point> points;
    // The step varies between 2.3 and 12.3, so it stays positive and the loop ends.
    for (double along = 0; along <= length; along += 7.3 + 5 * std::sin(along * 0.37 + phase))
        points.push_back({from.x + along, from.y + 40 * std::sin(along / 45 + phase)});
    return points;
}

/// What the drawer's canvas, the live replay and a late join show must agree.
void expectSamePicture(DrawingRig& rig)
{
    // The guesser must catch up first, or its canvas would be compared while strokes are still on
    // their way.
    rig.drainGuesser();
    const auto joiner = rig.lateJoiner();
    const auto& drawn = *rig.drawer().view->canvas()->bitmapData();
    // Three blank canvases would agree too, so a minimum of ink is asked for before comparing.
    EXPECT_GT(inkedPixels(drawn), 500);
    EXPECT_LE(largestDifference(drawn, *rig.guesser().view->canvas()->bitmapData()), 1) << "live replay";
    EXPECT_LE(largestDifference(drawn, *joiner->view->canvas()->bitmapData()), 1) << "late join";
}

struct BrushCase {
    int brush;
    int sizeItem;
};

class EveryBrush : public ::testing::TestWithParam<BrushCase> {};

TEST_P(EveryBrush, LooksTheSameOnEveryScreen)
{
    DrawingRig rig;
    auto& drawer = *rig.drawer().controller;
    drawer.selectedTool(ToolType::PEN_TOOL, GetParam().brush);
    drawer.selectedTool(ToolType::STROKE_TOOL, GetParam().sizeItem);
    rig.drawer().view->setStrokeColor(0x3366CC);
    rig.stroke(wave({40, 120}, 420, 0));
    rig.drawer().view->setStrokeColor(0xFF7A6B);
    rig.stroke(wave({60, 200}, 380, 1.5));
    // A stroke of a single point, like a tap without movement.
    rig.stroke({{300, 350}});
    expectSamePicture(rig);
}

std::vector<BrushCase> everyBrushAndSize()
{
    std::vector<BrushCase> cases;
    // Four brushes times five sizes give 20 cases.
    for (int brush = 0; brush < 4; ++brush)
        for (int size = 0; size < 5; ++size)
            cases.push_back({brush, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BrushesAndSizes, EveryBrush, ::testing::ValuesIn(everyBrushAndSize()), [](const auto& info) {
    return fmt::format("brush{}_size{}", info.param.brush, info.param.sizeItem);
});

TEST(EraserAndStencils, LookTheSameOnEveryScreen)
{
    DrawingRig rig;
    auto& drawer = *rig.drawer().controller;
    drawer.selectedTool(ToolType::PEN_TOOL, 2);
    drawer.selectedTool(ToolType::STROKE_TOOL, 4);
    rig.stroke(wave({40, 100}, 500, 0));
    for (int stencil = 0; stencil < 12; ++stencil) {
        // Stencil 11, for example, starts at (525, 200) and, being odd, is dragged to (485, 140).
        const runtime::Point corner{30.0 + 45 * stencil, 180.0 + 10 * (stencil % 3)};
        // Every other one is dragged up and to the left, which mirrors it.
        const runtime::Point other = stencil % 2 ? corner - runtime::Point{40, 60} : corner + runtime::Point{70, 90};
        rig.placeStencil(stencil, corner, other);
    }
    // The eraser crosses what is already drawn and a pen follows it, so the order of operations
    // shows in the pixels.
    drawer.selectedTool(ToolType::ERASER_TOOL, 0);
    rig.stroke(wave({20, 140}, 560, 2));
    drawer.selectedTool(ToolType::PEN_TOOL, 3);
    rig.stroke(wave({20, 300}, 560, 4));
    expectSamePicture(rig);
}

} // namespace
} // namespace game::testing
