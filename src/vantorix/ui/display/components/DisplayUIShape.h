/*
 * Declares a widget that separates describing a shape from painting it. The setters only store
 * numbers, so a new size or colour shows after the next drawing call or redraw, and several can be
 * changed for the cost of one painting.
 */
#pragma once

#include "vantorix/ui/components/UIShape.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

#include <functional>

namespace runtime {
class Shape;
}

namespace vantorix {

/// A shape drawn in code on a clip of its own.
class DisplayUIShape : public DisplayUIComponent, public virtual UIShape {
public:
    DisplayUIShape();
    ~DisplayUIShape() override;

    int shapeWidth() const override { return m_width; }
    void setShapeWidth(int width) override { m_width = width; }
    int shapeHeight() const override { return m_height; }
    void setShapeHeight(int height) override { m_height = height; }
    int color() const override { return m_color; }
    void setColor(int color) override { m_color = color; }
    int strokeSize() const override { return m_strokeSize; }
    void setStrokeSize(int size) override { m_strokeSize = size; }
    void fillRectangle() override;
    void fillEllipse() override;
    void strokeRectangle() override;
    void strokeEllipse() override;
    /// Repeats the last drawing at the current size and colour.
    void redraw() override;

private:
    // None stands until the first drawing call and makes a redraw do nothing.
    enum class Drawing { None, FillRectangle, FillEllipse, StrokeRectangle, StrokeEllipse };

    void draw(Drawing drawing);

    // Also a child of the content clip, so painting on it changes what the widget shows.
    std::shared_ptr<runtime::Shape> m_shape;
    int m_color = 0;
    int m_width = 0;
    int m_height = 0;
    // Used by the two stroke kinds only; a fill ignores it.
    int m_strokeSize = 1;
    Drawing m_drawing = Drawing::None;
};

} // namespace vantorix
