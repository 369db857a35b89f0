/*
 * Replays a stored outline into a tracer, mapping each point through the matrix, and closes it by
 * going back to the first. Without a tracer or points it does nothing, not even the clearing.
 */
#include "game/gameplay/display/shapes/RegularPolygon.h"

#include "game/gameplay/display/IPolygonTracer.h"

namespace game {

void RegularPolygon::draw(const runtime::Matrix& matrix, bool clearFirst) const
{
    if (!m_polygonTracer || m_points.empty())
        return;
    if (clearFirst)
        m_polygonTracer->clear();
    const runtime::Point first = matrix.map(m_points.front());
    m_polygonTracer->moveTo(first.x, first.y);
    for (const auto& point : m_points) {
        const runtime::Point mapped = matrix.map(point);
        m_polygonTracer->lineTo(mapped.x, mapped.y);
    }
    m_polygonTracer->lineTo(first.x, first.y);
}

} // namespace game
