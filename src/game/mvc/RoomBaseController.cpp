/*
 * Keeps a record beside each handler put on the room, so that rebinding or destroying the
 * controller can take off the handlers still recorded.
 */
#include "game/mvc/RoomBaseController.h"

#include <algorithm>

namespace game {

void RoomBaseController::addMessageHandler(std::string_view type, vantorix::Room::MessageHandler handler)
{
    // Without a room there is nothing to take the handler off later, so it is not kept either.
    if (!m_apiRoom)
        return;
    // Recorded as a copy first, because the next line moves the handler away.
    m_registeredHandlers.push_back({std::string(type), handler});
    m_apiRoom->addMessageHandler(type, std::move(handler));
}

void RoomBaseController::removeMessageHandler(std::string_view type, const vantorix::Room::MessageHandler& handler)
{
    const auto found = std::ranges::find_if(m_registeredHandlers, [&](const RoomMessageHandler& record) {
        return record.message == type && record.handler == handler;
    });
    if (found != m_registeredHandlers.end())
        m_registeredHandlers.erase(found);
    if (m_apiRoom)
        m_apiRoom->removeMessageHandler(type, handler);
}

void RoomBaseController::destroy()
{
    // Comes before the base teardown, so the room holds no recorded handler while the view and
    // children go.
    unregisterAll();
    Controller::destroy();
}

void RoomBaseController::initRoom(std::shared_ptr<vantorix::Room> room)
{
    // Needs the old room, so it runs before the assignment; binding the same room again also drops
    // its handlers.
    unregisterAll();
    m_apiRoom = std::move(room);
}

void RoomBaseController::unregisterAll()
{
    if (m_apiRoom)
        for (const auto& record : m_registeredHandlers)
            m_apiRoom->removeMessageHandler(record.message, record.handler);
    m_registeredHandlers.clear();
    m_apiRoom = nullptr;
}

} // namespace game
