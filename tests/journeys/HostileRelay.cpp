/*
 * Relays TCP connections between a client and the server on a thread of its own, reading the
 * WebSocket frames as they pass. Each turn of the loop accepts connections, carries bytes both
 * ways, then works on the waiting orders. A join request gives a room's type and the matching Done
 * its channel, which lets an order address the room later. The test's thread only queues orders
 * and reads results. The orders, joined rooms and close reasons are shared under one mutex; the
 * links belong to the relay's thread alone.
 */
#include "journeys/HostileRelay.h"

#include "protocol/Frames.h"
#include "support/Peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace journeys {
namespace {

using protocol::FrameKind;

/// A whole frame from the client at the front of the buffer, unmasked, and the bytes that it takes.
struct ClientFrame {
    // The frame's final bit: false for a fragment of a longer message, even when all its bytes are
    // here.
    bool whole;
    std::uint8_t opcode;
    std::string payload;
    std::size_t size;
};

// Gives nothing until header, key and payload are all in the buffer, so the caller keeps the bytes
// and tries again after the next read.
std::optional<ClientFrame> clientFrame(std::string_view buffer)
{
    if (buffer.size() < 2)
        return std::nullopt;
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(buffer[index]); };
    // A length of 126 means that the real one follows in 2 bytes, 127 that it follows in 8,
    // highest byte first: 126, 0x01, 0x00 gives 256.
    std::size_t length = byte(1) & 0x7f;
    std::size_t header = 2;
    if (length >= 126) {
        const std::size_t bytes = length == 126 ? 2 : 8;
        if (buffer.size() < header + bytes)
            return std::nullopt;
        length = 0;
        for (std::size_t index = 0; index < bytes; ++index)
            length = length << 8 | byte(2 + index);
        header += bytes;
    }
    const bool masked = (byte(1) & 0x80) != 0;
    // The key sits between the length and the payload. With a masked payload of 5 bytes the key is
    // at 2, the payload at 6, and the frame takes 11.
    const std::size_t key = header;
    header += masked ? 4 : 0;
    if (buffer.size() < header + length)
        return std::nullopt;
    std::string payload(buffer.substr(header, length));
    for (std::size_t index = 0; masked && index < payload.size(); ++index)
        payload[index] = static_cast<char>(payload[index] ^ buffer[key + index % 4]);
    return ClientFrame{(byte(0) & 0x80) != 0, static_cast<std::uint8_t>(byte(0) & 0x0f), std::move(payload),
                       header + length};
}

bool isUpgrade(std::string_view request)
{
    // Only the headers count, not a body after the blank line. They are lowered first because HTTP
    // header names may come in any case.
    std::string lower(request.substr(0, request.find("\r\n\r\n")));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("upgrade: websocket") != std::string::npos;
}

} // namespace

/// A connection of the client's and the one to the server that it is relayed to.
struct HostileRelay::Link {
    explicit Link(int accepted, std::uint16_t serverPort)
        : client(accepted), server(support::Peer::connectTo(serverPort))
    {
    }

    support::Peer client;
    support::Peer server;
    /// Whether the client asked for the socket, and whether the server's 101 has gone by: frames follow.
    std::optional<bool> upgrade;
    // The request gathered over several reads, until its blank line shows what kind it is.
    std::string opening;
    bool framed = false;
    /// The rooms that the client asked to join, by request, and those that it is in, by channel.
    std::map<std::uint32_t, std::string> asked;
    // Room types by room id, from the lists that the server sent on this connection. They name the
    // type when a join request gives only an id.
    std::map<std::string, std::string> listed;
    // Type and channel in the order of joining; one type may stand here more than once.
    std::vector<std::pair<std::string, std::uint32_t>> rooms;
    /// Channels that the relay took the client out of: what the server still says on them goes no further.
    std::set<std::uint32_t> left;
};

/// What the test asked for, and how far it went.
struct HostileRelay::Order {
    std::string type;
    std::vector<protocol::Message> messages;
    bool leave = false;
    // Null until the messages are queued on a link, and null again if that link goes before the
    // order is done, so that another link can serve it.
    Link* link = nullptr;
    std::atomic<bool> done{false};
};

HostileRelay::HostileRelay(std::uint16_t serverPort) : m_serverPort(serverPort)
{
    // Non-blocking, so that acceptLinks() can accept until nothing is waiting without stalling the
    // loop.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free port, which getsockname() reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the relay cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

HostileRelay::~HostileRelay()
{
    m_stopping = true;
    // The thread still polls the listener until it ends, so the join comes before the close.
    m_thread.join();
    ::close(m_listener);
}

bool HostileRelay::tell(const std::string& roomType, std::vector<protocol::Message> messages, bool leave,
                        std::chrono::seconds patience)
{
    auto order = std::make_shared<Order>();
    order->type = roomType;
    order->messages = std::move(messages);
    order->leave = leave;
    {
        const std::lock_guard lock(m_mutex);
        m_orders.push_back(order);
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!order->done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // deliver() runs under this same lock, so once it is held the order cannot change any more:
    // one finished just after the deadline still counts, and one that timed out is not delivered
    // later.
    const std::lock_guard lock(m_mutex);
    std::erase(m_orders, order);
    return order->done;
}

std::vector<std::string> HostileRelay::joined() const
{
    const std::lock_guard lock(m_mutex);
    return m_joined;
}

std::vector<std::string> HostileRelay::closes() const
{
    const std::lock_guard lock(m_mutex);
    return m_closes;
}

void HostileRelay::run()
{
    while (!m_stopping) {
        // Built anew each turn since links come and go. POLLOUT is asked for only with output
        // waiting, as a writable socket would otherwise end every poll at once. The 20 ms limit
        // lets the loop notice new orders and the stop flag on quiet connections.
        std::vector<pollfd> waiting{{.fd = m_listener, .events = POLLIN}};
        for (const auto& link : m_links)
            for (auto* peer : {&link->client, &link->server})
                waiting.push_back({.fd = peer->descriptor(),
                                   .events = static_cast<short>(POLLIN | (peer->hasOutput() ? POLLOUT : 0))});
        ::poll(waiting.data(), waiting.size(), 20);
        acceptLinks();
        for (const auto& link : m_links)
            carry(*link);
        {
            // Held here for the whole pass; deliver() must not lock it again, as the mutex is not
            // recursive.
            const std::lock_guard lock(m_mutex);
            for (const auto& order : m_orders)
                deliver(*order);
        }
        std::erase_if(m_links, [this](const std::unique_ptr<Link>& link) {
            // When the server's end breaks, the link stays until its last words have gone out to
            // the client. A broken client ends it at once.
            const bool gone = link->client.broken() || (link->server.broken() && !link->client.hasOutput());
            if (gone) {
                const std::lock_guard lock(m_mutex);
                // Orders hold a bare pointer to the link, so it is cleared before the link is
                // destroyed.
                for (const auto& order : m_orders)
                    if (order->link == link.get())
                        order->link = nullptr;
            }
            return gone;
        });
    }
}

void HostileRelay::acceptLinks()
{
    while (true) {
        const int accepted = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0)
            return;
        m_links.push_back(std::make_unique<Link>(accepted, m_serverPort));
    }
}

void HostileRelay::carry(Link& link)
{
    link.server.flush();
    link.client.flush();
    link.client.receive();
    link.server.receive();
    carryToServer(link);
    carryToClient(link);
}

void HostileRelay::carryToServer(Link& link)
{
    auto& input = link.client.input();
    if (!link.framed) {
        // Until the server's 101 the client sends only its request, and a page's connection stays plain.
        if (!link.upgrade) {
            link.opening += input;
            if (link.opening.find("\r\n\r\n") != std::string::npos)
                link.upgrade = isUpgrade(link.opening);
        }
        link.server.send(input);
        input.clear();
        return;
    }
    std::size_t used = 0;
    // A frame that is only partly here ends the loop and stays in the input for a later turn.
    while (const auto frame = clientFrame(std::string_view(input).substr(used))) {
        if (frame->whole && frame->opcode == support::BINARY) {
            if (const auto decoded = protocol::decode(frame->payload)) {
                if (decoded->kind == FrameKind::JoinRoom || decoded->kind == FrameKind::CreateJoinRoom) {
                    const auto listed = link.listed.find(decoded->id);
                    // The request's own type comes first, then the listed type of its id, then
                    // "?". An empty type with an id listed as "match" is noted as "match".
                    link.asked[decoded->request] = !decoded->type.empty()        ? decoded->type
                                                   : listed != link.listed.end() ? listed->second
                                                                                 : "?";
                }
            }
        }
        // The client's bytes go on as they came, still masked; the unmasked copy serves only for
        // reading.
        link.server.send(std::string_view(input).substr(used, frame->size));
        used += frame->size;
    }
    input.erase(0, used);
}

void HostileRelay::carryToClient(Link& link)
{
    auto& input = link.server.input();
    if (!link.framed) {
        const auto end = input.find("\r\n\r\n");
        // Only the headers of the 101 are taken off. Frames that arrived in the same read stay in
        // the input and are parsed below in this same turn.
        if (link.upgrade.value_or(false) && end != std::string::npos && input.starts_with("HTTP/1.1 101")) {
            link.client.send(std::string_view(input).substr(0, end + 4));
            input.erase(0, end + 4);
            link.framed = true;
        } else if (!link.upgrade.value_or(false)) {
            link.client.send(input);
            input.clear();
            return;
        } else {
            return;
        }
    }
    std::size_t used = 0;
    while (const auto frame = support::firstFrame(std::string_view(input).substr(used))) {
        bool passes = true;
        if (frame->opcode == support::CLOSE) {
            const std::lock_guard lock(m_mutex);
            // A close's payload opens with a two-byte status code, and the reason follows. The
            // minimum keeps substr() in range when the payload is empty.
            m_closes.emplace_back(frame->payload.substr(std::min<std::size_t>(2, frame->payload.size())));
        }
        if (frame->final && frame->opcode == support::BINARY) {
            if (const auto decoded = protocol::decode(frame->payload)) {
                // The client has already been given a Leave for such a channel, so the room's
                // later messages and the server's own Leave are dropped. Other kinds of frame
                // still pass.
                passes = !link.left.contains(decoded->channel) ||
                         (decoded->kind != FrameKind::RoomMessage && decoded->kind != FrameKind::Leave);
                for (const auto& room : decoded->rooms)
                    link.listed[room.id] = room.type;
                const auto asked = link.asked.find(decoded->request);
                // The Done carries the request's number and the channel, which ties the type noted
                // in carryToServer() to a channel.
                if (decoded->kind == FrameKind::Done && asked != link.asked.end()) {
                    link.rooms.emplace_back(asked->second, decoded->channel);
                    const std::lock_guard lock(m_mutex);
                    m_joined.push_back(asked->second);
                }
            }
        }
        if (passes)
            link.client.send(std::string_view(input).substr(used, frame->size));
        // A dropped frame is stepped over too, or it would be read again without end.
        used += frame->size;
    }
    input.erase(0, used);
}

// Works in two stages over separate turns: first it queues the frames on a link that has the room,
// then it waits for that link's output to drain. With no such room yet, the order simply waits for
// the next turn.
void HostileRelay::deliver(Order& order)
{
    if (order.done)
        return;
    if (order.link) {
        // Told once what was sent has gone to the client's system.
        order.done = !order.link->client.hasOutput();
        return;
    }
    for (const auto& link : m_links) {
        // The room of that type that the client joined last.
        auto room = link->rooms.end();
        for (auto at = link->rooms.begin(); at != link->rooms.end(); ++at)
            if (at->first == order.type)
                room = at;
        if (room == link->rooms.end())
            continue;
        // Copied out, since erasing the room below ends the iterator.
        const auto channel = room->second;
        for (const auto& message : order.messages)
            link->client.send(support::socketFrame(protocol::encodeMessage(channel, message), false));
        if (order.leave) {
            const auto leave = protocol::encode({.kind = FrameKind::Leave, .channel = channel});
            // Queued after the messages, so the client reads them while it is still in the room.
            link->client.send(support::socketFrame(leave, false));
            link->server.send(support::socketFrame(leave, true));
            link->left.insert(channel);
            link->rooms.erase(room);
        }
        order.link = link.get();
        return;
    }
}

} // namespace journeys
