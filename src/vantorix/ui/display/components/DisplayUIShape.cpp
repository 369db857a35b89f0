/*
 * Draws one rectangle or ellipse, filled or stroked, on a shape inside the clip that the widget
 * uses as its content. The four public drawing calls and the repeat all go through one private
 * step, which remembers the kind and paints it from the stored size, colour and stroke.
 */
#include "vantorix/ui/display/components/DisplayUIShape.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace vantorix {

DisplayUIShape::DisplayUIShape() : m_shape(std::make_shared<runtime::Shape>())
{
    auto clip = std::make_shared<runtime::Clip>();
    clip->addChild(m_shape);
    setContent(clip);
}

DisplayUIShape::~DisplayUIShape() = default;

void DisplayUIShape::fillRectangle()
{
    draw(Drawing::FillRectangle);
}

void DisplayUIShape::fillEllipse()
{
    draw(Drawing::FillEllipse);
}

void DisplayUIShape::strokeRectangle()
{
    draw(Drawing::StrokeRectangle);
}

void DisplayUIShape::strokeEllipse()
{
    draw(Drawing::StrokeEllipse);
}

void DisplayUIShape::redraw()
{
    draw(m_drawing);
}

void DisplayUIShape::draw(Drawing drawing)
{
    m_drawing = drawing;
    // Before the first drawing there is nothing to repeat, so a redraw ends here and leaves the
    // graphics untouched.
    if (drawing == Drawing::None)
        return;
    auto& graphics = m_shape->graphics();
    // Without this the new outline would be added to the old one.
    graphics.clear();
    const runtime::Rect area{0, 0, static_cast<double>(m_width), static_cast<double>(m_height)};
    const bool ellipse = drawing == Drawing::FillEllipse || drawing == Drawing::StrokeEllipse;
    auto path = ellipse ? runtime::Path::ellipse(area) : runtime::Path::rectangle(area);
    // Keeps the low 24 bits: 0x1336699 is drawn as 0x336699.
    const runtime::Color color{static_cast<runtime::Rgb>(m_color) & 0xFFFFFF};
    if (drawing == Drawing::FillRectangle || drawing == Drawing::FillEllipse)
        graphics.fill(std::move(path), color);
    else
        graphics.stroke(std::move(path),
                        runtime::LineStyle{.width = static_cast<double>(m_strokeSize), .color = color});
}

} // namespace vantorix
