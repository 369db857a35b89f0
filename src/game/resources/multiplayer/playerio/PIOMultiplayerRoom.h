#pragma once

#include "vantorix/multiplayer/Room.h"

#include <set>

namespace protocol {
class Message;
}

namespace providers {
class RoomConnection;
}

namespace game {

/// A room of the game server: a plain record until it is joined, then the one road to and from that room.
class PIOMultiplayerRoom : public vantorix::Room {
public:
    using Room::addMessageHandler;
    using Room::removeMessageHandler;

    PIOMultiplayerRoom(std::shared_ptr<providers::RoomConnection> connection, std::string id, std::string type,
                       runtime::Value data = {}, int onlineUsers = 0);
    ~PIOMultiplayerRoom() override;

    bool connected() const override;
    /// The server's id of the room while it is joined, else the record's.
    std::string id() const override;

    void addMessageHandler(std::string_view type, MessageHandler handler) override;
    void removeMessageHandler(std::string_view type, const MessageHandler& handler) override;
    void sendValues(std::string_view type, vantorix::MessageValues values) override;
    void sendMessage(const vantorix::MultiplayerMessage& message) override;
    void disconnect() override;

    /// Makes a record the joined room.
    void attach(std::shared_ptr<providers::RoomConnection> connection);

protected:
    std::shared_ptr<vantorix::MultiplayerMessage> createEmptyMessage(std::string_view type) override;

private:
    void onMessage(const protocol::Message& message);
    void onDisconnect();
    void log(std::string_view method, std::string text) const;

    std::shared_ptr<providers::RoomConnection> m_connection;
    std::set<std::string, std::less<>> m_dispatchedTypes;
};

} // namespace game
