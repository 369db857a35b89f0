#pragma once

#include "vantorix/ui/components/UIContainer.h"

namespace vantorix {

/// A container whose clip has a timeline to play and jump through.
class UIMovie : public virtual UIContainer {
public:
    static constexpr std::string_view INTERFACE = "UIMovie";

    virtual void play() = 0;
    virtual void stop() = 0;
    /// Frames count from 1.
    virtual void gotoAndStop(int frame) = 0;
    virtual void gotoAndStop(std::string_view label) = 0;
    virtual void gotoAndPlay(int frame) = 0;
    virtual void gotoAndPlay(std::string_view label) = 0;
    virtual int currentFrame() const = 0;
    virtual int totalFrames() const = 0;
};

} // namespace vantorix
