/*
 * Computes three corner points at one distance from a centre: the top, then lower left, then lower
 * right.
 */
#include "game/gameplay/display/shapes/TriangleTracer.h"

#include "game/gameplay/display/shapes/Tracer.h"

#include <cmath>

namespace game {

using runtime::Point;

std::vector<Point> TriangleTracer::corners(Point center, double radius)
{
    const auto corner = [&](double angle) {
        return Point{center.x - radius * std::cos(radians(angle)), center.y - radius * std::sin(radians(angle))};
    };
    // With centre (0, 0) and radius 10 this gives (0, -10), about (-8.66, 5) and about (8.66, 5),
    // y growing downwards.
    return {{center.x, center.y - radius}, corner(-30), corner(-150)};
}

} // namespace game
