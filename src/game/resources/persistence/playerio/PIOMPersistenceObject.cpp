/*
 * Loads one stored row and sends changes to it as text. The three loads keep their callback in one
 * shared member, pass through withClient and end in loaded or failed, so a load begun before the
 * last has answered replaces its callback. The row must be owned by a shared pointer, since the
 * waiting answers hold it through shared_from_this. Saving takes another road, the room
 * connection, which has to be set beforehand.
 */
#include "game/resources/persistence/playerio/PIOMPersistenceObject.h"

#include "game/resources/persistence/playerio/PIOMPersistenceCommand.h"
#include "providers/backend/BackendClient.h"
#include "providers/backend/RoomConnection.h"

namespace game {

namespace {

runtime::Value valueOf(const protocol::Value& stored)
{
    return std::visit(
        [](const auto& kind) -> runtime::Value {
            using Kind = std::decay_t<decltype(kind)>;
            // Bytes have no counterpart here and become a null value. Both 32-bit integer kinds
            // widen to 64 bits, so an unsigned 4000000000 stays positive.
            if constexpr (std::is_same_v<Kind, protocol::Bytes>)
                return {};
            else if constexpr (std::is_same_v<Kind, std::int32_t> || std::is_same_v<Kind, std::uint32_t>)
                return static_cast<std::int64_t>(kind);
            else
                return kind;
        },
        stored);
}

} // namespace

PIOMPersistenceObject::PIOMPersistenceObject(const std::string& table, std::string key,
                                             const std::shared_ptr<providers::BackendClient>& client)
    : PersistenceObject(table.empty() ? PLAYER_OBJECTS : table, std::move(key)), m_client(client)
{
}

template <class Load>
void PIOMPersistenceObject::withClient(Load load)
{
    // The locked pointer keeps the client alive for the whole call.
    if (const auto client = m_client.lock())
        return load(*client);
    // Deferred, so that the callback does not run inside the load that was called; the captured
    // pointer keeps the row alive until then.
    runtime::later(this, [this, self = shared_from_this()] { runtime::callOnce(m_onLoaded, nullptr); });
}

void PIOMPersistenceObject::createOrLoad(Callback onDone)
{
    m_onLoaded = std::move(onDone);
    withClient([this](providers::BackendClient& client) { client.loadOrCreate(table(), key(), loaded(), failed()); });
}

void PIOMPersistenceObject::load(Callback onDone)
{
    m_onLoaded = std::move(onDone);
    withClient([this](providers::BackendClient& client) { client.load(table(), key(), loaded(), failed()); });
}

void PIOMPersistenceObject::loadPlayerObject(Callback onDone)
{
    m_onLoaded = std::move(onDone);
    // Unlike the other loads, this one passes neither table nor key.
    withClient([this](providers::BackendClient& client) { client.loadMyPlayerObject(loaded(), failed()); });
}

void PIOMPersistenceObject::commitCommands(Callback)
{
    if (!m_connection)
        return;
    std::string text;
    for (const auto& command : m_commands) {
        // The separator goes only between commands: a with 1 and b with 2 give
        // "a[SEPI]1[SEPO]b[SEPI]2".
        if (!text.empty())
            text += PIOMPersistenceCommand::OUTER_SEPARATOR;
        if (const auto* own = dynamic_cast<const PIOMPersistenceCommand*>(command.get()))
            text += own->serialize();
    }
    m_connection->send("save", text);
}

void PIOMPersistenceObject::setConnectionObject(std::shared_ptr<providers::RoomConnection> connection)
{
    m_connection = std::move(connection);
}

std::function<void(const std::optional<std::map<std::string, protocol::Value>>&)> PIOMPersistenceObject::loaded()
{
    // Whoever asked may drop this object at once; it lives on until its answer has come.
    return [this, self = shared_from_this()](const std::optional<std::map<std::string, protocol::Value>>& record) {
        // No record at all answers null, whereas a record without fields still answers with this
        // row, its data empty.
        if (!record) {
            runtime::callOnce(m_onLoaded, nullptr);
            return;
        }
        runtime::Record data;
        for (const auto& [name, value] : *record)
            data[name] = valueOf(value);
        // Replaces the old data whole, so fields of an earlier load do not linger, and does so
        // before the callback, which may read it.
        m_data = std::move(data);
        runtime::callOnce(m_onLoaded, std::dynamic_pointer_cast<PersistenceObject>(self));
    };
}

std::function<void(const std::string&)> PIOMPersistenceObject::failed()
{
    // The error text is dropped, so the caller cannot tell a failed load from a missing record.
    return [this, self = shared_from_this()](const std::string&) { runtime::callOnce(m_onLoaded, nullptr); };
}

} // namespace game
