#pragma once

#include "runtime/core/Scheduler.h"
#include "runtime/display/Container.h"

namespace runtime {
class TextField;
}

namespace vantorix {

/// Measures frames per second and the peak of memory in use, once a second.
class FrameRateMonitor : public runtime::Container {
public:
    FrameRateMonitor();

    /// Such as "30 FPS  84 MB"; empty during the first second.
    const std::string& reading() const { return m_reading; }

private:
    void onEnterFrame();

    std::shared_ptr<runtime::TextField> m_text;

    runtime::Milliseconds m_periodStart = runtime::Scheduler::instance().now();
    int m_frames = 0;
    std::string m_reading;
};

} // namespace vantorix
