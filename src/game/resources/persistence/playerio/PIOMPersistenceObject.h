#pragma once

#include "protocol/Value.h"
#include "vantorix/persistence/PersistenceObject.h"

namespace providers {
class BackendClient;
class RoomConnection;
} // namespace providers

namespace game {

/// A row of the server's object store; the logged-in player's own lies in "PlayerObjects".
class PIOMPersistenceObject : public vantorix::PersistenceObject {
public:
    static constexpr auto PLAYER_OBJECTS = "PlayerObjects";

    /// An empty table means the players' own.
    PIOMPersistenceObject(const std::string& table, std::string key,
                          const std::shared_ptr<providers::BackendClient>& client);

    void createOrLoad(Callback onDone) override;
    void load(Callback onDone) override;
    void loadPlayerObject(Callback onDone) override;
    /// Sends the commands as one "save" message over the connection, when there is one.
    void commitCommands(Callback onDone) override;

    const std::shared_ptr<providers::RoomConnection>& connectionObject() const { return m_connection; }
    void setConnectionObject(std::shared_ptr<providers::RoomConnection> connection);

private:
    /// Each load answers once: with this object when a record came, else with null.
    std::function<void(const std::optional<std::map<std::string, protocol::Value>>&)> loaded();
    std::function<void(const std::string&)> failed();
    /// Hands the client to a load, or answers null soon when the client has gone.
    template <class Load>
    void withClient(Load load);

    // Weak: a load that waits for its answer holds this object, so a strong hold would keep the client, and with it
    // the waiting load, alive for good once everything else has let go of them.
    std::weak_ptr<providers::BackendClient> m_client;
    Callback m_onLoaded;
    std::shared_ptr<providers::RoomConnection> m_connection;
};

} // namespace game
