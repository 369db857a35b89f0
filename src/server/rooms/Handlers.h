#pragma once

#include "protocol/messages/Layout.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace server {

/// A room's table from message type to handler; a message that does not have its type's layout is dropped.
template <class Owner, class Sender>
class Handlers {
public:
    template <class Layout>
    Handlers& on(void (Owner::*handler)(Sender&, const Layout&))
    {
        m_handlers[Layout::TYPE] = [handler](Owner& owner, Sender& sender, const protocol::Message& message) {
            if (const auto layout = protocol::parse<Layout>(message))
                (owner.*handler)(sender, *layout);
        };
        return *this;
    }

    bool handles(std::string_view type) const { return m_handlers.contains(type); }

    void dispatch(Owner& owner, Sender& sender, const protocol::Message& message) const
    {
        if (const auto handler = m_handlers.find(message.type()); handler != m_handlers.end())
            handler->second(owner, sender, message);
    }

private:
    std::unordered_map<std::string_view, std::function<void(Owner&, Sender&, const protocol::Message&)>> m_handlers;
};

} // namespace server
