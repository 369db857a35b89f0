/*
 * Keeps one table of message handlers keyed by message type and one of disconnect handlers, which
 * a subclass runs through `deliver` and `deliverDisconnect`. `connected` and the operations that
 * talk to the server raise an error here, so a live room has to override them. `send` and
 * `createMessage` in the header lead to the virtual `sendValues` and `createEmptyMessage`.
 */
#include "vantorix/multiplayer/Room.h"

#include "runtime/core/Errors.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/util/Description.h"

namespace vantorix {

using runtime::Event;

Room::Room(std::string id, std::string type, runtime::Value data, int onlineUsers)
    : m_id(std::move(id)), m_type(std::move(type)), m_data(std::move(data)), m_onlineUsers(onlineUsers)
{
}

bool Room::connected() const
{
    throwUnimplemented(typeid(*this));
}

// The handler operations ask `connected` first, which is also what makes a request record refuse them.
void Room::addMessageHandler(std::string_view type, MessageHandler handler)
{
    // A room that answers false drops the handler without telling the caller.
    if (connected())
        m_messageHandlers.add(type, std::move(handler));
}

void Room::removeMessageHandler(std::string_view type, const MessageHandler& handler)
{
    if (connected())
        m_messageHandlers.remove(type, handler);
}

void Room::addDisconnectHandler(DisconnectHandler handler)
{
    if (connected())
        m_disconnectHandlers.add(Event::CLOSE, std::move(handler));
}

// The answer of `connected` is ignored here; the call matters only for the error that the base
// class raises.
void Room::removeDisconnectHandler(const DisconnectHandler& handler)
{
    // A handler may also be removed while the others are being told of the disconnection.
    connected();
    m_disconnectHandlers.remove(Event::CLOSE, handler);
}

// Does not ask `connected`, so a receiver can take itself off in any state of the room.
void Room::removeHandlers(const runtime::Object* receiver)
{
    m_messageHandlers.removeAllOf(receiver);
    m_disconnectHandlers.removeAllOf(receiver);
}

void Room::sendValues(std::string_view, MessageValues)
{
    throwUnimplemented(typeid(*this));
}

void Room::sendMessage(const MultiplayerMessage&)
{
    throwUnimplemented(typeid(*this));
}

void Room::disconnect()
{
    throwUnimplemented(typeid(*this));
}

std::shared_ptr<MultiplayerMessage> Room::createEmptyMessage(std::string_view)
{
    throwUnimplemented(typeid(*this));
}

void Room::deliver(const MultiplayerMessage& message)
{
    // A handler may let go of the room, so it is held until the loop has ended.
    const auto hold = runtime::Lifetime(this).hold();
    m_messageHandlers.forEach(message.type(), [&](const MessageHandler& handler) {
        runtime::runGuarded([&] {
            // A message that the server laid out otherwise ends only the handler that read it.
            try {
                handler(message);
            } catch (const MessageReadError& error) {
                // The message type is logged because the read error alone would not tell which
                // message failed. With no current resolver the error goes unlogged, and the next
                // handler still runs.
                if (auto* services = ServiceResolver::current())
                    services->getLogger().error(this, "deliver", message.type() + ": " + error.what());
            }
        });
    });
}

void Room::deliverDisconnect()
{
    const auto hold = runtime::Lifetime(this).hold();
    Event event(Event::CLOSE);
    m_disconnectHandlers.forEach(
        Event::CLOSE, [&](const DisconnectHandler& handler) { runtime::runGuarded([&] { handler(event); }); });
}

void Room::dropHandlers()
{
    m_messageHandlers.clear();
    m_disconnectHandlers.clear();
}

} // namespace vantorix
