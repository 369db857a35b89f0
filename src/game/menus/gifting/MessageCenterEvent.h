#pragma once

#include "runtime/core/Event.h"

#include <memory>
#include <string>

namespace game {

class Friend;

/// What the message center asks for a row: its request and, when it is a loaded friend, its sender.
class MessageCenterEvent : public runtime::Event {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view COLLECT = "collect";
    static constexpr std::string_view SEND = "send";
    static constexpr std::string_view GUESS = "guess";

    explicit MessageCenterEvent(std::string_view type, std::string requestID = {}, std::shared_ptr<Friend> from = {},
                                std::string sender = {})
        : Event(type), m_requestID(std::move(requestID)), m_from(std::move(from)), m_sender(std::move(sender))
    {
    }

    const std::string& requestID() const { return m_requestID; }
    /// Null for a sender who is not among the loaded friends.
    const std::shared_ptr<Friend>& from() const { return m_from; }
    /// The sender's bare social id, as the server named it.
    const std::string& sender() const { return m_sender; }

private:
    std::string m_requestID;
    std::shared_ptr<Friend> m_from;
    std::string m_sender;
};

} // namespace game
