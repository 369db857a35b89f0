/*
 * Joins the framework's room interface to one server connection: outgoing values become a wire
 * message, and incoming messages are wrapped and passed to the handlers kept by the base Room. The
 * connection pointer decides how the room behaves: while it is null, sends and handler changes do
 * nothing and the id is the record's own. The set of dispatched types records which message types
 * the connection has been asked for, so handlers that share a type share one subscription.
 * Attaching a connection starts this traffic, and disconnecting ends it and empties the set.
 */
#include "game/resources/multiplayer/playerio/PIOMultiplayerRoom.h"

#include "game/resources/multiplayer/playerio/PIOMultiplayerMessage.h"
#include "providers/backend/RoomConnection.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"

namespace game {

namespace {

constexpr std::size_t LOGGED_LENGTH = 100;

// Strokes and whole-round replays come too often, and are too long, to be logged.
bool isLogged(std::string_view type)
{
    return type != "lineDraw" && type != "inroundjoin";
}

std::string joinedTexts(const std::vector<protocol::Value>& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const auto& value : values)
        texts.push_back(protocol::toText(value));
    // The cut applies to the joined text, not to each value: three texts of 60 characters join to
    // 182, and the log keeps the first, the bar and 39 characters of the second.
    return runtime::join(texts, "|").substr(0, LOGGED_LENGTH);
}

} // namespace

PIOMultiplayerRoom::PIOMultiplayerRoom(std::shared_ptr<providers::RoomConnection> connection, std::string id,
                                       std::string type, runtime::Value data, int onlineUsers)
    : Room(std::move(id), std::move(type), std::move(data), onlineUsers)
{
    if (connection)
        attach(std::move(connection));
}

PIOMultiplayerRoom::~PIOMultiplayerRoom() = default;

// The connection must not be null here; the constructor tests for that before it calls.
void PIOMultiplayerRoom::attach(std::shared_ptr<providers::RoomConnection> connection)
{
    m_connection = std::move(connection);
    m_connection->addDisconnectHandler({this, &PIOMultiplayerRoom::onDisconnect});
    // addMessageHandler subscribes only on a type's first handler, so types already in the set
    // must be subscribed on the new connection here.
    for (const auto& type : m_dispatchedTypes)
        m_connection->addMessageHandler(type, {this, &PIOMultiplayerRoom::onMessage});
}

bool PIOMultiplayerRoom::connected() const
{
    return m_connection && m_connection->connected();
}

std::string PIOMultiplayerRoom::id() const
{
    return m_connection ? m_connection->roomId() : Room::id();
}

void PIOMultiplayerRoom::addMessageHandler(std::string_view type, MessageHandler handler)
{
    // Without a connection the handler is not kept for later, so handlers have to be added after
    // the room is joined.
    if (!m_connection)
        return;
    Room::addMessageHandler(type, std::move(handler));
    // The base class must store the handler first, or hasMessageHandlers could not see it. The
    // insertion succeeds only for a type new to the set, so a second handler of that type adds no
    // subscription.
    if (hasMessageHandlers(type) && m_dispatchedTypes.emplace(type).second)
        m_connection->addMessageHandler(type, {this, &PIOMultiplayerRoom::onMessage});
}

void PIOMultiplayerRoom::removeMessageHandler(std::string_view type, const MessageHandler& handler)
{
    if (!m_connection)
        return;
    Room::removeMessageHandler(type, handler);
    const auto dispatched = m_dispatchedTypes.find(type);
    // The subscription goes only with the type's last handler; erasing the type lets a later
    // handler subscribe again.
    if (dispatched != m_dispatchedTypes.end() && !hasMessageHandlers(type)) {
        m_connection->removeMessageHandler(type, {this, &PIOMultiplayerRoom::onMessage});
        m_dispatchedTypes.erase(dispatched);
    }
}

void PIOMultiplayerRoom::sendValues(std::string_view type, vantorix::MessageValues values)
{
    if (!m_connection) {
        log("sendValues", "no message: " + std::string(type));
        return;
    }
    protocol::Message message{std::string(type)};
    for (auto& value : values)
        message.add(toWireValue(std::move(value)));
    // Logging has to come before the send, which moves the message away.
    if (isLogged(type))
        log("logSendMessage", "send msg:" + std::string(type) + "\n\t" + joinedTexts(message.values()));
    m_connection->sendMessage(std::move(message));
}

void PIOMultiplayerRoom::sendMessage(const vantorix::MultiplayerMessage& message)
{
    // The wire message is taken out of the wrapper, so a message of another class cannot be sent
    // this way and is ignored.
    if (const auto* own = dynamic_cast<const PIOMultiplayerMessage*>(&message); own && m_connection)
        m_connection->sendMessage(own->playerioMessage());
}

std::shared_ptr<vantorix::MultiplayerMessage> PIOMultiplayerRoom::createEmptyMessage(std::string_view type)
{
    if (!m_connection)
        return nullptr;
    return std::make_shared<PIOMultiplayerMessage>(protocol::Message(std::string(type)));
}

void PIOMultiplayerRoom::disconnect()
{
    // The member is emptied before the connection closes, so messages that arrive meanwhile are
    // ignored and a second disconnect does nothing. The local pointer keeps the connection alive
    // until the block ends.
    if (const auto connection = std::exchange(m_connection, nullptr)) {
        connection->disconnect();
        dropHandlers();
        m_dispatchedTypes.clear();
    }
}

void PIOMultiplayerRoom::onMessage(const protocol::Message& message)
{
    if (!m_connection)
        return;
    if (isLogged(message.type()))
        log("logReceivedMessage", "received msg: " + message.type() + "\n" + joinedTexts(message.values()));
    // The wrapper holds its own copy of the message but lives only for this call, so a handler
    // must not keep a reference to it.
    deliver(PIOMultiplayerMessage(message));
}

void PIOMultiplayerRoom::onDisconnect()
{
    deliverDisconnect();
}

void PIOMultiplayerRoom::log(std::string_view method, std::string text) const
{
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().info(this, method, text);
}

} // namespace game
