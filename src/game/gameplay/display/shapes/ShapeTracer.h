#pragma once

#include "game/gameplay/display/IPolygonTracer.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/geometry/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace runtime {
class Container;
class Shape;
} // namespace runtime

namespace game {

class RegularPolygon;
class TransformRectangle;
class Tracer;

/// Lets the user trace a line, circle, square or triangle on the stage, then move, resize and turn it.
class ShapeTracer : public runtime::EventDispatcher, public IPolygonTracer {
public:
    static constexpr std::string_view END_DRAW_SHAPE = "enddrawshape";

    ShapeTracer();
    ~ShapeTracer() override;

    /// Must be on the stage before `drawShape`.
    const std::shared_ptr<runtime::Container>& clip() const { return m_clip; }
    /// A `ShapeType`; any other value starts nothing.
    void drawShape(int shapeType);
    /// After "enddrawshape": the transform that takes `points` to stage pixels.
    const runtime::Matrix& matrix() const { return m_matrix; }
    const std::vector<runtime::Point>& points() const { return m_points; }

    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void clear() override;

private:
    void onAddedToStage();
    void onTraced(int shapeType, runtime::Point press, runtime::Point release);
    /// Null for a shape type outside 0 to 3, or before the clip has reached the stage.
    Tracer* tracerOf(int shapeType) const;
    void onUpdateTransform();
    void onEndPress();

    std::shared_ptr<runtime::Container> m_clip;
    std::shared_ptr<runtime::Shape> m_drawing;
    std::optional<runtime::Point> m_pen;
    std::shared_ptr<Tracer> m_lineTracer;
    std::shared_ptr<Tracer> m_circleTracer;
    std::shared_ptr<Tracer> m_squareTracer;
    std::shared_ptr<Tracer> m_triangleTracer;
    std::shared_ptr<TransformRectangle> m_transformRectangle;
    std::unique_ptr<RegularPolygon> m_regularPolygon;
    std::vector<runtime::Point> m_points;
    runtime::Matrix m_matrix;
    runtime::Point m_p0;
};

} // namespace game
