#include "server/rooms/Sketch.h"

#include <cmath>

namespace server {

bool Sketch::add(const protocol::drawing::LineDraw& line)
{
    const double length = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    if (std::ssize(m_elements) >= m_bounds.maxElements || m_strokeLength + length > m_bounds.maxStrokeLength)
        return false;
    m_strokeLength += length;
    m_elements.emplace_back(protocol::drawing::RecordedLine{0, line.ms, line.x1, line.y1, line.x2, line.y2, line.color,
                                                            line.size, line.brush});
    return true;
}

bool Sketch::add(const protocol::drawing::StencilDraw& stencil)
{
    if (std::ssize(m_elements) >= m_bounds.maxElements || m_stencils >= m_bounds.maxStencils)
        return false;
    ++m_stencils;
    m_elements.emplace_back(protocol::drawing::RecordedStencil{1, stencil});
    return true;
}

protocol::drawing::InRoundJoin Sketch::replay(double secondsLeft, int hardness, int drawerId) const
{
    return {secondsLeft, hardness, drawerId, m_elements};
}

} // namespace server
