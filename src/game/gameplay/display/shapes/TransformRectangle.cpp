/*
 * Keeps a shape's transform in one matrix and changes it as the user drags the centre or a corner.
 * Handles dispatch events; the matching method adjusts the matrix, and update() then moves handles
 * and outline to where the matrix takes them and dispatches UPDATE_TRANSFORM. A listener answers
 * by redrawing the shape through clear, moveTo and lineTo. initialize() makes the handles, so it
 * must run before any update, and after adding a listener that needs the first one.
 */
#include "game/gameplay/display/shapes/TransformRectangle.h"

#include "game/gameplay/display/shapes/CenterControlPoint.h"
#include "game/gameplay/display/shapes/VertexControlPoint.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

using runtime::Point;

namespace {

constexpr runtime::LineStyle SHAPE_INK{.width = 1, .color = {0x000000}};
constexpr runtime::LineStyle OUTLINE_INK{.width = 1, .color = {0x000000, 0.5}};

// The corner's place in the untransformed rectangle, set once by initialize(); x1 and y1 serve
// just for working out a resize.
Point place(const VertexControlPoint& corner)
{
    return {static_cast<double>(corner.x0), static_cast<double>(corner.y0)};
}

} // namespace

TransformRectangle::TransformRectangle(int x, int y, int width, int height)
    : m_width(width),
      m_height(height),
      m_drawing(std::make_shared<runtime::Shape>()),
      m_outline(std::make_shared<runtime::Shape>())
{
    setPosition({static_cast<double>(x), static_cast<double>(y)});
    addChild(m_drawing);
}

TransformRectangle::~TransformRectangle() = default;

void TransformRectangle::initialize()
{
    const std::array<Point, 4> places{Point{0, 0},
                                      {static_cast<double>(m_width), 0},
                                      {static_cast<double>(m_width), static_cast<double>(m_height)},
                                      {0, static_cast<double>(m_height)}};
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        m_corners[index] = std::make_shared<VertexControlPoint>();
        m_corners[index]->x0 = m_corners[index]->x1 = static_cast<int>(places[index].x);
        m_corners[index]->y0 = m_corners[index]->y1 = static_cast<int>(places[index].y);
    }
    // The corners run clockwise from the top left; the neighbours, the next links and the scales
    // in onResize rest on this order.
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = m_corners;
    // First the neighbour that follows the corner's horizontal movement, then the one that follows
    // its vertical movement: for the top left, the bottom left and the top right.
    const std::array<std::pair<VertexControlPoint*, VertexControlPoint*>, 4> neighbours{
        std::pair{bottomLeft.get(), topRight.get()}, std::pair{bottomRight.get(), topLeft.get()},
        std::pair{topRight.get(), bottomLeft.get()}, std::pair{topLeft.get(), bottomRight.get()}};
    m_center = std::make_shared<CenterControlPoint>();
    m_center->setPosition({m_width / 2.0, m_height / 2.0});
    addChild(m_center);
    m_center->addListener(CenterControlPoint::MOVE_CENTER_POINT, this, &TransformRectangle::onMoveCenter);
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        auto& corner = *m_corners[index];
        corner.horizontalNeighbor = neighbours[index].first;
        corner.verticalNeighbor = neighbours[index].second;
        corner.next = m_corners[(index + 1) % m_corners.size()].get();
        addChild(m_corners[index]);
        corner.addListener(VertexControlPoint::ROTATE_CONTROL_POINT, this, &TransformRectangle::onRotate);
        corner.addListener(VertexControlPoint::MOVE_CONTROL_POINT, this, &TransformRectangle::onResize);
    }
    // The outline is added after the handles, so it must not take the presses meant for them.
    m_outline->setTakesInput(false);
    addChild(m_outline);
    m_matrix = {};
    update();
}

void TransformRectangle::moveTo(double x, double y)
{
    m_pen = Point{x, y};
}

void TransformRectangle::lineTo(double x, double y)
{
    const Point to{x, y};
    if (m_pen)
        m_drawing->graphics().stroke(runtime::Path::line(*m_pen, to), SHAPE_INK);
    m_pen = to;
}

void TransformRectangle::clear()
{
    m_drawing->graphics().clear();
    m_pen.reset();
}

void TransformRectangle::onRotate(const runtime::Event& event)
{
    const auto& corner = static_cast<const VertexControlPoint&>(*event.target());
    const Point center = m_center->position();
    const Point toPointer = pointer() - center;
    // With the pointer on the centre there is no direction to turn to.
    if (toPointer.length() == 0)
        return;
    const Point toCorner = corner.position() - center;
    // The turn is what separates corner and pointer as seen from the centre: a corner at 45
    // degrees and a pointer at 60 give 15. Since the corner's current position is used, each event
    // adds just the part still missing.
    const double turn = std::atan2(toPointer.y, toPointer.x) - std::atan2(toCorner.y, toCorner.x);
    // Moving the centre to the origin and back keeps it in place during the turn. atan2 gives
    // radians, while rotated() is given degrees.
    m_matrix = m_matrix.translated(-center.x, -center.y).rotated(turn * 180 / M_PI).translated(center.x, center.y);
    update();
}

void TransformRectangle::onResize(const runtime::Event& event)
{
    auto& held = static_cast<VertexControlPoint&>(*event.target());
    const auto inverse = m_matrix.inverted();
    if (!inverse)
        return;
    // Resizing is worked out in the untransformed rectangle, where the sides are upright however
    // far the shape is turned.
    const Point q = inverse->map(pointer());
    // A rectangle squeezed almost flat maps the pointer out of all reason.
    constexpr double REACH = 1 << 20;
    // Negating the comparison turns away NaN too, which would pass a plain test for too large; the
    // casts to int below need a finite value in range.
    if (!(std::abs(q.x) < REACH && std::abs(q.y) < REACH))
        return;
    const int qx = static_cast<int>(std::trunc(q.x));
    const int qy = static_cast<int>(std::trunc(q.y));
    // Two steps round the ring lead to the opposite corner, which stays fixed while the held one
    // moves.
    VertexControlPoint& opposite = *held.next->next;
    opposite.x1 = opposite.x0;
    opposite.y1 = opposite.y0;
    held.x1 = qx;
    held.y1 = qy;
    held.horizontalNeighbor->x1 = qx;
    held.horizontalNeighbor->y1 = held.horizontalNeighbor->y0;
    held.verticalNeighbor->x1 = held.verticalNeighbor->x0;
    held.verticalNeighbor->y1 = qy;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = m_corners;
    // A flat rectangle keeps its scale along the axis that it has no length in.
    const double scaleX = topRight->x0 != 0 ? static_cast<double>(topRight->x1 - topLeft->x1) / topRight->x0 : 1;
    const double scaleY = bottomLeft->y0 != 0 ? static_cast<double>(bottomLeft->y1 - topLeft->y1) / bottomLeft->y0 : 1;
    // Takes the old rectangle to the new one. For 100 by 50, dragging the bottom right to (150,
    // 100) gives scales 1.5 and 2 with no shift; dragging the top left to (20, 10) gives 0.8 both
    // ways and a shift of (20, 10). Dragging past the opposite corner makes a scale negative and
    // mirrors the shape.
    const runtime::Matrix resize{
        scaleX, 0, 0, scaleY, static_cast<double>(topLeft->x1), static_cast<double>(topLeft->y1)};
    // The resize applies before the earlier transform, so it follows the rectangle's own sides. x0
    // and y0 stay as they are, because the matrix carries the whole change.
    m_matrix = resize.then(m_matrix);
    update();
}

void TransformRectangle::onMoveCenter()
{
    // Measured from where the centre stands now, so the shift is zero once it has caught up with
    // the pointer.
    const Point shift = pointer() - m_center->position();
    m_matrix = m_matrix.translated(shift.x, shift.y);
    update();
}

void TransformRectangle::update()
{
    Point sum;
    std::vector<Point> corners;
    for (const auto& corner : m_corners) {
        corner->setPosition(m_matrix.map(place(*corner)));
        corners.push_back(corner->position());
        sum = sum + corner->position();
    }
    // These transforms keep the middle of the rectangle at the mean of its corners, so a quarter
    // of their sum is its place.
    m_center->setPosition(sum * 0.25);
    auto& outline = m_outline->graphics();
    outline.clear();
    outline.stroke(runtime::Path::polygon(corners), OUTLINE_INK);
    // Comes last, so that listeners see a matrix, handles and outline that agree.
    dispatch(UPDATE_TRANSFORM);
}

Point TransformRectangle::pointer()
{
    auto* stage = this->stage();
    // In the same coordinates as the handles' positions, so the two can be subtracted directly.
    return stage ? globalToLocal(stage->pointerPosition()) : Point{};
}

} // namespace game
