/*
 * Checks drawing nodes into a Surface and turning surfaces into picture files and back. Direct
 * calls return their result at once, whereas decodeLater answers through one of two callbacks when
 * the scheduler next advances. The colours are compared exactly except after JPEG, which is lossy.
 */
#include "runtime/core/Errors.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/paint/Surface.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

TEST(Pictures, ANodeDrawsThroughAnyTransformWithItsColours)
{
    auto group = std::make_shared<Container>();
    group->addChild(std::make_shared<Shape>(Graphics().fill(Path::rectangle({0, 0, 10, 4}), Color{0x00FF00})));
    Surface picture(40, 40);
    // A quarter turn and a mirror: the bar stands upright, right of x = 20.
    picture.draw(*group, Matrix().rotated(90).scaled(-1, 1).translated(20, 5), ColorTransform::tint(0x0000FF));
    // The turn maps (x, y) to (-y, x), the mirror to (y, x) and the shift to (20 + y, 5 + x). The
    // 10 by 4 bar thus fills x 20 to 24 and y 5 to 15. Without the mirror it would cover x = 17.
    EXPECT_EQ(picture.pixel(22, 10), 0xFF0000FFu);
    EXPECT_EQ(picture.pixel(17, 10), 0u);
    EXPECT_EQ(picture.pixel(22, 17), 0u);
    // Neither a flat nor a NaN matrix may paint. (2, 2) lies inside the bar as it would stand
    // untransformed.
    picture.draw(*group, Matrix().scaled(0, 1));
    picture.draw(*group, Matrix().scaled(std::nan(""), 1));
    EXPECT_EQ(picture.pixel(2, 2), 0u);
}

TEST(Pictures, JpegKeepsSizeAndColourAndFlattensOntoWhite)
{
    Surface picture(30, 20, 0xFFD03020);
    // Clears the left ten columns fully, since the erasing colour is opaque.
    picture.draw(Graphics().fill(Path::rectangle({0, 0, 10, 20}), Color{0, 1}), {}, {}, Blend::Erase);
    const auto decoded = Surface::decode(picture.encodeJpeg(95), {});
    ASSERT_EQ(decoded->width(), 30);
    ASSERT_EQ(decoded->height(), 20);
    // Allows each channel, alpha included, to be off by 12. The sampled points keep clear of the
    // edge at x = 10, where JPEG blurs the colours.
    const auto near = [](Argb pixel, Argb expected) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int(pixel >> shift & 0xFF) - int(expected >> shift & 0xFF)) > 12)
                return false;
        return true;
    };
    EXPECT_TRUE(near(decoded->pixel(25, 10), 0xFFD03020)) << std::hex << decoded->pixel(25, 10);
    EXPECT_TRUE(near(decoded->pixel(3, 10), 0xFFFFFFFF)) << std::hex << decoded->pixel(3, 10);
}

TEST(Pictures, DecodingLaterAnswersAfterTheCallOnceEither)
{
    Scheduler::instance().reset();
    const std::string good = Surface(3, 2, 0xFF000000).encodePng();
    std::vector<std::string> outcomes;
    const auto decoded = [&](std::shared_ptr<Surface> picture) {
        outcomes.push_back(std::to_string(picture->width()));
    };
    const auto failed = [&](const std::string&) { outcomes.push_back("failed"); };
    Surface::decodeLater(good, {}, decoded, failed);
    Surface::decodeLater(good, {.bytes = 10}, decoded, failed);
    // A PNG's signature and header chunk take 33 bytes, so 30 end inside the header.
    Surface::decodeLater(good.substr(0, 30), {}, decoded, failed);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    // Advancing by no time is enough to deliver the answers, in the order of the calls.
    Scheduler::instance().advance(0);
    EXPECT_THAT(outcomes, testing::ElementsAre("3", "failed", "failed"));
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

} // namespace
} // namespace runtime
