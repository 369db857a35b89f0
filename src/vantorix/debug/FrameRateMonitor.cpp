/*
 * Counts frame events and, once at least a second has passed, shows the average rate and peak
 * memory in a text field, then starts a new period.
 */
#include "vantorix/debug/FrameRateMonitor.h"

#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

#include <fmt/format.h>

#include <sys/resource.h>

namespace vantorix {

namespace {

// Linux reports `ru_maxrss` in kilobytes, hence the division. It is a peak, so the figure does not
// fall when memory is freed.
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
    runtime::Graphics backdrop;
    backdrop.fill(runtime::Path::rectangle({0, 0, 180, 24}), runtime::Color{0x000000, 0.6});
    addChild(std::make_shared<runtime::Shape>(std::move(backdrop)));
    m_text = std::make_shared<runtime::TextField>();
    m_text->setWidth(180);
    auto format = m_text->defaultTextFormat();
    format.color = 0xFFFFFF;
    m_text->setDefaultTextFormat(format);
    addChild(m_text);
    addListener(runtime::Event::ENTER_FRAME, this, &FrameRateMonitor::onEnterFrame);
}

void FrameRateMonitor::onEnterFrame()
{
    ++m_frames;
    const auto elapsed = runtime::Scheduler::instance().now() - m_periodStart;
    if (elapsed < 1000)
        return;
    // Dividing by the real elapsed time keeps late frames from skewing the rate: 45 frames in 1500
    // ms give 30 FPS.
    m_reading = fmt::format("{:.0f} FPS  {} MB", m_frames * 1000.0 / static_cast<double>(elapsed), peakMegabytes());
    // Moves the start to the moment just measured, so no time is lost or counted twice.
    m_periodStart += elapsed;
    m_frames = 0;
    m_text->setText(m_reading);
}

} // namespace vantorix
