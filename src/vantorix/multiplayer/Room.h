#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Listener.h"
#include "vantorix/multiplayer/MultiplayerMessage.h"

namespace vantorix {

/// A room of the game server. A plain one is only a request or a row of a listing; a join answers a connected one.
class Room : public runtime::Object {
public:
    using MessageHandler = runtime::Listener<const MultiplayerMessage>;
    using DisconnectHandler = runtime::Listener<runtime::Event>;

    /// An empty id lets the server choose.
    Room(std::string id, std::string type, runtime::Value data = {}, int onlineUsers = 0);

    virtual bool connected() const;
    virtual std::string id() const { return m_id; }
    int onlineUsers() const { return m_onlineUsers; }
    const std::string& type() const { return m_type; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// A record, or null.
    const runtime::Value& joinData() const { return m_joinData; }
    void setJoinData(runtime::Value joinData) { m_joinData = std::move(joinData); }
    const runtime::Value& data() const { return m_data; }
    void setData(runtime::Value data) { m_data = std::move(data); }

    /// `room.addMessageHandler("turn", this, &Match::onTurn)`; the function takes the message or nothing.
    template <class Receiver, class Function>
    void addMessageHandler(std::string_view type, Receiver* receiver, Function function)
    {
        addMessageHandler(type, MessageHandler(receiver, std::move(function)));
    }

    template <class Receiver, class Method>
    void removeMessageHandler(std::string_view type, Receiver* receiver, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda goes through removeHandlers");
        removeMessageHandler(type, MessageHandler(receiver, method));
    }

    template <class Receiver, class Function>
    void addDisconnectHandler(Receiver* receiver, Function function)
    {
        addDisconnectHandler(DisconnectHandler(receiver, std::move(function)));
    }

    template <class Receiver, class Method>
    void removeDisconnectHandler(Receiver* receiver, Method method)
    {
        removeDisconnectHandler(DisconnectHandler(receiver, method));
    }

    /// A handler added twice runs twice, and each removal undoes one add.
    virtual void addMessageHandler(std::string_view type, MessageHandler handler);
    virtual void removeMessageHandler(std::string_view type, const MessageHandler& handler);
    void addDisconnectHandler(DisconnectHandler handler);
    void removeDisconnectHandler(const DisconnectHandler& handler);
    /// Takes off every message and disconnect handler of this receiver.
    void removeHandlers(const runtime::Object* receiver);

    /// `room.send("chooseWord", index)`
    template <class... Values>
    void send(std::string_view type, const Values&... values)
    {
        sendValues(type, {toMessageValue(values)...});
    }

    /// A message to fill further and give to `sendMessage`; null once the room is disconnected.
    template <class... Values>
    std::shared_ptr<MultiplayerMessage> createMessage(std::string_view type, const Values&... values)
    {
        auto message = createEmptyMessage(type);
        if (message)
            message->add(values...);
        return message;
    }

    virtual void sendValues(std::string_view type, MessageValues values);
    virtual void sendMessage(const MultiplayerMessage& message);
    virtual void disconnect();

protected:
    virtual std::shared_ptr<MultiplayerMessage> createEmptyMessage(std::string_view type);

    bool hasMessageHandlers(std::string_view type) const { return m_messageHandlers.contains(type); }
    /// Calls the handlers of the message's type. An error ends only the handler that raised it.
    void deliver(const MultiplayerMessage& message);
    void deliverDisconnect();
    /// For `disconnect`: no handler is called afterwards, not even for a message that is being delivered.
    void dropHandlers();

private:
    std::string m_id;
    std::string m_type;
    runtime::Value m_data;
    int m_onlineUsers;
    bool m_visible = true;
    runtime::Value m_joinData;
    runtime::ListenerTable<const MultiplayerMessage> m_messageHandlers;
    runtime::ListenerTable<runtime::Event> m_disconnectHandlers;
};

} // namespace vantorix
