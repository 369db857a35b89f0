#pragma once

#include "runtime/core/Scheduler.h"

namespace runtime {

/// Calls back once or repeatedly until it is stopped, started anew, or ends. Keep it as a member of its receiver.
class Timer : public Object {
public:
    /// `m_timeOut.once(30'000, this, &Lobby::onTimeOut)`
    template <class Owner, class Function>
    void once(Milliseconds delay, Owner* owner, Function function)
    {
        start(delay, false, bound(owner, std::move(function)));
    }

    template <class Owner, class Function>
    void every(Milliseconds interval, Owner* owner, Function function)
    {
        start(interval, true, bound(owner, std::move(function)));
    }

    void stop();
    bool running() const { return m_ticket.has_value(); }

private:
    void start(Milliseconds delay, bool repeats, std::function<void()> callback);
    void fire();

    std::optional<Scheduler::Ticket> m_ticket;
    std::optional<Milliseconds> m_interval;
    std::function<void()> m_callback;
};

} // namespace runtime
