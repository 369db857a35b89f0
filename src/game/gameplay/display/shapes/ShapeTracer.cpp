/*
 * Takes one shape from drawShape to the END_DRAW_SHAPE event. The tracer for its type turns a
 * press and drag into points, which are made relative to the corner of their bounds and handed to
 * a transform rectangle on the stage. Each update of that rectangle redraws the outline through
 * its matrix. The next press that reaches the stage settles the final matrix, removes the
 * rectangle and dispatches the event.
 */
#include "game/gameplay/display/shapes/ShapeTracer.h"

#include "game/gameplay/display/shapes/CircleTracer.h"
#include "game/gameplay/display/shapes/LineTracer.h"
#include "game/gameplay/display/shapes/RegularPolygon.h"
#include "game/gameplay/display/shapes/ShapeType.h"
#include "game/gameplay/display/shapes/SquareTracer.h"
#include "game/gameplay/display/shapes/TransformRectangle.h"
#include "game/gameplay/display/shapes/TriangleTracer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

using runtime::Point;
using runtime::PointerEvent;

ShapeTracer::ShapeTracer()
    : m_clip(std::make_shared<runtime::Container>()), m_drawing(std::make_shared<runtime::Shape>())
{
    m_clip->addChild(m_drawing);
    m_clip->addListener(runtime::Event::ADDED_TO_STAGE, this, &ShapeTracer::onAddedToStage);
}

ShapeTracer::~ShapeTracer()
{
    // The rectangle is a child of the stage, not of the clip, so it would not leave along with the
    // clip.
    if (m_transformRectangle)
        m_transformRectangle->removeFromParent();
}

void ShapeTracer::drawShape(int shapeType)
{
    Tracer* tracer = tracerOf(shapeType);
    if (!tracer)
        return;
    // The type travels with the callback, so the points come from the same tracer that showed the
    // preview.
    tracer->begin(
        runtime::bound(this, [this, shapeType](Point press, Point release) { onTraced(shapeType, press, release); }));
}

void ShapeTracer::moveTo(double x, double y)
{
    m_pen = Point{x, y};
}

void ShapeTracer::lineTo(double x, double y)
{
    const Point to{x, y};
    // The first line after a clear has no start, so it just sets the pen.
    if (m_pen)
        m_drawing->graphics().stroke(runtime::Path::line(*m_pen, to), {.width = 1, .color = {0x000000}});
    m_pen = to;
}

void ShapeTracer::clear()
{
    m_drawing->graphics().clear();
    m_pen.reset();
}

void ShapeTracer::onAddedToStage()
{
    // Taken off at once, so the tracers are made a single time and stay tied to this first stage.
    m_clip->removeListener(runtime::Event::ADDED_TO_STAGE, this, &ShapeTracer::onAddedToStage);
    const auto stage = runtime::share<runtime::Container>(*m_clip->stage());
    m_lineTracer = std::make_shared<LineTracer>(stage);
    m_circleTracer = std::make_shared<CircleTracer>(stage);
    m_squareTracer = std::make_shared<SquareTracer>(stage);
    m_triangleTracer = std::make_shared<TriangleTracer>(stage);
}

Tracer* ShapeTracer::tracerOf(int shapeType) const
{
    switch (shapeType) {
    case ShapeType::CIRCLE:
        return m_circleTracer.get();
    case ShapeType::SQUARE:
        return m_squareTracer.get();
    case ShapeType::TRIANGLE:
        return m_triangleTracer.get();
    case ShapeType::LINE:
        return m_lineTracer.get();
    default:
        return nullptr;
    }
}

void ShapeTracer::onTraced(int shapeType, Point press, Point release)
{
    auto* stage = m_clip->stage();
    if (!stage)
        return;
    if (m_transformRectangle)
        m_transformRectangle->removeFromParent();
    m_points = tracerOf(shapeType)->points(press, release);
    // The tracers return two points or more even for a click without a drag, so there is a first
    // one to start the bounds from.
    Point low = m_points.front();
    Point high = m_points.front();
    for (const Point point : m_points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Position and size are cut to whole numbers: bounds from 10.6 to 50.2 give x 10 and width 39.
    m_transformRectangle = std::make_shared<TransformRectangle>(
        static_cast<int>(std::trunc(low.x)), static_cast<int>(std::trunc(low.y)),
        static_cast<int>(std::trunc(high.x - low.x)), static_cast<int>(std::trunc(high.y - low.y)));
    stage->addChild(m_transformRectangle);
    // The rectangle's matrix starts as the identity with its top left corner at the origin, so the
    // points must start there too.
    for (Point& point : m_points)
        point = point - low;
    m_p0 = low;
    // The polygon keeps a plain pointer to the rectangle, so it is replaced and dropped along with
    // it.
    m_regularPolygon = std::make_unique<RegularPolygon>(m_points, m_transformRectangle.get());
    // The listener and the polygon must be in place before initialize(), whose first update draws
    // the shape.
    m_transformRectangle->addListener(TransformRectangle::UPDATE_TRANSFORM, this, &ShapeTracer::onUpdateTransform);
    m_transformRectangle->initialize();
    // The press that traced the shape is over; the next one that no handle takes ends it.
    stage->addListener(PointerEvent::PRESS, this, &ShapeTracer::onEndPress);
}

void ShapeTracer::onUpdateTransform()
{
    m_regularPolygon->draw(m_transformRectangle->matrix());
}

void ShapeTracer::onEndPress()
{
    if (auto* stage = m_clip->stage())
        stage->removeListener(PointerEvent::PRESS, this, &ShapeTracer::onEndPress);
    // Read before the rectangle is dropped. Adding the corner of the bounds leads from relative
    // points to the stage: with an untouched matrix and a corner at (10, 20), the point (0, 0)
    // lands on (10, 20).
    m_matrix = m_transformRectangle->matrix().translated(m_p0.x, m_p0.y);
    m_transformRectangle->removeFromParent();
    m_transformRectangle = nullptr;
    m_regularPolygon = nullptr;
    // Comes last, so that listeners find the matrix settled and may start another shape.
    dispatch(END_DRAW_SHAPE);
}

} // namespace game
