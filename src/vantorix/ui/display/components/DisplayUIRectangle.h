#pragma once

#include "vantorix/ui/components/UIRectangle.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class Shape;
}

namespace vantorix {

/// A filled block on a clip of its own, redrawn whenever its size or colour changes.
class DisplayUIRectangle : public DisplayUIComponent, public virtual UIRectangle {
public:
    DisplayUIRectangle();
    ~DisplayUIRectangle() override;

    void setColor(int color) override;
    /// Whole units: the fractions are cut.
    void setSize(double width, double height) override;
    double width() const override { return m_width; }
    double height() const override { return m_height; }

private:
    void draw();

    std::shared_ptr<runtime::Shape> m_shape;
    int m_color = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace vantorix
