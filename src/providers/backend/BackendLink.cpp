/*
 * Runs one socket for a login and sorts what comes back. `request` numbers a frame, checks it,
 * files its callbacks under the number and writes it, or queues it until `onOpen`. `onBytes`
 * decodes what arrives and sends answers to the filed callbacks by number, and room messages to
 * the attached connections by channel. Closing is final: `onClosed` records the reason, fails what
 * is pending and ends the rooms, and later requests fail with that reason.
 */
#include "providers/backend/BackendLink.h"

#include "protocol/Limits.h"
#include "providers/backend/RoomConnection.h"
#include "runtime/core/Errors.h"

namespace providers {

using protocol::Frame;
using protocol::FrameKind;
using runtime::bound;
using runtime::WebSocket;

BackendLink::Dialer BackendLink::dialer(const std::string& serverUrl)
{
    // Cuts trailing slashes before adding the path: in "a.b//" the last other character is at 2,
    // so 3 characters stay. With nothing but slashes the search gives `npos`, and `npos + 1` wraps
    // to 0, leaving an empty string.
    auto url = serverUrl.substr(0, serverUrl.find_last_not_of('/') + 1).append(protocol::SOCKET_PATH);
    // Replacing just the first four letters serves both schemes: "http" becomes "ws", and "https"
    // keeps its "s" and becomes "wss".
    if (constexpr std::string_view WEB_SCHEME = "http"; url.starts_with(WEB_SCHEME))
        url.replace(0, WEB_SCHEME.size(), "ws");
    return [url](WebSocket::Handlers handlers) -> Sender {
        const WebSocket::Options options{.maxMessageBytes = protocol::limits::SERVER_FRAME_BYTES};
        const auto socket = std::make_shared<WebSocket>(url, std::move(handlers), options);
        // The returned function owns the socket, so dropping `m_sender` lets go of it.
        return [socket](std::string_view bytes) { socket->send(bytes); };
    };
}

BackendLink::BackendLink(const Dialer& dial)
{
    m_sender = dial({.onOpen = bound(this, &BackendLink::onOpen),
                     .onMessage = bound(this, &BackendLink::onBytes),
                     .onClosed = bound(this, &BackendLink::onClosed)});
}

void BackendLink::request(Frame frame, FrameCallback onDone, ErrorCallback onError)
{
    if (m_closeReason)
        return fail(std::move(onError), *m_closeReason);
    // Must come before encoding, since the number has to be in the bytes for the answer to repeat
    // it. A refused frame uses up its number, which leaves a harmless gap.
    frame.request = ++m_lastRequest;
    auto bytes = protocol::encode(frame);
    if (auto problem = refusal(frame, bytes); !problem.empty())
        return fail(std::move(onError), std::move(problem));
    // Filed before writing, so that the callbacks are in place whenever the answer comes.
    m_pending[frame.request] = {std::move(onDone), std::move(onError)};
    write(std::move(bytes));
}

void BackendLink::send(const Frame& frame)
{
    // There is no callback to tell, so a frame sent after closing, or one that is refused, is
    // dropped silently.
    if (m_closeReason)
        return;
    auto bytes = protocol::encode(frame);
    if (refusal(frame, bytes).empty())
        write(std::move(bytes));
}

std::string BackendLink::refusal(const Frame& frame, std::string_view bytes)
{
    namespace limits = protocol::limits;
    const bool login = frame.kind == FrameKind::GuestLogin || frame.kind == FrameKind::SocialLogin;
    // Reads the bytes back with the decoder meant for client frames, so a malformed or oversized
    // frame fails here alone. An empty problem means it passed. Logins have a size limit of their
    // own.
    return protocol::decodeFromClient(bytes, login ? limits::LOGIN_FRAME_BYTES : limits::CLIENT_FRAME_BYTES).problem;
}

void BackendLink::write(std::string bytes)
{
    if (m_open)
        m_sender(bytes);
    else
        m_unsent.push_back(std::move(bytes));
}

void BackendLink::attach(std::uint32_t channel, RoomConnection& connection)
{
    // A plain pointer that owns nothing: the connection has to call `leave` before it is
    // destroyed.
    m_rooms[channel] = &connection;
}

void BackendLink::leave(std::uint32_t channel)
{
    // Erased first, so messages still on their way for this channel find no room and are ignored.
    m_rooms.erase(channel);
    send({.kind = FrameKind::Leave, .channel = channel});
}

void BackendLink::onOpen()
{
    m_open = true;
    // Goes out in the order of the calls, so a login requested first also arrives first.
    for (const auto& bytes : std::exchange(m_unsent, {}))
        m_sender(bytes);
}

void BackendLink::onBytes(const std::string& bytes)
{
    const auto frame = protocol::decode(bytes);
    // After an unreadable frame the rest of the stream is not used either; it counts as a lost
    // connection.
    if (!frame)
        return onClosed("The server sent something unreadable");
    if (frame->kind == FrameKind::Done || frame->kind == FrameKind::Failed)
        return onAnswer(*frame);
    if (frame->kind == FrameKind::Leave)
        return endRoom(frame->channel);
    if (const auto room = m_rooms.find(frame->channel); room != m_rooms.end() && frame->kind == FrameKind::RoomMessage)
        room->second->deliver(frame->message);
}

void BackendLink::onAnswer(const Frame& frame)
{
    // Taken out before the callback runs, so a callback may start new requests, and a second
    // answer with the same number finds nothing and is ignored.
    auto pending = m_pending.extract(frame.request);
    if (!pending)
        return;
    if (frame.kind == FrameKind::Done)
        runtime::callOnce(pending.mapped().onDone, frame);
    else
        runtime::callOnce(pending.mapped().onError, frame.text);
}

void BackendLink::onClosed(const std::string& reason)
{
    // Set before anything is told: `m_open` stays true, so this reason is what keeps a callback's
    // new request or a room's `leave` from calling the emptied `m_sender`.
    m_closeReason = reason;
    m_sender = nullptr;
    for (auto& [request, pending] : std::exchange(m_pending, {}))
        fail(std::move(pending.onError), reason);
    // One room's handler may close another room, or raise.
    while (!m_rooms.empty())
        runtime::runGuarded([this] { endRoom(m_rooms.begin()->first); });
}

void BackendLink::endRoom(std::uint32_t channel)
{
    // Removed before it is told, so the loop in `onClosed` moves on even if the handler raises,
    // and a `leave` from inside the handler has nothing left to erase.
    if (const auto room = m_rooms.extract(channel))
        room.mapped()->deliverDisconnect();
}

void BackendLink::fail(ErrorCallback onError, std::string reason)
{
    // Put off so that the error never arrives inside the caller's own `request`, before it has
    // returned.
    if (onError)
        runtime::later(this, [onError = std::move(onError), reason = std::move(reason)] { onError(reason); });
}

} // namespace providers
