// Draws rows of strokes with every tool, size and a few colours, for judging the brush textures by eye.

#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Surface.h"
#include "support/DrawingScreen.h"
#include "vantorix/ui/components/UIImageHolder.h"

#include <cmath>
#include <fstream>
#include <iostream>

namespace {

// Holds five columns 272 apart: the last starts at 20 + 4 * 272 = 1108 and its stroke of 240 ends
// at 1348.
constexpr int WIDTH = 1400;
constexpr int ROW = 130;
constexpr std::array<int, 5> SIZES = {8, 16, 32, 48, 64};
constexpr std::array<runtime::Rgb, 3> COLORS = {0x2B2350, 0xFF7A6B, 0x5CC2FF};

/// A placeholder as a bundle makes one: a named clip around its artwork.
std::shared_ptr<runtime::Node> placeholder(std::string name, double width, double height)
{
    auto clip = std::make_shared<runtime::Clip>();
    clip->addChild(std::make_shared<runtime::Shape>(
        runtime::Graphics().fill(runtime::Path::rectangle({0, 0, width, height}), runtime::Color{0xFFFFFF})));
    clip->setName(std::move(name));
    return clip;
}

/// A wave through the row, stepped as a hand moving at an even pace.
void stroke(game::CanvasView& view, double left, double top, double length, double phase)
{
    // Both ends are drawn, so a length of 240 gives 41 points. Steps of 6 are exact in a double,
    // and the test for 0 holds on the first pass alone.
    for (double along = 0; along <= length; along += 6) {
        const double x = left + along;
        // One full wave takes 2π * 38, about 239, so a stroke of 240 shows just one. It swings 30
        // to either side of the row's middle.
        const double y = top + ROW / 2.0 + 30 * std::sin(along / 38 + phase);
        if (along == 0)
            view.moveTo(x, y);
        else
            view.lineTo(x, y);
        // Committing after every point builds the stroke from many short pieces, so joints between
        // pieces show up on the sheet too.
        view.commit();
    }
}

} // namespace

int main(int count, char** arguments)
{
    try {
        if (count != 2)
            throw std::runtime_error("Usage: plumaroo-brush-sheet SHEET.png");
        // Four rows for the brushes 0 to 3, and a fifth for the tools laid over each other.
        const int height = ROW * 5;
        // Declared first and so destroyed last, after the area and the view that are built with
        // its container.
        const support::DrawingScreen screen;
        auto root = std::make_shared<runtime::Clip>();
        root->addChild(placeholder("canvasPlaceholder", WIDTH, height));
        root->addChild(placeholder("backgroundPlaceholder", WIDTH, height));
        auto area = screen.ioc->instantiateObject<vantorix::UIContainer>(vantorix::UIContainer::INTERFACE, root.get());
        area->setIocManager(screen.ioc.get());
        area->initComponent();
        game::CanvasView view;
        view.initialize(area);
        const auto white = screen.factory->createUIImageHolder();
        white->copyBitmapData(std::make_shared<runtime::Surface>(WIDTH, height, 0xFFFFFFFF));
        view.setCurrentBackground(*white);

        for (int brush = 0; brush < 4; ++brush) {
            view.setCurrentBrushId(brush);
            for (std::size_t size = 0; size < SIZES.size(); ++size) {
                view.setCurrentBrushSize(SIZES[size]);
                // Three colours go round five sizes, so 48 and 64 take the first two again.
                view.setStrokeColor(COLORS[size % COLORS.size()]);
                // The phase differs between neighbours, so each wave starts at another height.
                stroke(view, 20 + 272.0 * static_cast<double>(size), brush * ROW, 240, brush + size);
            }
        }
        // Highlighter over pen, and the eraser through both, show how the tools combine.
        view.setCurrentBrushId(0);
        view.setCurrentBrushSize(16);
        view.setStrokeColor(0x2B2350);
        stroke(view, 20, 4 * ROW, 600, 0);
        view.setCurrentBrushId(3);
        view.setCurrentBrushSize(48);
        view.setStrokeColor(0xFFC83D);
        // Another phase and 10 pixels further down make this stroke cross the one beneath instead
        // of covering it evenly, which leaves both single and doubled stretches to compare.
        stroke(view, 20, 4 * ROW + 10, 600, 2);
        view.setCurrentBrushId(-1);
        view.setCurrentBrushSize(32);
        // A steep line from (300, 530) to (340, 640), across both strokes.
        view.moveTo(300, 4 * ROW + 10);
        view.lineTo(340, 5 * ROW - 10);
        view.commit();

        // Read after the last commit, so all five rows are in it. Binary mode keeps the PNG's
        // bytes from being translated as line ends.
        std::ofstream(arguments[1], std::ios::binary) << view.bitmapData()->encodePng();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
