/*
 * Passes the corner function the release point as centre and its distance from the press as
 * radius, so preview and result share one formula.
 */
#include "game/gameplay/display/shapes/CornersTracer.h"

#include "game/gameplay/display/shapes/Tracer.h"
#include "runtime/paint/Graphics.h"

namespace game {

using runtime::Point;

std::vector<Point> CornersTracer::points(Point press, Point release) const
{
    return m_corners(release, (press - release).length());
}

void CornersTracer::outline(runtime::Graphics& preview, Point center, double radius) const
{
    strokePolygon(preview, m_corners(center, radius));
}

} // namespace game
