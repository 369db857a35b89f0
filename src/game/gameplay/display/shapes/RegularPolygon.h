#pragma once

#include "runtime/geometry/Geometry.h"

#include <vector>

namespace game {

class IPolygonTracer;

/// A closed outline of points that draws itself into a tracer through a transform.
class RegularPolygon {
public:
    RegularPolygon(std::vector<runtime::Point> points, IPolygonTracer* tracer)
        : m_points(std::move(points)), m_polygonTracer(tracer)
    {
    }

    void draw(const runtime::Matrix& matrix, bool clearFirst = true) const;

    IPolygonTracer* polygonTracer() const { return m_polygonTracer; }
    void setPolygonTracer(IPolygonTracer* tracer) { m_polygonTracer = tracer; }

private:
    std::vector<runtime::Point> m_points;
    IPolygonTracer* m_polygonTracer;
};

} // namespace game
