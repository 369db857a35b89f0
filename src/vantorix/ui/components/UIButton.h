#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// A pressable clip whose frames show its states, with an optional caption.
class UIButton : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIButton";

    /// The key whose localised text the button shows; empty until one is set.
    virtual const std::string& textKey() const = 0;
    virtual void setTextKey(std::string key) = 0;
    /// Empty for a button without a text field.
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

} // namespace vantorix
