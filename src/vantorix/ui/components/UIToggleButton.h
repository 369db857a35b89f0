#pragma once

#include "vantorix/ui/components/UIButton.h"

namespace vantorix {

/// A button that flips between selected and not with each press.
class UIToggleButton : public virtual UIButton {
public:
    static constexpr std::string_view INTERFACE = "UIToggleButton";

    virtual bool selected() const = 0;
    /// Shows the matching frame and dispatches nothing.
    virtual void setSelected(bool selected) = 0;
};

} // namespace vantorix
