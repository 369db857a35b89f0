#pragma once

#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"
#include "runtime/paint/Style.h"

#include <memory>

namespace runtime {
class Drawable;
}

namespace game {

class ICanvas;

/// One piece of a stroke, from its begin point to its end point in canvas units; kinds decide how it looks.
class Stroke {
public:
    Stroke(runtime::Point begin, runtime::Point end) : m_beginPoint(begin), m_endPoint(end) {}
    virtual ~Stroke() = default;

    /// Draws nothing here.
    virtual void drawCanvas(ICanvas& canvas, const runtime::Drawable* skin, const runtime::ColorTransform& colors,
                            double size, runtime::Blend blend);

    runtime::Point beginPoint() const { return m_beginPoint; }
    runtime::Point endPoint() const { return m_endPoint; }
    /// For the brush that reuses the piece.
    void setPoints(runtime::Point begin, runtime::Point end)
    {
        m_beginPoint = begin;
        m_endPoint = end;
    }

private:
    runtime::Point m_beginPoint;
    runtime::Point m_endPoint;
};

/// What a brush needs of its kind of piece: how to make one, its opacity, and whether it joins pointer positions
/// with lines instead of stepping at the spacing.
struct StrokeKind {
    std::unique_ptr<Stroke> (*make)(runtime::Point begin, runtime::Point end);
    double alpha = 1;
    bool joinsPoints = false;

    template <class Kind>
    static StrokeKind of()
    {
        return {[](runtime::Point begin, runtime::Point end) -> std::unique_ptr<Stroke> {
                    return std::make_unique<Kind>(begin, end);
                },
                Kind::ALPHA, Kind::JOINS_POINTS};
    }
};

} // namespace game
