/*
 * Keeps calls ordered by due time and runs them as advance moves the clock, skipping those whose
 * timer was dropped.
 */
#include "server/host/Scheduler.h"

namespace server {

Timer Scheduler::after(Seconds delay, std::function<void()> call)
{
    auto timer = std::make_shared<std::function<void()>>(std::move(call));
    m_due.emplace(m_now + std::max(delay, Seconds::zero()), timer);
    return timer;
}

void Scheduler::advance(Seconds elapsed)
{
    const auto end = m_now + elapsed;
    while (!m_due.empty() && m_due.begin()->first <= end) {
        // Taken out first, so the call may schedule others, even ones due within this advance.
        const auto next = m_due.extract(m_due.begin());
        m_now = next.key();
        // The lock keeps the function alive if it drops its own timer.
        if (const auto timer = next.mapped().lock())
            (*timer)();
    }
    m_now = end;
}

} // namespace server
