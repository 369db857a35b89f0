/*
 * Keeps listeners in a table and calls them with the event, whose target fields are set for the
 * length of the call.
 */
#include "runtime/core/EventDispatcher.h"

namespace runtime {

template class ListenerTable<Event>;

void EventDispatcher::addListener(std::string_view type, Listener<Event> listener)
{
    if (m_listeners.contains(type, listener))
        return;
    m_listeners.add(type, std::move(listener));
    onListenersChanged(type);
}

void EventDispatcher::removeListener(std::string_view type, const Listener<Event>& listener)
{
    m_listeners.remove(type, listener);
    onListenersChanged(type);
}

void EventDispatcher::removeListeners(const Object* receiver)
{
    m_listeners.removeAllOf(receiver);
}

bool EventDispatcher::hasListener(std::string_view type) const
{
    return m_listeners.contains(type);
}

void EventDispatcher::dispatch(Event& event)
{
    deliver(event, *this);
}

void EventDispatcher::dispatch(std::string_view type)
{
    dispatch(Event(type));
}

void EventDispatcher::relay(EventDispatcher& source, std::string_view type)
{
    // The source calls passOn with its own event, which is dispatched again here with this object
    // as the target.
    source.addListener(type, this, &EventDispatcher::passOn);
}

void EventDispatcher::onListenersChanged(std::string_view) {}

void EventDispatcher::deliver(Event& event, EventDispatcher& target)
{
    // A listener may drop the last shared owner of this object; the lock keeps the table alive
    // until the call returns.
    const auto keepAlive = weak_from_this().lock();
    // The same event may already be in delivery elsewhere, so the outer values are put back for
    // the listeners still to run there.
    auto* const outerTarget = std::exchange(event.m_target, &target);
    auto* const outerCurrentTarget = std::exchange(event.m_currentTarget, this);
    m_listeners.call(event.type(), event);
    event.m_target = outerTarget;
    event.m_currentTarget = outerCurrentTarget;
}

} // namespace runtime
