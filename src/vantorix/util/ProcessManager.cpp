/*
 * Runs timed callbacks, fixed ticks and per-frame calls from one frame event. Each frame's scaled
 * length is added to a backlog, which ticks consume in equal steps; what is left gives the
 * interpolation factor for the animated objects. Objects are held weakly in slots that removal
 * only empties, and the empty slots are erased between passes.
 */
#include "vantorix/util/ProcessManager.h"

#include "runtime/core/Errors.h"
#include "runtime/display/Container.h"

#include <algorithm>

namespace vantorix {

namespace {

constexpr double MAX_BACKLOG_MS = 300;

std::shared_ptr<ProcessManager> s_instance;

/// Only empties the slot, so that a pass over the list is not disturbed.
template <class T>
void vacate(std::vector<runtime::Weak<T>>& slots, const T* object)
{
    const auto slot = std::find(slots.begin(), slots.end(), object);
    if (slot != slots.end())
        *slot = nullptr;
}

template <class T>
void purge(std::vector<runtime::Weak<T>>& slots)
{
    std::erase_if(slots, [](const auto& slot) { return !slot; });
}

} // namespace

ProcessManager& ProcessManager::i()
{
    if (!s_instance)
        s_instance = std::make_shared<ProcessManager>();
    return *s_instance;
}

void ProcessManager::reset()
{
    s_instance.reset();
}

void ProcessManager::start()
{
    if (isTicking())
        return;
    m_timeScale = 1;
    // With no last time, the first frame only records the clock, so the pause since a stop is not
    // played back.
    m_lastTime.reset();
    m_accumulated = 0;
    m_frameSource = std::make_shared<runtime::Container>();
    m_frameSource->addListener(runtime::Event::ENTER_FRAME, this, &ProcessManager::onEnterFrame);
}

void ProcessManager::stop()
{
    // Taking the source out first makes a second stop do nothing.
    if (const auto source = std::exchange(m_frameSource, nullptr))
        source->removeListeners(this);
}

template <class T>
void ProcessManager::add(Slots<T>& slots, T* object)
{
    // An append during a pass could reallocate the list being walked. Timed callbacks run before
    // the flag is set, so they may add objects. An object already listed is not added twice.
    if (!m_inAdvance && std::find(slots.begin(), slots.end(), object) == slots.end())
        slots.emplace_back(object);
}

// The public templates in the header call this from other source files, which cannot see its
// definition.
template void ProcessManager::add(Slots<IAnimatedObject>&, IAnimatedObject*);
template void ProcessManager::add(Slots<ITickedObject>&, ITickedObject*);

void ProcessManager::removeAnimatedObject(const IAnimatedObject* object)
{
    vacate(m_animatedObjects, object);
}

void ProcessManager::removeTickedObject(const ITickedObject* object)
{
    vacate(m_tickedObjects, object);
}

void ProcessManager::addTimedCallback(double seconds, DoneCallback callback)
{
    m_timedCallbacks.push_back({seconds, std::move(callback)});
}

void ProcessManager::onEnterFrame()
{
    const auto now = runtime::Scheduler::instance().now();
    if (const auto last = std::exchange(m_lastTime, now))
        advance(static_cast<double>(now - *last) * m_timeScale);
}

void ProcessManager::advance(double delta)
{
    ++m_frameCount;
    m_platformTime = runtime::Scheduler::instance().now();
    m_accumulated += delta;
    runTimedCallbacks(delta);

    // Must come before the passes: erasing during one would shift the slots under the loop.
    purge(m_animatedObjects);
    purge(m_tickedObjects);
    if (!m_tickedObjects.empty())
        runTicks();

    // With no ticked objects nothing consumes the backlog, so the cap keeps it from growing
    // without end.
    m_accumulated = std::clamp(m_accumulated, 0.0, MAX_BACKLOG_MS);
    // From an empty backlog, a 40 ms frame runs one tick of 33.3 ms and leaves 6.7 ms, a factor of
    // 0.2.
    m_interpolationFactor = m_accumulated / TICK_RATE_MS;
    callEach(m_animatedObjects, &IAnimatedObject::onFrame, delta / 1000);
}

void ProcessManager::runTimedCallbacks(double delta)
{
    // By index, because a callback may add another, which belongs to this same pass.
    for (std::size_t index = 0; index < m_timedCallbacks.size(); ++index) {
        m_timedCallbacks[index].timeLeft -= delta / 1000;
        // At 20 ms a frame, a wait of 0.05 s goes 0.03, 0.01, -0.01 and is called in the third
        // frame.
        if (m_timedCallbacks[index].timeLeft < 0)
            runtime::runGuarded([&] { runtime::callOnce(m_timedCallbacks[index].callback); });
    }
    // Erased only after the loop, so that the indexes stay valid while callbacks run.
    std::erase_if(m_timedCallbacks, [](const TimedCallback& timed) { return !timed.callback; });
}

void ProcessManager::runTicks()
{
    int ticks = 0;
    for (; m_accumulated >= TICK_RATE_MS && ticks < MAX_TICKS_PER_FRAME; ++ticks) {
        m_interpolationFactor = 0;
        callEach(m_tickedObjects, &ITickedObject::onTick, TICK_RATE);
        m_virtualTime += static_cast<runtime::Milliseconds>(TICK_RATE_MS);
        m_accumulated -= TICK_RATE_MS;
    }
    // Time beyond the fifth tick is dropped, so a slow frame cannot burden the next ones: of 250
    // ms, about 167 are ticked and 83 are lost.
    if (ticks == MAX_TICKS_PER_FRAME)
        m_accumulated = 0;
}

template <class T>
void ProcessManager::callEach(const Slots<T>& slots, void (T::*method)(double), double dt)
{
    m_inAdvance = true;
    for (const auto& slot : slots)
        if (const auto object = slot.lock())
            runtime::runGuarded([&] { (*object.*method)(dt); });
    m_inAdvance = false;
}

} // namespace vantorix
