#pragma once

#include "runtime/core/Object.h"

namespace vantorix {

class DisplayUIComponent;

/// Something done to a widget once per frame for a number of frames, counted from the first frame after `init`.
class DisplayUIEffect : public runtime::Object {
public:
    int framesDuration() const { return m_framesDuration; }
    void setFramesDuration(int frames) { m_framesDuration = frames; }
    DisplayUIComponent* displayUIComponent() const { return m_component.get(); }
    void setDisplayUIComponent(DisplayUIComponent* component) { m_component = component; }

    /// Restarts the count and follows the frames of the widget's clip.
    void init();
    /// True once the last frame has been handled, or when the widget had no clip.
    bool finished() const { return m_finished; }

protected:
    virtual void handleEffect() {}
    /// From 0 to 1 as the frames go by; a fade of no frames is at its end at once.
    double ratio() const { return m_framesDuration > 0 ? static_cast<double>(m_currentTime) / m_framesDuration : 1; }

    int m_currentTime = 0;

private:
    void onFrame();
    void end();

    int m_framesDuration = 0;
    runtime::Weak<DisplayUIComponent> m_component;
    bool m_finished = false;
};

} // namespace vantorix
