#include "game/gameplay/display/shapes/CircleTracer.h"

#include "game/gameplay/display/shapes/Tracer.h"
#include "runtime/paint/Graphics.h"

#include <cmath>
#include <numbers>

namespace game {

using runtime::Point;

namespace {

constexpr double CIRCLE_STEP = 2 * std::numbers::pi / 100;

} // namespace

std::vector<Point> CircleTracer::points(Point press, Point release) const
{
    const double radius = (press - release).length();
    std::vector<Point> points;
    // Summed step by step, the angle stops a hair short of a full turn: 101 points.
    for (double angle = 0; angle < 2 * std::numbers::pi; angle += CIRCLE_STEP)
        points.push_back(around(release, radius, angle));
    return points;
}

void CircleTracer::outline(runtime::Graphics& preview, Point center, double radius) const
{
    strokePolygon(preview, points(center + Point{radius, 0}, center));
}

} // namespace game
