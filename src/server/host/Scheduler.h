#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace server {

using Seconds = std::chrono::duration<double>;

/// Keeps a scheduled call alive: dropping or replacing it cancels the call.
using Timer = std::shared_ptr<std::function<void()>>;

/// The clock and timers of the rooms; whoever owns it moves it on, so tests need not wait.
class Scheduler {
public:
    /// Time since the Unix epoch.
    explicit Scheduler(Seconds now) : m_now(now) {}

    Seconds now() const { return m_now; }
    [[nodiscard]] Timer after(Seconds delay, std::function<void()> call);
    /// Runs what falls due on the way, each call at its own time.
    void advance(Seconds elapsed);

private:
    Seconds m_now;
    std::multimap<Seconds, Timer::weak_type> m_due;
};

} // namespace server
