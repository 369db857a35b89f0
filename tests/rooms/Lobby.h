#pragma once

#include "protocol/messages/Layout.h"
#include "server/host/RoomRegistry.h"
#include "server/rooms/RoomTypes.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Rules.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"

#include <deque>
#include <random>
#include <set>

namespace server::testing {

/// A client as the rooms see it: what reached it, room by room, and whether it was put out.
class FakeClient : public Link {
public:
    FakeClient(std::string player, protocol::Pairs joinData) : player(std::move(player)), joinData(std::move(joinData))
    {
    }

    void send(const Packet& packet) override;
    void close(const std::string&) override {}

    /// Takes what came since the last call.
    std::vector<protocol::Message> take();
    /// Takes what came and keeps those of the type.
    std::vector<protocol::Message> take(std::string_view type);
    bool wasPutOut() const { return m_putOut; }

    const std::string player;
    protocol::Pairs joinData;
    std::uint32_t channel = 0;

private:
    std::vector<protocol::Message> m_inbox;
    bool m_putOut = false;
};

/// The game's rooms in a registry on a clock that only moves when told, with a fresh database.
class Lobby {
public:
    static const std::string DATA;

    /// A database file outlives the lobby, so that another lobby on it is the server after a restart.
    explicit Lobby(unsigned seed = 1, const std::string& databaseFile = Database::IN_MEMORY);

    Room& create(std::string_view type, protocol::Pairs data = {});
    Room& match(const std::string& lobbyRoom = "0") { return create("Zolvane9", {{"gameRoomId", lobbyRoom}}); }
    /// A social player unless `guest`.
    FakeClient& client(const std::string& name, bool guest = false);
    /// The same player on another connection.
    FakeClient& secondLogin(const FakeClient& client);
    void join(FakeClient& client, Room& room);
    /// Joins a match and answers its "init", as the game does.
    void sit(FakeClient& client, Room& room);
    void say(FakeClient& client, protocol::Message message);
    template <class Layout>
    void say(FakeClient& client, const Layout& layout)
    {
        say(client, protocol::toMessage(layout));
    }
    void leave(FakeClient& client) { registry.leave(client.channel, client); }
    void advance(double seconds) { scheduler.advance(Seconds(seconds)); }

    /// Makes two social players friends on the social network.
    void befriend(const FakeClient& one, const FakeClient& other) { m_friendships.emplace(one.player, other.player); }

    int gold(const FakeClient& client);
    int tickets(const FakeClient& client);
    void setXp(const FakeClient& client, int xp);

    Scheduler scheduler{Seconds(1.9e9)};
    RoomRegistry registry{scheduler};
    Database database;
    Rules rules;
    Catalogue catalogue;
    std::mt19937 random;
    RoomServices services;

private:
    std::vector<std::string> friendsOf(const std::string& socialId) const;

    std::set<std::pair<std::string, std::string>> m_friendships;
    std::deque<FakeClient> m_clients;
    std::uint32_t m_lastRequest = 0;
};

} // namespace server::testing
