/*
 * Sets four corners a quarter turn apart, clockwise on screen from the lower right; radius 10
 * gives sides of about 14.14.
 */
#include "game/gameplay/display/shapes/SquareTracer.h"

#include "game/gameplay/display/shapes/Tracer.h"

namespace game {

using runtime::Point;

std::vector<Point> SquareTracer::corners(Point center, double radius)
{
    std::vector<Point> corners;
    for (const double angle : {45.0, 135.0, 225.0, 315.0})
        corners.push_back(around(center, radius, radians(angle)));
    return corners;
}

} // namespace game
