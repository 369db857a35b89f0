#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/Listener.h"

namespace runtime {

extern template class ListenerTable<Event>;

/// A source of named events. The same listener added twice runs once.
class EventDispatcher : public Object {
public:
    /// `source.addListener(Event::CHANGE, this, &Chat::onTyped)`; see `Listener` for what the function may be.
    template <class Receiver, class Function>
    void addListener(std::string_view type, Receiver* receiver, Function function)
    {
        addListener(type, Listener<Event>(receiver, std::move(function)));
    }

    template <class Receiver, class Method>
    void removeListener(std::string_view type, Receiver* receiver, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda goes through removeListeners");
        removeListener(type, Listener<Event>(receiver, method));
    }

    void addListener(std::string_view type, Listener<Event> listener);
    void removeListener(std::string_view type, const Listener<Event>& listener);
    /// Takes off every listener of this receiver, whatever its type.
    void removeListeners(const Object* receiver);
    bool hasListener(std::string_view type) const;

    /// Calls this object's listeners. An event that is being dispatched elsewhere may be passed on as it is.
    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }
    void dispatch(std::string_view type);

    /// From now on, dispatches `source`'s events of this type as its own.
    void relay(EventDispatcher& source, std::string_view type);

protected:
    /// Called after a listener of the type was added or removed.
    virtual void onListenersChanged(std::string_view type);
    /// Calls this object's listeners for an event that happened at `target`.
    void deliver(Event& event, EventDispatcher& target);

private:
    void passOn(Event& event) { dispatch(event); }

    ListenerTable<Event> m_listeners;
};

} // namespace runtime
