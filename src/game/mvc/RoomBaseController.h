#pragma once

#include "game/mvc/Controller.h"
#include "vantorix/multiplayer/Room.h"

namespace game {

/// A controller bound to one room, which takes every handler registered through it off that room when it is bound
/// again or destroyed. Unbound, it sends nothing and keeps no handler.
class RoomBaseController : public Controller {
public:
    /// `addMessageHandler("turn", this, &Match::onTurn)`
    template <class Receiver, class Function>
    void addMessageHandler(std::string_view type, Receiver* receiver, Function function)
    {
        addMessageHandler(type, vantorix::Room::MessageHandler(receiver, std::move(function)));
    }

    template <class Receiver, class Method>
    void removeMessageHandler(std::string_view type, Receiver* receiver, Method method)
    {
        removeMessageHandler(type, vantorix::Room::MessageHandler(receiver, method));
    }

    void addMessageHandler(std::string_view type, vantorix::Room::MessageHandler handler);
    void removeMessageHandler(std::string_view type, const vantorix::Room::MessageHandler& handler);

    template <class... Values>
    std::shared_ptr<vantorix::MultiplayerMessage> createMessage(std::string_view type, const Values&... values)
    {
        return m_apiRoom ? m_apiRoom->createMessage(type, values...) : nullptr;
    }

    template <class... Values>
    void send(std::string_view type, const Values&... values)
    {
        if (m_apiRoom)
            m_apiRoom->send(type, values...);
    }

    void sendMessage(const vantorix::MultiplayerMessage& message)
    {
        if (m_apiRoom)
            m_apiRoom->sendMessage(message);
    }

    void destroy() override;

    const std::shared_ptr<vantorix::Room>& apiRoom() const { return m_apiRoom; }

protected:
    /// Takes the handlers off the room bound so far; a null room leaves the controller unbound.
    void initRoom(std::shared_ptr<vantorix::Room> room);

private:
    struct RoomMessageHandler {
        std::string message;
        vantorix::Room::MessageHandler handler;
    };

    void unregisterAll();

    std::shared_ptr<vantorix::Room> m_apiRoom;
    std::vector<RoomMessageHandler> m_registeredHandlers;
};

} // namespace game
