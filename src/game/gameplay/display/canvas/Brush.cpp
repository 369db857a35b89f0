/*
 * Collects the pieces of a stroke as the pointer moves and draws them together on commit. `moveTo`
 * and `lineTo` queue pieces through `addStroke`, and `drawCanvas` paints the queue and empties it.
 * Stroke objects stay in the pool and are given new points, so the queue is the part of the pool
 * below `m_currentIndex`.
 */
#include "game/gameplay/display/canvas/Brush.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A brush of size 48 steps 4 units; sizes of 12 and below step 1, the floor set in
// `strokeSeparation`.
constexpr double STAMPS_PER_SIZE = 12;
// A replayed segment ends exactly on a step of the drawer's brush; rounding must not cost it that step.
constexpr double STEP_TOLERANCE = 1e-6;

} // namespace

Brush::Brush(StrokeKind kind, const runtime::Drawable* skin, std::optional<runtime::ColorTransform> colors, double size,
             runtime::Blend blend)
    : m_skin(skin),
      m_strokeType(kind),
      m_color(colors.value_or(runtime::ColorTransform{})),
      m_size(size),
      m_blendMode(blend)
{
    m_color.setColor(0);
    m_color.alphaMultiplier *= kind.alpha;
}

bool Brush::drawCanvas(ICanvas& canvas)
{
    if (m_currentIndex == 0)
        return false;
    for (; m_minIndex < m_currentIndex; ++m_minIndex)
        m_strokes[m_minIndex]->drawCanvas(canvas, m_skin, m_color, m_size, m_blendMode);
    m_minIndex = 0;
    m_currentIndex = 0;
    return true;
}

void Brush::moveTo(double x, double y)
{
    m_previousPoint = runtime::Point{x, y};
    // A piece of no length, so that a press without a drag still queues something to draw.
    addStroke(*m_previousPoint, *m_previousPoint);
}

bool Brush::lineTo(double x, double y)
{
    if (!m_previousPoint)
        return false;
    const runtime::Point target{x, y};
    const double spacing = strokeSeparation();
    double distance = (target - *m_previousPoint).length();
    // Written as a negated comparison so that a NaN distance is refused too. The spacing is at
    // least 1, so the division below never meets zero.
    if (!(distance >= spacing - STEP_TOLERANCE))
        return false;
    if (m_strokeType.joinsPoints) {
        addStroke(*m_previousPoint, target);
        m_previousPoint = target;
        return true;
    }
    const runtime::Point step = (target - *m_previousPoint) * (spacing / distance);
    // With spacing 4 and a target 10 away, this adds pieces ending at 4 and 8. The current point
    // stays at 8, and the last 2 units count towards the next call.
    for (; distance >= spacing - STEP_TOLERANCE; distance -= spacing) {
        const runtime::Point next = *m_previousPoint + step;
        addStroke(*m_previousPoint, next);
        m_previousPoint = next;
    }
    return true;
}

void Brush::reset()
{
    m_previousPoint.reset();
    m_minIndex = 0;
    m_currentIndex = 0;
}

double Brush::strokeSeparation() const
{
    return std::max(1.0, m_size / STAMPS_PER_SIZE);
}

void Brush::addStroke(runtime::Point begin, runtime::Point end)
{
    if (m_currentIndex < m_strokes.size())
        m_strokes[m_currentIndex]->setPoints(begin, end);
    else
        m_strokes.push_back(m_strokeType.make(begin, end));
    ++m_currentIndex;
}

} // namespace game
