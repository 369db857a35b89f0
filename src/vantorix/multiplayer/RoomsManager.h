#pragma once

#include "vantorix/Callbacks.h"
#include "vantorix/multiplayer/Room.h"

#include <limits>

namespace vantorix {

/// The port that creates, joins and lists the server's rooms. The base never answers.
class RoomsManager : public runtime::Object {
public:
    using RoomCallback = std::function<void(const std::shared_ptr<Room>&)>;
    using RoomListCallback = std::function<void(const std::vector<std::shared_ptr<Room>>&)>;

    static constexpr int NO_LIMIT = std::numeric_limits<int>::max();

    /// Creates the room without joining it.
    virtual void createRoom(const std::shared_ptr<Room>& request, RoomCallback onOk, ErrorCallback onErr);
    virtual void joinRoom(const std::shared_ptr<Room>& request, RoomCallback onOk, ErrorCallback onErr);
    virtual void createJoinRoom(const std::shared_ptr<Room>& request, RoomCallback onOk, ErrorCallback onErr);
    /// Lists the rooms of the request's type whose data hold every value of the request's data.
    virtual void listRooms(const std::shared_ptr<Room>& request, int offset = 0, int limit = NO_LIMIT,
                           RoomListCallback onOk = {}, ErrorCallback onErr = {});

    const std::shared_ptr<Room>& lastLoadedRoom() const { return m_lastLoadedRoom; }
    bool disposed() const { return m_disposed; }
    virtual void destroy();

protected:
    RoomCallback m_onOk;
    ErrorCallback m_onErr;
    std::shared_ptr<Room> m_lastLoadedRoom;

private:
    bool m_disposed = false;
};

} // namespace vantorix
