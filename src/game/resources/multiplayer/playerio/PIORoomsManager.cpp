/*
 * Sends room requests to the backend client and matches each answer to the room object that asked.
 * A request is entered in a table under its address, the client is called, and the answer comes
 * back through succeed or fail, which take the entry out before they run its callback. Creating,
 * joining and doing both share one table, while listing has its own. An answer that finds no
 * entry, or a disposed manager, is ignored, so clearing the tables is enough to silence whatever
 * is still under way.
 */
#include "game/resources/multiplayer/playerio/PIORoomsManager.h"

#include "game/resources/multiplayer/playerio/PIOMultiplayerRoom.h"
#include "providers/backend/BackendClient.h"
#include "vantorix/ServiceResolver.h"

namespace game {

using vantorix::ErrorCallback;
using vantorix::Room;

namespace {

// The server carries room data and join values as pairs of texts.
protocol::Pairs pairsOf(const runtime::Value& record)
{
    protocol::Pairs pairs;
    // Values lose their kind on the way: a number leaves as text, and recordOf hands texts back,
    // so readers of listed room data must convert them again.
    for (const auto& [key, value] : record.record())
        pairs[key] = value.toText();
    return pairs;
}

runtime::Value recordOf(const protocol::Pairs& pairs)
{
    runtime::Record record;
    for (const auto& [key, value] : pairs)
        record[key] = value;
    return record;
}

} // namespace

PIORoomsManager::PIORoomsManager(std::shared_ptr<providers::BackendClient> client) : m_client(std::move(client)) {}

PIORoomsManager::~PIORoomsManager() = default;

template <class Callback>
bool PIORoomsManager::enter(Table<Callback>& table, const std::shared_ptr<Room>& request, Callback onOk,
                            ErrorCallback onErr)
{
    // False means that this object still waits for an earlier answer; the caller must then stop,
    // and the new callbacks never run.
    if (const auto pending = table.find(request.get()); pending != table.end() && pending->second.onOk)
        return false;
    // The entry shares ownership of the request, so its address, which serves as the key, cannot
    // pass to another room while the answer is awaited.
    table[request.get()] = {request, std::move(onOk), std::move(onErr)};
    return true;
}

template <class Callback, class Answer>
void PIORoomsManager::succeed(Table<Callback>& table, const Room* request, const Answer& answer)
{
    const auto pending = table.find(request);
    if (disposed() || pending == table.end())
        return;
    // The callback is moved out and the entry erased first, so the callback may start another
    // request with the same room object; with the entry still there, enter would refuse it.
    auto onOk = std::move(pending->second.onOk);
    table.erase(pending);
    if (onOk)
        onOk(answer);
}

template <class Callback>
void PIORoomsManager::fail(Table<Callback>& table, const Room* request, const std::string& error, bool logged)
{
    const auto pending = table.find(request);
    if (disposed() || pending == table.end())
        return;
    auto onErr = std::move(pending->second.onErr);
    table.erase(pending);
    // The flag affects only the log; the error callback gets the text either way.
    if (logged)
        if (auto* services = vantorix::ServiceResolver::current())
            services->getLogger().error(this, "onError", "Error: " + error);
    if (onErr)
        onErr(error);
}

void PIORoomsManager::createRoom(const std::shared_ptr<Room>& request, RoomCallback onOk, ErrorCallback onErr)
{
    if (!enter(m_joins, request, std::move(onOk), std::move(onErr)))
        return;
    const Room* key = request.get();
    // The server answers with an id alone, so the result is a new record without a connection: the
    // room exists but is not joined, and joinRoom must follow to enter it.
    m_client->createRoom(request->id(), request->type(), request->visible(), pairsOf(request->data()),
                         runtime::bound(this,
                                        [this, key](const std::string& id) {
                                            // The entry is looked up here as well as in succeed,
                                            // because the new record copies its type, data and
                                            // visibility from the request that the entry keeps
                                            // alive.
                                            const auto pending = m_joins.find(key);
                                            if (pending == m_joins.end())
                                                return;
                                            const auto& request = *pending->second.request;
                                            auto room = std::make_shared<PIOMultiplayerRoom>(
                                                nullptr, id, request.type(), request.data());
                                            room->setVisible(request.visible());
                                            succeed(m_joins, key, std::shared_ptr<Room>(room));
                                        }),
                         joinFailed(key, true));
}

void PIORoomsManager::joinRoom(const std::shared_ptr<Room>& request, RoomCallback onOk, ErrorCallback onErr)
{
    if (!enter(m_joins, request, std::move(onOk), std::move(onErr)))
        return;
    // Join data that was never set falls back to the room's data; createJoinRoom sends the two
    // separately instead.
    const auto& joinData = request->joinData().isNull() ? request->data() : request->joinData();
    m_client->joinRoom(request->id(), pairsOf(joinData), joined(request.get()), joinFailed(request.get(), true));
}

void PIORoomsManager::createJoinRoom(const std::shared_ptr<Room>& request, RoomCallback onOk, ErrorCallback onErr)
{
    if (!enter(m_joins, request, std::move(onOk), std::move(onErr)))
        return;
    // A failure here is not logged and reaches only the caller's error callback.
    m_client->createJoinRoom(request->id(), request->type(), request->visible(), pairsOf(request->data()),
                             pairsOf(request->joinData()), joined(request.get()), joinFailed(request.get(), false));
}

void PIORoomsManager::listRooms(const std::shared_ptr<Room>& request, int offset, int limit, RoomListCallback onOk,
                                ErrorCallback onErr)
{
    if (!enter(m_lists, request, std::move(onOk), std::move(onErr)))
        return;
    const Room* key = request.get();
    // Negative numbers are raised to 0 before the cast, since an offset of -1 would otherwise turn
    // into 4294967295.
    m_client->listRooms(
        request->type(), pairsOf(request->data()), static_cast<std::uint32_t>(std::max(offset, 0)),
        static_cast<std::uint32_t>(std::max(limit, 0)),
        runtime::bound(this,
                       [this, key](const std::vector<protocol::RoomInfo>& infos) {
                           std::vector<std::shared_ptr<Room>> rooms;
                           rooms.reserve(infos.size());
                           // Listed rooms are records without a connection. Passing one of them to
                           // joinRoom later turns that same object into the joined room.
                           for (const auto& info : infos)
                               rooms.push_back(std::make_shared<PIOMultiplayerRoom>(
                                   nullptr, info.id, info.type, recordOf(info.data),
                                   static_cast<int>(info.onlineUsers)));
                           succeed(m_lists, key, rooms);
                       }),
        runtime::bound(this, [this, key](const std::string& error) { fail(m_lists, key, error, true); }));
}

void PIORoomsManager::destroy()
{
    // Waiting requests are dropped without running either callback, and answers that still arrive
    // find no entry.
    m_joins.clear();
    m_lists.clear();
    RoomsManager::destroy();
}

std::function<void(std::shared_ptr<providers::RoomConnection>)> PIORoomsManager::joined(const Room* request)
{
    return runtime::bound(this, [this, request](std::shared_ptr<providers::RoomConnection> connection) {
        // This check comes before joinedRoom so that a connection is not attached to a record
        // whose request has been dropped.
        const auto pending = m_joins.find(request);
        if (disposed() || pending == m_joins.end())
            return;
        // joinedRoom runs while the entry still exists, because the request it reads belongs to
        // that entry; succeed then erases it.
        succeed(m_joins, request, joinedRoom(pending->second.request, std::move(connection)));
    });
}

ErrorCallback PIORoomsManager::joinFailed(const Room* request, bool logged)
{
    return runtime::bound(this,
                          [this, request, logged](const std::string& error) { fail(m_joins, request, error, logged); });
}

std::shared_ptr<Room> PIORoomsManager::joinedRoom(const std::shared_ptr<Room>& request,
                                                  std::shared_ptr<providers::RoomConnection> connection) const
{
    // A record of this class becomes the joined room itself, so everybody who already holds it
    // sees the connection. For a room of another class, a new room is made with the request's id,
    // type, data, user count, visibility and join data.
    if (const auto record = std::dynamic_pointer_cast<PIOMultiplayerRoom>(request)) {
        record->attach(std::move(connection));
        return record;
    }
    auto room = std::make_shared<PIOMultiplayerRoom>(std::move(connection), request->id(), request->type(),
                                                     request->data(), request->onlineUsers());
    room->setVisible(request->visible());
    room->setJoinData(request->joinData());
    return room;
}

} // namespace game
