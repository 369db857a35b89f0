/*
 * Checks painting from path data up to whole scenes, mostly by reading single pixels back. The
 * renderer tests go further: they compare a Renderer, which repaints only what changed, with a
 * painting made from nothing. Scenes are laid out in units of which the renderers show two pixels
 * each, so a 200 by 200 window covers 100 by 100 units.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/NineSlice.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Renderer.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

std::shared_ptr<Shape> block(const Rect& rect, Rgb color)
{
    return std::make_shared<Shape>(Graphics().fill(Path::rectangle(rect), Color{color}));
}

TEST(Path, ReadsSvgDataAndRefusesMalformedData)
{
    // The minus sign alone separates -10 from -1. The points are (1,2), (11,2), (11,7) and (1,6),
    // hence a box 10 wide and 5 high.
    EXPECT_EQ(Path::parse("M1,2 h10 v5 l-10-1z").bounds(), (Rect{1, 2, 10, 5}));
    // Arc flags may be written without separators: 0120 reads as flag 0, flag 1 and then x = 20.
    // The result is the upper half of a circle of radius 10.
    EXPECT_EQ(Path::parse("M0 10a10 10 0 0120 0").bounds(), (Rect{0, 0, 20, 10}));
    // In turn: no opening move, a missing coordinate, an unknown command, and a number after the
    // path was closed.
    for (const char* data : {"L1 1", "M1", "M0 0 X", "M0 0z 3"})
        EXPECT_THROW(Path::parse(data), std::invalid_argument) << data;
}

TEST(Surface, StampsMirrorsAndErases)
{
    const Surface texture(8, 8, 0xFF123456);
    Surface canvas(40, 20);
    // The stamp covers x from -2 to 6 and y from 2 to 10, so its left part is clipped at the
    // canvas edge.
    canvas.draw(texture, Matrix().translated(-2, 2), ColorTransform::tint(0xFF0000));
    // Mirrors with x' = 30 - x, which fills columns 22 to 29.
    canvas.draw(texture, {-1, 0, 0, 1, 30, 0});
    // A matrix of zeros collapses the texture to a point, and nothing may be painted at (12, 12).
    canvas.draw(texture, {0, 0, 0, 0, 12, 12});
    // A line of no length still makes a dot as wide as the stroke. It erases part of the red
    // stamp.
    canvas.draw(Graphics().stroke(Path::line({3, 8}, {3, 8}), {.width = 4}), {}, {}, Blend::Erase);
    EXPECT_EQ(canvas.pixel(1, 3), 0xFFFF0000);
    EXPECT_EQ(canvas.pixel(25, 4), 0xFF123456);
    EXPECT_EQ(canvas.pixel(12, 12), 0u);
    EXPECT_EQ(canvas.pixel(3, 8), 0u);
}

TEST(Surface, DecodesOnlySoundPicturesWithinTheLimits)
{
    const std::string jpeg = Surface(30, 20).encodeJpeg();
    // The surface starts clear and JPEG has no alpha, so the last pixel comes back white.
    EXPECT_EQ(Surface::decode(jpeg, {})->pixel(29, 19), 0xFFFFFFFF);
    // The picture is 30 wide, one more than the side limit.
    EXPECT_THROW(Surface::decode(jpeg, {.side = 29}), std::runtime_error);
    EXPECT_THROW(Surface::decode(jpeg.substr(0, 10), {}), std::runtime_error);
    EXPECT_THROW(Surface::decode("<svg/>", {}), std::runtime_error);
}

TEST(NineSlice, KeepsItsCorners)
{
    Surface picture(12, 12, 0xFF0000FF);
    picture.draw(*block({4, 4, 4, 4}, 0xFF0000));
    NineSlice frame(picture, {4, 4, 4, 4});
    frame.setSize(100, 50);
    Surface result(100, 50);
    result.draw(frame);
    // The corners keep their 4 pixels, so the red middle stretches over x 4 to 95 and y 4 to 45,
    // and (96, 46) is the first pixel of the far corner.
    EXPECT_EQ(result.pixel(4, 4), 0xFFFF0000);
    EXPECT_EQ(result.pixel(95, 45), 0xFFFF0000);
    EXPECT_EQ(result.pixel(96, 46), 0xFF0000FF);
}

TEST(Renderer, RepaintsEveryChangeAsAFreshPaintingWouldAndNothingAtRest)
{
    Container root;
    const auto canvas = std::make_shared<Surface>(100, 100);
    const auto group = std::make_shared<Container>();
    const auto red = block({10, 10, 30, 30}, 0xFF0000);
    root.addChild(std::make_shared<Bitmap>(canvas));
    root.addChild(group);
    group->addChild(red);
    group->addChild(block({20, 20, 30, 30}, 0x0000FF));
    // The changes build on each other. The first does nothing, because the first render has to
    // paint anyway. The second adds a child that is already there, which lifts red above blue
    // where the two overlap.
    const std::vector<std::function<void()>> changes{
        [] {},
        [&] { group->addChild(red); },
        [&] { group->setAlpha(0.5); },
        [&] { red->setX(7); },
        [&] { group->setGrey(true); },
        [&] {
            group->setMask(Rect{0, 0, 30, 30});
        },
        [&] { canvas->draw(Surface(8, 8, 0xFF000000), Matrix().translated(70, 70), ColorTransform::tint(0xFF)); },
        [&] { red->setVisible(false); }};
    Renderer renderer;
    renderer.resize(200, 200, 2);
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        EXPECT_FALSE(renderer.render(root).empty()) << step;
        // A renderer without earlier frames gives the reference picture for this step.
        Renderer fresh;
        fresh.resize(200, 200, 2);
        fresh.render(root);
        EXPECT_TRUE(renderer.snapshot()->encodePng() == fresh.snapshot()->encodePng()) << step;
        // The group is already the topmost child, so adding it again changes nothing visible and
        // must not cause a repaint.
        root.addChild(group);
        EXPECT_TRUE(renderer.render(root).empty()) << step;
    }
}

TEST(Renderer, PaintsEveryPixelAsAPaintingStraightOntoTheWindowWould)
{
    // What the renderer may skip, fill, copy or blend: a gradient under everything, a rounded panel that hides most
    // of it, a picture and a disc over the panel, a faded group, a masked shape, a faded group hidden wholly, a
    // shape painted clear and one that hides nothing but its own edges.
    Container root;
    root.addChild(std::make_shared<Shape>(Graphics().fill(
        Path::rectangle({0, 0, 200, 150}),
        Gradient{.from = {0, 0}, .to = {0, 150}, .stops = {{0, Color{0x7B5CF0}}, {1, Color{0x4A36B8}}}})));
    root.addChild(std::make_shared<Shape>(Graphics().fill(Path::rectangle({10, 10, 120, 90}, 12), Color{0xFFFFFF})));
    const auto picture = std::make_shared<Surface>(40, 30, 0xFF20A040);
    picture->draw(Graphics().stroke(Path::line({0, 0}, {40, 30}), {.width = 3, .color = Color{0xFF0000, 0.5}}));
    root.addChild(std::make_shared<Bitmap>(picture));
    root.children().back()->setPosition({30, 20});
    root.addChild(std::make_shared<Shape>(Graphics().fill(Path::ellipse({60, 40, 50, 50}), Color{0x0080FF, 0.6})));
    const auto group = std::make_shared<Container>();
    group->addChild(block({100, 60, 60, 60}, 0xFFC030));
    group->setAlpha(0.5);
    root.addChild(group);
    root.addChild(block({140, 10, 50, 50}, 0x00FF00));
    // The block spans x 140 to 190 and y 10 to 60, and the mask leaves x 150 to 170 and y 20 to 60
    // of it.
    root.children().back()->setMask(Rect{150, 20, 20, 60});
    const auto hiddenGroup = std::make_shared<Container>();
    hiddenGroup->addChild(block({20, 110, 20, 20}, 0xFF00FF));
    hiddenGroup->setAlpha(0.5);
    root.addChild(hiddenGroup);
    // Opaque, and covers the faded group's square at (20, 110) to (40, 130) completely.
    root.addChild(block({10, 100, 40, 40}, 0x202020));
    // Spans the whole window with zero alpha, so its size must not be taken as hiding what lies
    // beneath.
    root.addChild(std::make_shared<Shape>(Graphics().fill(Path::rectangle({0, 0, 200, 150}), Color{0, 0})));
    root.addChild(std::make_shared<Shape>(Graphics().stroke(Path::rectangle({5, 105, 180, 40}, 8), {.width = 2})));

    Renderer renderer(0xFFF8EC);
    renderer.resize(400, 300, 2);
    renderer.render(root);
    const auto painted = renderer.snapshot();
    Surface fresh(400, 300, 0xFFFFF8EC);
    // Same scene at the same scale of 2, painted in one pass without the renderer.
    fresh.draw(root, Matrix().scaled(2, 2));
    int worst = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int(painted->pixel(x, y) >> shift & 0xFF) -
                                                 int(fresh.pixel(x, y) >> shift & 0xFF)));
    // The largest difference in a channel, alpha included, must be zero: even a rounding step of
    // one fails.
    EXPECT_EQ(worst, 0);
}

} // namespace
} // namespace runtime
