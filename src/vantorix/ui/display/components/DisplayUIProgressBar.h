#pragma once

#include "vantorix/ui/components/UIProgressBar.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace vantorix {

/// A progress bar over a clip of 101 frames: frame 1 is empty, frame 101 full.
class DisplayUIProgressBar : public DisplayUIComponent, public virtual UIProgressBar {
public:
    double progress() const override;
    /// Not clamped: callers keep to 0..1.
    void setProgress(double progress) override;
};

} // namespace vantorix
