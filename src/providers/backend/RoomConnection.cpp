/*
 * Ties one channel of a shared link to the handlers registered for a room. Construction attaches
 * it to the link, which hands messages in through deliver, while sendMessage passes them out with
 * the channel number. The link pointer is also the connected state, so both ways of ending empty
 * it.
 */
#include "providers/backend/RoomConnection.h"

#include "providers/backend/BackendLink.h"

namespace providers {

RoomConnection::RoomConnection(std::shared_ptr<BackendLink> link, std::uint32_t channel, std::string roomId)
    : m_link(std::move(link)), m_channel(channel), m_roomId(std::move(roomId))
{
    m_link->attach(m_channel, *this);
}

RoomConnection::~RoomConnection()
{
    disconnect();
}

void RoomConnection::addMessageHandler(std::string_view type, MessageHandler handler)
{
    m_messageHandlers.add(type, std::move(handler));
}

void RoomConnection::removeMessageHandler(std::string_view type, const MessageHandler& handler)
{
    m_messageHandlers.remove(type, handler);
}

void RoomConnection::addDisconnectHandler(DisconnectHandler handler)
{
    m_disconnectHandlers.add({}, std::move(handler));
}

void RoomConnection::removeDisconnectHandler(const DisconnectHandler& handler)
{
    m_disconnectHandlers.remove({}, handler);
}

void RoomConnection::sendMessage(protocol::Message message)
{
    if (m_link)
        m_link->send({.channel = m_channel, .message = std::move(message)});
}

void RoomConnection::disconnect()
{
    m_messageHandlers.clear();
    // Emptying m_link first makes a second call do nothing, so the destructor does not leave again
    // after an explicit disconnect.
    if (const auto link = std::exchange(m_link, nullptr))
        link->leave(m_channel);
}

void RoomConnection::deliver(const protocol::Message& message)
{
    m_messageHandlers.call(message.type(), message);
}

void RoomConnection::deliverDisconnect()
{
    // The link goes before the handlers run, so they find connected() false and anything they send
    // is dropped.
    m_link.reset();
    m_disconnectHandlers.call({}, *this);
}

} // namespace providers
