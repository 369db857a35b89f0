#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// A rectangle or ellipse drawn in code, which `redraw` draws again at the current size.
class UIShape : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIShape";

    virtual int shapeWidth() const = 0;
    virtual void setShapeWidth(int width) = 0;
    virtual int shapeHeight() const = 0;
    virtual void setShapeHeight(int height) = 0;
    /// 0xRRGGBB.
    virtual int color() const = 0;
    virtual void setColor(int color) = 0;
    virtual int strokeSize() const = 0;
    virtual void setStrokeSize(int size) = 0;
    virtual void fillRectangle() = 0;
    virtual void fillEllipse() = 0;
    virtual void strokeRectangle() = 0;
    virtual void strokeEllipse() = 0;
};

} // namespace vantorix
