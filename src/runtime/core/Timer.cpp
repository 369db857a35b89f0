#include "runtime/core/Timer.h"

#include <algorithm>

namespace runtime {

void Timer::stop()
{
    if (const auto ticket = std::exchange(m_ticket, std::nullopt))
        Scheduler::instance().cancel(*ticket);
}

void Timer::start(Milliseconds delay, bool repeats, std::function<void()> callback)
{
    stop();
    m_interval = repeats ? std::optional(std::max<Milliseconds>(delay, 1)) : std::nullopt;
    m_callback = std::move(callback);
    m_ticket = Scheduler::instance().after(delay, bound(this, &Timer::fire));
}

void Timer::fire()
{
    auto& scheduler = Scheduler::instance();
    const auto due = m_ticket->first;
    m_ticket.reset();
    if (m_interval) {
        // Keeps the beat when a call is a little late; beats missed in a stall are not made up.
        const auto lateness = (scheduler.now() - due) % *m_interval;
        m_ticket = scheduler.after(*m_interval - lateness, bound(this, &Timer::fire));
    }
    // A copy, because the callback may start the timer anew or end it.
    const auto callback = m_callback;
    callback();
}

} // namespace runtime
