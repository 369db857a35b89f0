/*
 * Builds a clip with a single shape in the constructor, then repaints that shape from the stored
 * size and colour on each change.
 */
#include "vantorix/ui/display/components/DisplayUIRectangle.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace vantorix {

DisplayUIRectangle::DisplayUIRectangle() : m_shape(std::make_shared<runtime::Shape>())
{
    auto clip = std::make_shared<runtime::Clip>();
    clip->addChild(m_shape);
    setContent(clip);
    // Run here, once the content is set, so the rectangle is ready as soon as it is constructed.
    DisplayUIComponent::initComponent();
}

DisplayUIRectangle::~DisplayUIRectangle() = default;

void DisplayUIRectangle::setColor(int color)
{
    m_color = color;
    draw();
}

void DisplayUIRectangle::setSize(double width, double height)
{
    // 10.9 becomes 10, and 0.9 becomes 0, which draws nothing.
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    draw();
}

void DisplayUIRectangle::draw()
{
    auto& graphics = m_shape->graphics();
    // Cleared before the size is checked, so a size of zero or less also removes the old block.
    graphics.clear();
    if (m_width > 0 && m_height > 0)
        graphics.fill(runtime::Path::rectangle({0, 0, static_cast<double>(m_width), static_cast<double>(m_height)}),
                      runtime::Color{static_cast<runtime::Rgb>(m_color) & 0xFFFFFF});
}

} // namespace vantorix
