/*
 * Gives the room operations empty bodies that call neither callback, and ends the manager's work
 * in `destroy`.
 */
#include "vantorix/multiplayer/RoomsManager.h"

namespace vantorix {

void RoomsManager::createRoom(const std::shared_ptr<Room>&, RoomCallback, ErrorCallback) {}

void RoomsManager::joinRoom(const std::shared_ptr<Room>&, RoomCallback, ErrorCallback) {}

void RoomsManager::createJoinRoom(const std::shared_ptr<Room>&, RoomCallback, ErrorCallback) {}

void RoomsManager::listRooms(const std::shared_ptr<Room>&, int, int, RoomListCallback, ErrorCallback) {}

void RoomsManager::destroy()
{
    m_disposed = true;
    // Cleared before the room disconnects, so nothing that `disconnect` sets off finds them still
    // set.
    m_onOk = nullptr;
    m_onErr = nullptr;
    if (m_lastLoadedRoom)
        m_lastLoadedRoom->disconnect();
}

} // namespace vantorix
