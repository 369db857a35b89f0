/*
 * Passes each timeline call on to the component's clip if it has one. Without a clip the playback
 * calls do nothing, and the component reads as a still picture on frame 1 of 1.
 */
#include "vantorix/ui/display/components/DisplayUIMovie.h"

#include "runtime/display/Clip.h"

namespace vantorix {

void DisplayUIMovie::play()
{
    if (auto* timeline = clip())
        timeline->play();
}

void DisplayUIMovie::stop()
{
    if (auto* timeline = clip())
        timeline->stop();
}

void DisplayUIMovie::gotoAndStop(int frame)
{
    if (auto* timeline = clip())
        timeline->gotoAndStop(frame);
}

void DisplayUIMovie::gotoAndStop(std::string_view label)
{
    if (auto* timeline = clip())
        timeline->gotoAndStop(label);
}

void DisplayUIMovie::gotoAndPlay(int frame)
{
    if (auto* timeline = clip())
        timeline->gotoAndPlay(frame);
}

void DisplayUIMovie::gotoAndPlay(std::string_view label)
{
    if (auto* timeline = clip())
        timeline->gotoAndPlay(label);
}

int DisplayUIMovie::currentFrame() const
{
    const auto* timeline = clip();
    // Frames count from 1, so 0 would name a frame that does not exist.
    return timeline ? timeline->currentFrame() : 1;
}

int DisplayUIMovie::totalFrames() const
{
    const auto* timeline = clip();
    return timeline ? timeline->totalFrames() : 1;
}

} // namespace vantorix
