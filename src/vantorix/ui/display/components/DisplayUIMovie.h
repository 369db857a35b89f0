#pragma once

#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace vantorix {

/// A container that also plays and jumps through its clip's frames; without frames it stays on its one.
class DisplayUIMovie : public DisplayUIContainer, public virtual UIMovie {
public:
    void play() override;
    void stop() override;
    void gotoAndStop(int frame) override;
    /// A label that the clip lacks raises an error naming the clip, its symbol and the label.
    void gotoAndStop(std::string_view label) override;
    void gotoAndPlay(int frame) override;
    void gotoAndPlay(std::string_view label) override;
    int currentFrame() const override;
    int totalFrames() const override;
};

} // namespace vantorix
