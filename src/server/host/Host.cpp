/*
 * Takes each client from open() through receive() to close(). receive() checks the rate, the size
 * and the login state before handle() passes the request to the registry, the accounts or the
 * vault. A frame that breaks those rules ends the connection through refuse(), while a Refusal
 * thrown by a handler fails only that one request. What is known of a connection lives in its
 * Client.
 */
#include "server/host/Host.h"

#include "protocol/Limits.h"
#include "server/host/Accounts.h"
#include "server/host/Vault.h"

#include <spdlog/spdlog.h>

namespace server {
namespace {

using protocol::Frame;
using protocol::FrameKind;
namespace limits = protocol::limits;

} // namespace

Host::Host(RoomRegistry& registry, Accounts& accounts, Vault& vault, SocialCheck checkSocial)
    : m_registry(registry), m_accounts(accounts), m_vault(vault), m_checkSocial(std::move(checkSocial))
{
}

std::unique_ptr<Client> Host::open(Link& link)
{
    auto client = std::make_unique<Client>(link);
    client->allowance = limits::FRAMES_PER_SECOND;
    client->lastFrame = m_registry.scheduler().now();
    // The callback holds a bare pointer, so the client must not go while the timer runs;
    // loggedIn() and close() both reset it.
    client->loginDeadline = m_registry.scheduler().after(limits::LOGIN_TIMEOUT, [client = client.get()] {
        if (!client->loggedIn())
            refuse(*client, "The client did not log in in time");
    });
    return client;
}

// receive() gives this limit to the decoder, and the socket reader checks a message's length
// against it before the message is whole, so it must follow the login state at once.
std::size_t Host::maxFrameBytes(const Client& client)
{
    return client.loggedIn() ? limits::CLIENT_FRAME_BYTES : limits::LOGIN_FRAME_BYTES;
}

void Host::receive(Client& client, std::string_view bytes)
{
    if (client.closed)
        return;
    if (!withinRate(client))
        return refuse(client, "Too many frames");
    const auto decoded = protocol::decodeFromClient(bytes, maxFrameBytes(client));
    if (!decoded.frame)
        return refuse(client, decoded.problem);
    const auto& frame = *decoded.frame;
    const bool isLogin = frame.kind == FrameKind::GuestLogin || frame.kind == FrameKind::SocialLogin;
    // Equal means wrong both ways: a login when already logged in (true, true), or another request
    // before the login (false, false).
    if (client.loggedIn() == isLogin)
        return refuse(client, isLogin ? "Already logged in" : "Log in first");
    if (frame.kind == FrameKind::Done || frame.kind == FrameKind::Failed)
        return refuse(client, "Only the server answers");
    try {
        handle(client, frame);
    } catch (const Refusal& refusal) {
        // The text goes to the client as it is, so a Refusal must hold only what the client may
        // read; other exceptions are logged and answered with a fixed text.
        answer(client, {.kind = FrameKind::Failed, .request = frame.request, .text = refusal.what()});
    } catch (const std::exception& error) {
        spdlog::error("a request of kind {} failed: {}", static_cast<int>(frame.kind), error.what());
        answer(client, {.kind = FrameKind::Failed, .request = frame.request, .text = "The server could not do that"});
    }
}

void Host::handle(Client& client, const Frame& frame)
{
    // Gives the answer the number of its request; a handler that answers by itself must do the
    // same.
    const auto done = [&](Frame answered) {
        answered.kind = FrameKind::Done;
        answered.request = frame.request;
        answer(client, std::move(answered));
    };
    switch (frame.kind) {
    case FrameKind::GuestLogin:
        return loginAsGuest(client, frame);
    case FrameKind::SocialLogin:
        return loginAsSocial(client, frame);
    case FrameKind::RoomMessage:
        return m_registry.deliver(frame.channel, client.link, frame.message);
    case FrameKind::Leave:
        return m_registry.leave(frame.channel, client.link);
    case FrameKind::CreateRoom:
        checkRoomCount(client);
        // Remembered because the client is no member yet, so its channels would not count this
        // room.
        client.madeRooms.push_back(m_registry.create(frame, client.player).id());
        return done({.id = client.madeRooms.back()});
    case FrameKind::JoinRoom: {
        auto* room = m_registry.find(frame.id);
        if (!room)
            throw Refusal("No such room");
        return join(client, *room, frame);
    }
    case FrameKind::CreateJoinRoom: {
        auto* room = frame.id.empty() ? nullptr : m_registry.find(frame.id);
        if (room)
            return join(client, *room, frame);
        // Checked before the room is made, or each refused request would leave a room behind.
        checkRoomCount(client);
        return join(client, m_registry.create(frame, client.player), frame);
    }
    case FrameKind::ListRooms:
        return client.link.send(
            std::make_shared<std::string>(protocol::encodeListing(frame.request, m_registry.encodedList(frame))));
    case FrameKind::LoadMyObject:
        return done({.record = m_accounts.playerObject(client.player)});
    case FrameKind::LoadObject:
    case FrameKind::LoadOrCreateObject:
        return loadObject(client, frame);
    case FrameKind::UseBuyInfo:
        m_vault.use(client.player, frame.type, frame.data);
        return done({});
    default:
        throw Refusal("Unexpected frame");
    }
}

// A failed check throws, so the client stays connected and may try again until its login deadline.
void Host::checkLogin(const Frame& frame)
{
    if (frame.version != protocol::VERSION)
        throw Refusal("This game and this server speak different versions");
    if (frame.id.empty())
        throw Refusal("No game id");
    if (frame.text.empty())
        throw Refusal("No user id");
}

void Host::loginAsGuest(Client& client, const Frame& frame)
{
    checkLogin(frame);
    if (frame.text.size() > limits::NAME_BYTES)
        throw Refusal("The user id is too long");
    // The account goes by the opaque id, while the client is told the device id that it sent.
    loggedIn(client, m_accounts.guest(frame.text), frame.text);
    answer(client, {.kind = FrameKind::Done, .request = frame.request, .id = frame.text});
}

void Host::loginAsSocial(Client& client, const Frame& frame)
{
    checkLogin(frame);
    const auto identity = m_checkSocial ? m_checkSocial(frame.text) : std::nullopt;
    if (!m_checkSocial)
        throw Refusal("Social login is not available on this server");
    if (!identity)
        throw Refusal("The social network does not know this access token");
    auto player = m_accounts.social(identity->id, identity->gender);
    loggedIn(client, player, player);
    answer(client, {.kind = FrameKind::Done, .request = frame.request, .id = identity->id});
}

// Setting the player is what makes the client count as logged in, so it must not be empty.
void Host::loggedIn(Client& client, std::string player, std::string loginId)
{
    client.player = std::move(player);
    client.loginId = std::move(loginId);
    client.loginDeadline.reset();
}

void Host::join(Client& client, Room& room, const Frame& frame)
{
    // A room that the client made must not count against joining it: were the limit 5 and 5 rooms
    // held, this one included, 4 would remain and the join could go on.
    std::erase(client.madeRooms, room.id());
    checkRoomCount(client);
    const auto channel = room.channel();
    m_registry.join(
        room,
        {.link = client.link, .id = 0, .player = client.player, .loginId = client.loginId, .joinData = frame.joinData},
        frame.request);
    client.channels.insert(channel);
}

// First drops what no longer counts: channels where the registry finds no such member, and made
// rooms that are gone or have members. Callers ask before adding a room, hence >=: were the limit
// 5, 4 would pass and 5 throw.
void Host::checkRoomCount(Client& client) const
{
    std::erase_if(client.channels, [&](std::uint32_t channel) { return !m_registry.findMember(channel, client.link); });
    std::erase_if(client.madeRooms, [&](const std::string& id) {
        const auto* room = m_registry.find(id);
        return !room || !room->members().empty();
    });
    if (client.channels.size() + client.madeRooms.size() >= limits::ROOMS_PER_CLIENT)
        throw Refusal("In too many rooms at once");
}

void Host::loadObject(Client& client, const Frame& frame)
{
    if (frame.type != Accounts::PLAYER_OBJECTS)
        throw Refusal("Unknown table");
    // A client may name itself by either id, so a guest that sends its device id still gets the
    // object kept under its opaque id.
    const bool isOwn = frame.id == client.player || frame.id == client.loginId;
    auto record = m_accounts.playerObject(isOwn ? client.player : frame.id);
    // Nobody may make objects for others: the one object that a player owns exists from the first login.
    if (!record && frame.kind == FrameKind::LoadOrCreateObject)
        record.emplace();
    answer(client, {.kind = FrameKind::Done, .request = frame.request, .record = std::move(record)});
}

bool Host::withinRate(Client& client)
{
    const auto now = m_registry.scheduler().now();
    const double limit = limits::FRAMES_PER_SECOND;
    // Half a second since the last frame gives back half of a second's frames; the cap keeps a
    // long silence from saving up more than one second's worth.
    client.allowance = std::min(limit, client.allowance + (now - client.lastFrame).count() * limit);
    client.lastFrame = now;
    if (client.allowance < 1)
        return false;
    client.allowance -= 1;
    return true;
}

void Host::close(Client& client)
{
    client.closed = true;
    client.loginDeadline.reset();
    // The set is emptied first, so a second close() leaves no room twice.
    for (const auto channel : std::exchange(client.channels, {}))
        m_registry.leave(channel, client.link);
}

void Host::answer(const Client& client, Frame frame)
{
    client.link.send(std::make_shared<std::string>(protocol::encode(frame)));
}

void Host::refuse(Client& client, const std::string& reason)
{
    // receive() ignores later frames from here on; the rooms are left only when close() runs.
    client.closed = true;
    client.link.close(reason);
}

} // namespace server
