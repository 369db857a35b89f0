#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// A block of one colour, drawn at the size it is given.
class UIRectangle : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIRectangle";

    /// 0xRRGGBB.
    virtual void setColor(int color) = 0;
};

} // namespace vantorix
