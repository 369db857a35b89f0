#include "vantorix/ui/display/components/DisplayUIProgressBar.h"

#include "runtime/display/Clip.h"

namespace vantorix {

double DisplayUIProgressBar::progress() const
{
    const auto* timeline = clip();
    return timeline ? (timeline->currentFrame() - 1) / 100.0 : 0;
}

void DisplayUIProgressBar::setProgress(double progress)
{
    if (auto* timeline = clip())
        timeline->gotoAndStop(static_cast<int>(progress * 100) + 1);
}

} // namespace vantorix
