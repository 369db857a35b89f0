#include "vantorix/ui/display/components/DisplayUIProgressBar.h"

#include "runtime/display/Clip.h"

#include <algorithm>
#include <cmath>

namespace vantorix {

double DisplayUIProgressBar::progress() const
{
    const auto* timeline = clip();
    return timeline ? (timeline->currentFrame() - 1) / 100.0 : 0;
}

void DisplayUIProgressBar::setProgress(double progress)
{
    auto* timeline = clip();
    if (!timeline)
        return;
    // Within the timeline before it becomes a frame's number: a progress that no int holds, or none at all, would
    // not convert.
    const double frame = progress * 100 + 1;
    timeline->gotoAndStop(
        std::isnan(frame) ? 1 : static_cast<int>(std::clamp(frame, 1.0, static_cast<double>(timeline->totalFrames()))));
}

} // namespace vantorix
