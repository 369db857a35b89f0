#pragma once

#include "protocol/Frames.h"
#include "support/Peer.h"

#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <poll.h>
#include <span>
#include <stdexcept>

namespace server {

/// A client of the game's server that speaks the wire protocol on a socket of its own, without the client library:
/// it sends whatever it is told, reads only when asked, and keeps every frame that it heard.
class WireClient {
public:
    using Clock = std::chrono::steady_clock;

    /// Connects and upgrades to a WebSocket; a client that cannot is broken from the start. A small receive
    /// buffer makes a client that stops reading fill its server's queue sooner.
    explicit WireClient(std::uint16_t port, int receiveBuffer = 0)
    {
        try {
            m_peer = std::make_unique<support::Peer>(support::Peer::connectTo(port, receiveBuffer));
        } catch (const std::runtime_error&) {
            m_broken = true;
            return;
        }
        write(support::SOCKET_UPGRADE);
        auto& input = m_peer->input();
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!m_broken && input.find("\r\n\r\n") == std::string::npos && waitToRead(deadline))
            m_broken = !m_peer->receive();
        if (!input.starts_with("HTTP/1.1 101"))
            m_broken = true;
        input.erase(0, std::min(input.size(), input.find("\r\n\r\n") + 4));
    }

    bool broken() const { return m_broken; }
    /// Every frame that arrived, in order.
    const std::vector<protocol::Frame>& heard() const { return m_heard; }
    /// The reason of the close frame that the server sent, if one came.
    const std::optional<std::string>& closeReason() const { return m_closeReason; }

    /// The code of that close frame, or 0.
    std::uint16_t closeCode() const { return m_closeCode; }

    void send(const protocol::Frame& frame) { write(support::socketFrame(protocol::encode(frame), true)); }
    /// Bytes as they are, which need not be frames at all.
    void sendBytes(std::string_view bytes) { write(bytes); }

    void sendMessage(std::uint32_t channel, protocol::Message message)
    {
        send({.kind = protocol::FrameKind::RoomMessage, .channel = channel, .message = std::move(message)});
    }

    /// Sends a request with an id of its own and waits for its answer: Done or Failed, or nothing when the socket
    /// broke or ten seconds passed.
    std::optional<protocol::Frame> request(protocol::Frame frame)
    {
        frame.request = ++m_lastRequest;
        const auto from = m_heard.size();
        send(frame);
        std::optional<protocol::Frame> answer;
        const auto answered = [&] {
            for (auto at = from; at < m_heard.size() && !answer; ++at) {
                const auto kind = m_heard[at].kind;
                if (m_heard[at].request == frame.request &&
                    (kind == protocol::FrameKind::Done || kind == protocol::FrameKind::Failed))
                    answer = m_heard[at];
            }
            return answer.has_value();
        };
        WireClient* self = this;
        pump(std::span(&self, 1), Clock::now() + std::chrono::seconds(10), answered);
        return answer;
    }

    /// Whether the server took the login.
    bool logInAsGuest(const std::string& device)
    {
        const auto answer = request(
            {.kind = protocol::FrameKind::GuestLogin, .version = protocol::VERSION, .id = "plumaroo", .text = device});
        return answer && answer->kind == protocol::FrameKind::Done;
    }

    /// The channel of the room joined, or nothing when the server refused or went.
    std::optional<std::uint32_t> join(protocol::Frame frame)
    {
        const auto answer = request(std::move(frame));
        if (!answer || answer->kind != protocol::FrameKind::Done)
            return std::nullopt;
        return answer->channel;
    }

    /// Reads what the clients' sockets bring until `done` holds, every client is broken or the deadline passes;
    /// whether `done` held.
    static bool pump(std::span<WireClient* const> clients, Clock::time_point deadline,
                     const std::function<bool()>& done)
    {
        while (!done()) {
            std::vector<pollfd> waiting;
            std::vector<WireClient*> open;
            for (auto* client : clients) {
                if (!client->m_broken) {
                    waiting.push_back({.fd = client->m_peer->descriptor(), .events = POLLIN});
                    open.push_back(client);
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (open.empty() || left <= 0)
                return done();
            if (::poll(waiting.data(), waiting.size(), static_cast<int>(std::min<long>(left, 100))) < 0 &&
                errno != EINTR)
                return done();
            for (std::size_t at = 0; at < waiting.size(); ++at) {
                if (waiting[at].revents != 0)
                    open[at]->readFrames();
            }
        }
        return true;
    }

private:
    bool waitToRead(Clock::time_point deadline) const
    {
        pollfd waiting{.fd = m_peer->descriptor(), .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 && ::poll(&waiting, 1, static_cast<int>(left)) > 0;
    }

    /// Waits for room in the socket as long as it takes the server to read: a test that sends more than the
    /// server reads has a reason to.
    void write(std::string_view bytes)
    {
        if (m_broken)
            return;
        m_peer->send(bytes);
        while (!m_peer->broken() && m_peer->hasOutput()) {
            pollfd waiting{.fd = m_peer->descriptor(), .events = POLLOUT};
            if (::poll(&waiting, 1, 10'000) <= 0)
                break;
            m_peer->flush();
        }
        m_broken = m_peer->broken() || m_peer->hasOutput();
    }

    void readFrames()
    {
        // What came before the end is still read.
        if (!m_peer->receive())
            m_broken = true;
        auto& input = m_peer->input();
        std::size_t used = 0;
        while (const auto frame = support::firstFrame(std::string_view(input).substr(used))) {
            used += frame->size;
            if (frame->opcode == support::PING) {
                write(support::socketFrame(frame->payload, true, support::PONG));
            } else if (frame->opcode == support::CLOSE) {
                const auto payload = frame->payload;
                if (payload.size() >= 2)
                    m_closeCode = static_cast<std::uint16_t>(static_cast<std::uint8_t>(payload[0]) << 8 |
                                                             static_cast<std::uint8_t>(payload[1]));
                m_closeReason = std::string(payload.substr(std::min<std::size_t>(2, payload.size())));
                m_broken = true;
            } else if (auto decoded = protocol::decode(frame->payload)) {
                m_heard.push_back(std::move(*decoded));
            }
        }
        input.erase(0, used);
    }

    std::unique_ptr<support::Peer> m_peer;
    std::vector<protocol::Frame> m_heard;
    std::optional<std::string> m_closeReason;
    std::uint16_t m_closeCode = 0;
    std::uint32_t m_lastRequest = 0;
    bool m_broken = false;
};

} // namespace server
