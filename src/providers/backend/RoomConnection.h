#pragma once

#include "protocol/Message.h"
#include "runtime/core/Listener.h"

namespace providers {

class BackendLink;

/// A client's place in one room. Dropping it leaves the room.
class RoomConnection : public runtime::Object {
public:
    using MessageHandler = runtime::Listener<const protocol::Message>;
    using DisconnectHandler = runtime::Listener<RoomConnection>;

    RoomConnection(std::shared_ptr<BackendLink> link, std::uint32_t channel, std::string roomId);
    ~RoomConnection() override;

    const std::string& roomId() const { return m_roomId; }
    bool connected() const { return m_link != nullptr; }

    /// A handler added twice runs twice; a message whose type has none is dropped.
    void addMessageHandler(std::string_view type, MessageHandler handler);
    void removeMessageHandler(std::string_view type, const MessageHandler& handler);
    /// Runs when the far side ends the connection, after its last message.
    void addDisconnectHandler(DisconnectHandler handler);
    void removeDisconnectHandler(const DisconnectHandler& handler);

    template <class... Values>
    static protocol::Message createMessage(std::string type, Values&&... values)
    {
        return protocol::Message(std::move(type), std::forward<Values>(values)...);
    }

    template <class... Values>
    void send(std::string type, Values&&... values)
    {
        sendMessage(createMessage(std::move(type), std::forward<Values>(values)...));
    }

    /// Does nothing once the connection has ended.
    void sendMessage(protocol::Message message);
    /// Leaves the room: no disconnect handler runs, and nothing more is delivered.
    void disconnect();

private:
    friend class BackendLink;

    void deliver(const protocol::Message& message);
    void deliverDisconnect();

    std::shared_ptr<BackendLink> m_link;
    std::uint32_t m_channel;
    std::string m_roomId;
    runtime::ListenerTable<const protocol::Message> m_messageHandlers;
    runtime::ListenerTable<RoomConnection> m_disconnectHandlers;
};

} // namespace providers
