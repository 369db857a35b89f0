#include "game/gameplay/display/shapes/ShapeTracer.h"
#include "game/gameplay/display/shapes/ShapeType.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using runtime::Point;

class Shapes : public ::testing::Test {
protected:
    Shapes()
    {
        stage->resize(1024, 768);
        stage->addChild(tracer->clip());
        tracer->addListener(ShapeTracer::END_DRAW_SHAPE, tracer.get(), [this] { ++ended; });
    }

    void drag(Point from, Point to)
    {
        stage->pointerPress(from);
        stage->pointerMove(to);
        stage->runFrame();
        stage->pointerRelease(to);
    }

    /// Where a point of the finished shape lies on the stage.
    Point placed(std::size_t index) const { return tracer->matrix().map(tracer->points().at(index)); }

    /// The handles stand on a rectangle placed at whole pixels, so what they do is off by less than one.
    static void expectNear(Point actual, Point expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1);
        EXPECT_NEAR(actual.y, expected.y, 1);
    }

    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    std::shared_ptr<ShapeTracer> tracer = std::make_shared<ShapeTracer>();
    int ended = 0;
};

TEST_F(Shapes, TracesAPointAsACircleOfEqualPoints)
{
    tracer->drawShape(ShapeType::CIRCLE);
    drag({300, 200}, {300, 200});
    stage->pointerPress({10, 10});
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(tracer->points().size(), 101u);
    expectNear(placed(100), {300, 200});
}

TEST_F(Shapes, MovesASquareByItsCentreHandle)
{
    tracer->drawShape(ShapeType::SQUARE);
    drag({100, 100}, {200, 200});
    ASSERT_EQ(tracer->points().size(), 4u);
    drag({200, 200}, {250, 220});
    EXPECT_EQ(ended, 0);
    stage->pointerPress({900, 700});
    EXPECT_EQ(ended, 1);
    // The first corner lies at 45 degrees from the centre: lower right.
    expectNear(placed(0), {350, 320});
}

TEST_F(Shapes, MirrorsWhenACornerIsDraggedPastTheOppositeOne)
{
    tracer->drawShape(ShapeType::SQUARE);
    drag({100, 100}, {200, 200});
    // The inner disc of the lower right corner resizes.
    drag({300, 300}, {50, 50});
    stage->pointerPress({900, 700});
    EXPECT_LT(tracer->matrix().a, 0);
    EXPECT_LT(tracer->matrix().d, 0);
    expectNear(placed(0), {50, 50});
}

TEST_F(Shapes, TurnsUntilTheHeldCornerPointsAtThePointer)
{
    tracer->drawShape(ShapeType::SQUARE);
    drag({100, 100}, {200, 200});
    // The outer disc of the upper right corner turns the square about its centre.
    drag({318, 100}, {200, 400});
    stage->pointerPress({900, 700});
    expectNear(placed(3), {200, 200 + 100 * std::sqrt(2.0)});
}

TEST_F(Shapes, StartsNothingForAnUnknownType)
{
    tracer->drawShape(7);
    drag({100, 100}, {200, 200});
    stage->pointerPress({10, 10});
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(tracer->points().empty());
}

} // namespace
} // namespace game
