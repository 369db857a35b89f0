/*
 * Works out the points of four shapes from a press and a release. The line takes the two as its
 * ends; the others take the release as centre and its distance from the press as radius. For
 * those, points() and outline() use the same formula, so the preview shown during the drag matches
 * the result.
 */
#include "game/gameplay/display/shapes/ShapeTracers.h"

#include "runtime/paint/Graphics.h"

#include <cmath>
#include <numbers>

namespace game {

using runtime::Point;

namespace {

// A hundredth of a turn, or 3.6 degrees.
constexpr double CIRCLE_STEP = 2 * std::numbers::pi / 100;

Point around(Point center, double radius, double radians)
{
    return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

double degrees(double value)
{
    return value * std::numbers::pi / 180;
}

} // namespace

std::vector<Point> LineTracer::points(Point press, Point release) const
{
    return {press, release};
}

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
    // Of the press point only its distance from the centre counts, so one is made up straight to
    // the right.
    strokePolygon(preview, points(center + Point{radius, 0}, center));
}

std::vector<Point> SquareTracer::corners(Point center, double radius)
{
    std::vector<Point> corners;
    // Clockwise on screen from the lower right. With radius 10 that corner lies about 7.07 right
    // of and below the centre, so a side is about 14.14.
    for (const double angle : {45.0, 135.0, 225.0, 315.0})
        corners.push_back(around(center, radius, degrees(angle)));
    return corners;
}

std::vector<Point> SquareTracer::points(Point press, Point release) const
{
    return corners(release, (press - release).length());
}

void SquareTracer::outline(runtime::Graphics& preview, Point center, double radius) const
{
    strokePolygon(preview, corners(center, radius));
}

std::vector<Point> TriangleTracer::corners(Point center, double radius)
{
    // Offsets are subtracted here, which turns the angles half way round: with radius 10, -30
    // gives (-8.66, 5) from the centre, the lower left, and -150 gives (8.66, 5), the lower right.
    const auto corner = [&](double angle) {
        return Point{center.x - radius * std::cos(degrees(angle)), center.y - radius * std::sin(degrees(angle))};
    };
    return {{center.x, center.y - radius}, corner(-30), corner(-150)};
}

std::vector<Point> TriangleTracer::points(Point press, Point release) const
{
    return corners(release, (press - release).length());
}

void TriangleTracer::outline(runtime::Graphics& preview, Point center, double radius) const
{
    strokePolygon(preview, corners(center, radius));
}

} // namespace game
