/*
 * Keeps the requests that wait for the backend in two tables, one for creating and joining and one
 * for listing, each keyed by the address of the room object that asked. The public methods file an
 * entry and call the client; the private helpers take the entry out again and run at most one of
 * its two callbacks. They are templates because the tables differ only in the type of their
 * success callback.
 */
#pragma once

#include "vantorix/multiplayer/RoomsManager.h"

#include <map>

namespace providers {
class BackendClient;
class RoomConnection;
} // namespace providers

namespace game {

/// Creates, joins and lists the game server's rooms for one login.
///
/// A request whose room object is still waiting for its answer is dropped without a word.
class PIORoomsManager : public vantorix::RoomsManager {
public:
    explicit PIORoomsManager(std::shared_ptr<providers::BackendClient> client);
    ~PIORoomsManager() override;

    void createRoom(const std::shared_ptr<vantorix::Room>& request, RoomCallback onOk,
                    vantorix::ErrorCallback onErr) override;
    void joinRoom(const std::shared_ptr<vantorix::Room>& request, RoomCallback onOk,
                  vantorix::ErrorCallback onErr) override;
    void createJoinRoom(const std::shared_ptr<vantorix::Room>& request, RoomCallback onOk,
                        vantorix::ErrorCallback onErr) override;
    void listRooms(const std::shared_ptr<vantorix::Room>& request, int offset = 0, int limit = NO_LIMIT,
                   RoomListCallback onOk = {}, vantorix::ErrorCallback onErr = {}) override;
    void destroy() override;

private:
    template <class Callback>
    struct Pending {
        // Owns the request while it waits, which keeps the key's address valid.
        std::shared_ptr<vantorix::Room> request;
        Callback onOk;
        vantorix::ErrorCallback onErr;
    };
    template <class Callback>
    using Table = std::map<const vantorix::Room*, Pending<Callback>>;

    // Returns false, leaving the table as it was, when the request already waits with a success
    // callback.
    template <class Callback>
    static bool enter(Table<Callback>& table, const std::shared_ptr<vantorix::Room>& request, Callback onOk,
                      vantorix::ErrorCallback onErr);
    template <class Callback, class Answer>
    void succeed(Table<Callback>& table, const vantorix::Room* request, const Answer& answer);
    template <class Callback>
    void fail(Table<Callback>& table, const vantorix::Room* request, const std::string& error, bool logged);

    // The returned function uses the raw pointer only as a key to look up and never follows it.
    std::function<void(std::shared_ptr<providers::RoomConnection>)> joined(const vantorix::Room* request);
    vantorix::ErrorCallback joinFailed(const vantorix::Room* request, bool logged);
    std::shared_ptr<vantorix::Room> joinedRoom(const std::shared_ptr<vantorix::Room>& request,
                                               std::shared_ptr<providers::RoomConnection> connection) const;

    std::shared_ptr<providers::BackendClient> m_client;
    // Shared by createRoom, joinRoom and createJoinRoom, so one room object can wait for only one
    // of them at a time, though it may be listed meanwhile.
    Table<RoomCallback> m_joins;
    Table<RoomListCallback> m_lists;
};

} // namespace game
