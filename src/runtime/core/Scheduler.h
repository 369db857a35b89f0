#pragma once

#include "runtime/core/Callback.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace runtime {

using Milliseconds = std::int64_t;

/// The program's clock and its queue of work for later. Time stands still until a clock is handed in or a test
/// advances it.
class Scheduler {
public:
    /// Names a task: when it is due, and its place among those due then.
    using Ticket = std::pair<Milliseconds, std::uint64_t>;

    /// Real time, as the application hands it in.
    struct Clock {
        std::function<Milliseconds()> sinceStart;
        std::function<Milliseconds()> sinceEpoch;
        /// Told when `nextDue` has moved forward, so that the event loop can wake earlier.
        std::function<void()> wake;
    };

    static Scheduler& instance();

    /// Milliseconds since the program started.
    Milliseconds now() const;
    /// Milliseconds since 1970, UTC.
    Milliseconds wallTime() const;

    /// Runs the task once, never inside this call. Give it an owner with `bound`.
    Ticket after(Milliseconds delay, std::function<void()> task);
    void cancel(const Ticket& ticket);

    void setClock(Clock clock);
    std::optional<Milliseconds> nextDue() const;
    /// Runs what is due; tasks that these add wait for the next call.
    void runDue();

    /// Without a clock: moves time on, running each task at its moment.
    void advance(Milliseconds span);
    /// Drops every task and sets the time back, as between tests.
    void reset(Milliseconds wallTime = DEFAULT_WALL_TIME);

private:
    static constexpr Milliseconds DEFAULT_WALL_TIME = 1'800'000'000'000;

    Clock m_clock;
    Milliseconds m_manualNow = 0;
    Milliseconds m_manualEpoch = DEFAULT_WALL_TIME;
    std::uint64_t m_nextSerial = 1;
    std::map<Ticket, std::function<void()>> m_tasks;
};

/// Calls `function` as soon as the current event is over, unless `owner` has ended by then.
template <class Owner, class Function>
void later(Owner* owner, Function function)
{
    Scheduler::instance().after(0, bound(owner, std::move(function)));
}

} // namespace runtime
