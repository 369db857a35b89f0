/*
 * Builds the rooms over a database, rules and catalogue, and stands in for the clients and the
 * social network. Messages go through the registry to the room on the client's current channel,
 * and what rooms send back is decoded into that client's inbox.
 */
#include "rooms/Lobby.h"

#include "server/rules/Wallet.h"

namespace server::testing {

// Set during static initialisation, so a Lobby made by another file's static object could find it
// still empty.
const std::string Lobby::DATA = PLUMAROO_SHARE_DIR;

// Keeps room messages and drops other kinds of frame. A Leave marks the client as put out for
// good, even if it joins another room later.
void FakeClient::send(const Packet& packet)
{
    const auto frame = protocol::decode(*packet);
    if (!frame)
        throw std::runtime_error("a room sent bytes that are no frame");
    if (frame->kind == protocol::FrameKind::Leave)
        m_putOut = true;
    else if (frame->kind == protocol::FrameKind::RoomMessage)
        m_inbox.push_back(frame->message);
}

std::vector<protocol::Message> FakeClient::take()
{
    return std::exchange(m_inbox, {});
}

std::vector<protocol::Message> FakeClient::take(std::string_view type)
{
    auto messages = take();
    std::erase_if(messages, [&](const protocol::Message& message) { return message.type() != type; });
    return messages;
}

namespace {

// Reading the word lists is most of what making a lobby costs, so each lobby takes a copy of the one reading.
const Catalogue& shippedCatalogue()
{
    static const Catalogue catalogue = Catalogue::load(Lobby::DATA);
    return catalogue;
}

} // namespace

// The callbacks hold `this`, so the lobby must stay where it was built. The random one gives 0 to
// below - 1, and below must be at least 1 because 0 - 1 wraps around.
Lobby::Lobby(unsigned seed, const std::string& databaseFile)
    : database(databaseFile, MIGRATIONS),
      rules(Rules::load(DATA + "/rules.toml")),
      catalogue(shippedCatalogue()),
      random(seed),
      services{database, rules, catalogue,
               [this](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(random); },
               [this](const std::string& socialId) { return friendsOf(socialId); }}
{
    registerRoomTypes(registry, services);
}

// A friendship is stored once, so both sides are compared: with {"fb1", "fb2"}, asking for "2"
// gives "1".
std::vector<std::string> Lobby::friendsOf(const std::string& socialId) const
{
    const auto player = "fb" + socialId;
    std::vector<std::string> ids;
    for (const auto& [one, other] : m_friendships) {
        if (one == player)
            ids.push_back(other.substr(2));
        else if (other == player)
            ids.push_back(one.substr(2));
    }
    return ids;
}

Room& Lobby::create(std::string_view type, protocol::Pairs data)
{
    return registry.create({.kind = protocol::FrameKind::CreateRoom, .type = std::string(type), .data = data}, "");
}

FakeClient& Lobby::client(const std::string& name, bool guest)
{
    const auto player = (guest ? "g" : "fb") + std::to_string(m_clients.size() + 1);
    // A deque keeps references to earlier clients valid as it grows.
    return m_clients.emplace_back(player, protocol::Pairs{{"first_name", name}, {"version", "40"}});
}

FakeClient& Lobby::secondLogin(const FakeClient& client)
{
    return m_clients.emplace_back(client.player, client.joinData);
}

void Lobby::join(FakeClient& client, Room& room)
{
    // Set before the join, so after a refusal the channel still names the room that refused.
    client.channel = room.channel();
    // A guest logs in by its device id, which nobody but itself may see.
    const auto loginId = client.player.starts_with("g") ? "device-" + client.player : client.player;
    registry.join(room, {client, 0, client.player, loginId, client.joinData}, ++m_lastRequest);
}

void Lobby::sit(FakeClient& client, Room& room)
{
    join(client, room);
    say(client, protocol::Message("init"));
}

void Lobby::say(FakeClient& client, protocol::Message message)
{
    registry.deliver(client.channel, client, message);
}

int Lobby::gold(const FakeClient& client)
{
    return Wallet(database, rules.newPlayer).state(client.player).gold;
}

int Lobby::tickets(const FakeClient& client)
{
    return Wallet(database, rules.newPlayer).state(client.player).tickets;
}

void Lobby::setXp(const FakeClient& client, int xp)
{
    // An UPDATE changes nothing where no row exists, so the state is asked for first and its
    // result dropped.
    Wallet(database, rules.newPlayer).state(client.player);
    database.run("UPDATE player_state SET xp = ? WHERE player = ?", xp, client.player);
}

} // namespace server::testing
