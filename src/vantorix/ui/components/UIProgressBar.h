#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// A bar that shows a fraction by its frame.
class UIProgressBar : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIProgressBar";

    /// From 0 to 1, shown as one of 101 frames.
    virtual double progress() const = 0;
    virtual void setProgress(double progress) = 0;
};

} // namespace vantorix
