#pragma once

#include "game/gameplay/display/IPolygonTracer.h"
#include "runtime/display/Container.h"

#include <array>
#include <optional>

namespace runtime {
class Shape;
}

namespace game {

class CenterControlPoint;
class VertexControlPoint;

/// A rectangle with handles that move, resize and turn whatever is traced into it.
class TransformRectangle : public runtime::Container, public IPolygonTracer {
public:
    static constexpr std::string_view UPDATE_TRANSFORM = "updatetransform";

    TransformRectangle(int x, int y, int width, int height);
    ~TransformRectangle() override;

    /// Makes the handles and draws the outline.
    void initialize();
    /// From the untransformed rectangle to where it now lies, in this node's space.
    const runtime::Matrix& matrix() const { return m_matrix; }

    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void clear() override;

private:
    void onRotate(const runtime::Event& event);
    void onResize(const runtime::Event& event);
    void onMoveCenter();
    void update();
    runtime::Point pointer();

    int m_width;
    int m_height;
    std::array<std::shared_ptr<VertexControlPoint>, 4> m_corners;
    std::shared_ptr<CenterControlPoint> m_center;
    std::shared_ptr<runtime::Shape> m_drawing;
    std::shared_ptr<runtime::Shape> m_outline;
    std::optional<runtime::Point> m_pen;
    runtime::Matrix m_matrix;
};

} // namespace game
