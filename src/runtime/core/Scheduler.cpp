/*
 * Keeps tasks in a map ordered by due time and then serial number, so the first entry is the next
 * to run and equal times run in the order added. Time comes from the clock's functions where they
 * are set, otherwise from the manual counters that advance() and reset() move.
 */
#include "runtime/core/Scheduler.h"

#include "runtime/core/Errors.h"

#include <algorithm>

namespace runtime {

Scheduler& Scheduler::instance()
{
    static Scheduler scheduler;
    return scheduler;
}

Milliseconds Scheduler::now() const
{
    return m_clock.sinceStart ? m_clock.sinceStart() : m_manualNow;
}

Milliseconds Scheduler::wallTime() const
{
    return m_clock.sinceEpoch ? m_clock.sinceEpoch() : m_manualEpoch + m_manualNow;
}

Scheduler::Ticket Scheduler::after(Milliseconds delay, std::function<void()> task)
{
    const Ticket ticket{now() + std::max<Milliseconds>(delay, 0), m_nextSerial++};
    m_tasks.emplace(ticket, std::move(task));
    if (m_clock.wake && m_tasks.begin()->first == ticket)
        m_clock.wake();
    return ticket;
}

void Scheduler::cancel(const Ticket& ticket)
{
    // Taken out first: what the task captured may cancel others as it goes.
    const auto cancelled = m_tasks.extract(ticket);
}

void Scheduler::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

std::optional<Milliseconds> Scheduler::nextDue() const
{
    if (m_tasks.empty())
        return std::nullopt;
    return m_tasks.begin()->first.first;
}

void Scheduler::runDue()
{
    // A task added during the loop gets a serial of at least m_nextSerial, so even one due at this
    // very moment sorts behind the mark.
    const Ticket end{now(), m_nextSerial};
    while (!m_tasks.empty() && m_tasks.begin()->first < end)
        runGuarded(m_tasks.extract(m_tasks.begin()).mapped());
}

void Scheduler::advance(Milliseconds span)
{
    const auto end = m_manualNow + span;
    // nextDue() is read anew each round, so tasks added on the way run too if they fall within the
    // span.
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        m_manualNow = std::max(m_manualNow, *due);
        runDue();
    }
    m_manualNow = end;
}

void Scheduler::reset(Milliseconds wallTime)
{
    while (!m_tasks.empty())
        cancel(m_tasks.begin()->first);
    m_manualNow = 0;
    m_manualEpoch = wallTime;
}

} // namespace runtime
