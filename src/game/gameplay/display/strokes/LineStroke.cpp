/*
 * Draws a piece as a line built around its own origin and then moved into place on the canvas.
 */
#include "game/gameplay/display/strokes/LineStroke.h"

#include "game/gameplay/display/canvas/ICanvas.h"

#include <cmath>

namespace game {

void LineStroke::drawCanvas(ICanvas& canvas, const runtime::Drawable*, const runtime::ColorTransform& colors,
                            double size, runtime::Blend blend)
{
    // The graphics object is reused, so the line of an earlier call must go first.
    m_shape.clear();
    const runtime::Color ink{colors.color(), std::trunc(colors.alphaMultiplier)};
    // From (10, 10) to (13, 14) the path runs from (0, 0) to (3, 4), and the matrix below adds the
    // (10, 10).
    m_shape.stroke(runtime::Path::line({0, 0}, endPoint() - beginPoint()), {.width = size, .color = ink});
    canvas.draw(m_shape, runtime::Matrix().translated(beginPoint().x, beginPoint().y), &colors, blend);
}

} // namespace game
