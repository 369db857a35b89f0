#include "vantorix/debug/FrameRateMonitor.h"

#include <fmt/format.h>

#include <sys/resource.h>

namespace vantorix {

namespace {

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

FrameRateMonitor::FrameRateMonitor()
{
    setTakesInput(false);
    setChildrenTakeInput(false);
    addListener(runtime::Event::ENTER_FRAME, this, &FrameRateMonitor::onEnterFrame);
}

void FrameRateMonitor::onEnterFrame()
{
    ++m_frames;
    const auto elapsed = runtime::Scheduler::instance().now() - m_periodStart;
    if (elapsed < 1000)
        return;
    m_reading = fmt::format("{:.0f} FPS  {} MB", m_frames * 1000.0 / static_cast<double>(elapsed), peakMegabytes());
    m_periodStart += elapsed;
    m_frames = 0;
}

} // namespace vantorix
