#pragma once

#include "runtime/core/Scheduler.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"
#include "vantorix/util/ITickedObject.h"

#include <concepts>
#include <vector>

namespace runtime {
class Container;
}

namespace vantorix {

/// A one-shot call, counted down in seconds of frame time.
struct TimedCallback {
    double timeLeft = 0;
    DoneCallback callback;
};

/// The frame loop: in each frame the timed callbacks that are due, then fixed ticks, then the animated objects.
///
/// An object that ends leaves the loop by itself. An add from inside `onTick` or `onFrame` is ignored for good.
class ProcessManager : public runtime::Object {
public:
    static constexpr int TICKS_PER_SECOND = 30;
    static constexpr double TICK_RATE = 1.0 / TICKS_PER_SECOND;
    static constexpr double TICK_RATE_MS = TICK_RATE * 1000;
    static constexpr int MAX_TICKS_PER_FRAME = 5;

    static ProcessManager& i();
    /// Drops the instance, as between tests.
    static void reset();

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double timeScale) { m_timeScale = timeScale; }
    double TimeScale() const { return timeScale(); }
    double interpolationFactor() const { return m_interpolationFactor; }
    double virtualTime() const { return static_cast<double>(m_virtualTime); }
    double platformTime() const { return static_cast<double>(m_platformTime); }
    int frameCount() const { return m_frameCount; }

    void start();
    void stop();
    bool isTicking() const { return m_frameSource != nullptr; }

    template <std::derived_from<runtime::Object> T>
    void addAnimatedObject(T* object)
    {
        add<IAnimatedObject>(m_animatedObjects, object);
    }

    template <std::derived_from<runtime::Object> T>
    void addTickedObject(T* object)
    {
        add<ITickedObject>(m_tickedObjects, object);
    }

    void removeAnimatedObject(const IAnimatedObject* object);
    void removeTickedObject(const ITickedObject* object);
    /// Cannot be cancelled; give the callback an owner with `runtime::bound`.
    void addTimedCallback(double seconds, DoneCallback callback);

private:
    template <class T>
    using Slots = std::vector<runtime::Weak<T>>;

    template <class T>
    void add(Slots<T>& slots, T* object);
    template <class T>
    void callEach(const Slots<T>& slots, void (T::*method)(double), double dt);

    void onEnterFrame();
    void advance(double delta);
    void runTimedCallbacks(double delta);
    void runTicks();

    std::shared_ptr<runtime::Container> m_frameSource;
    runtime::Milliseconds m_virtualTime = 0;
    runtime::Milliseconds m_platformTime = 0;
    std::optional<runtime::Milliseconds> m_lastTime;
    double m_interpolationFactor = 0;
    double m_timeScale = 1;
    double m_accumulated = 0;
    int m_frameCount = 0;
    bool m_inAdvance = false;
    Slots<IAnimatedObject> m_animatedObjects;
    Slots<ITickedObject> m_tickedObjects;
    std::vector<TimedCallback> m_timedCallbacks;
};

} // namespace vantorix
