#pragma once

#include "protocol/Frames.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <span>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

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
        if (receiveBuffer > 0)
            ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            m_broken = true;
            return;
        }
        ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
        write("GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: cGx1bWFyb28tdGVzdC0xMjM=\r\nSec-WebSocket-Version: 13\r\n\r\n");
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!m_broken && m_input.find("\r\n\r\n") == std::string::npos && waitToRead(deadline))
            readAvailable(false);
        if (!m_input.starts_with("HTTP/1.1 101"))
            m_broken = true;
        m_input.erase(0, std::min(m_input.size(), m_input.find("\r\n\r\n") + 4));
    }

    ~WireClient() { ::close(m_socket); }
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool broken() const { return m_broken; }
    /// Every frame that arrived, in order.
    const std::vector<protocol::Frame>& heard() const { return m_heard; }
    /// The reason of the close frame that the server sent, if one came.
    const std::optional<std::string>& closeReason() const { return m_closeReason; }

    void send(const protocol::Frame& frame) { write(masked(protocol::encode(frame), BINARY)); }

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
                    waiting.push_back({.fd = client->m_socket, .events = POLLIN});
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
                    open[at]->readAvailable(true);
            }
        }
        return true;
    }

private:
    static constexpr std::uint8_t BINARY = 0x2;
    static constexpr std::uint8_t CLOSE = 0x8;
    static constexpr std::uint8_t PING = 0x9;
    static constexpr std::uint8_t PONG = 0xA;

    bool waitToRead(Clock::time_point deadline) const
    {
        pollfd waiting{.fd = m_socket, .events = POLLIN};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 && ::poll(&waiting, 1, static_cast<int>(left)) > 0;
    }

    /// A client masks what it sends; a key of zeros leaves the bytes as they are.
    static std::string masked(const std::string& payload, std::uint8_t opcode)
    {
        std::string frame(1, static_cast<char>(0x80 | opcode));
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += static_cast<char>(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += static_cast<char>((payload.size() >> shift) & 0xFF);
        }
        return frame + std::string(4, '\0') + payload;
    }

    /// Waits for room in the socket as long as it takes the server to read: a test that sends more than the
    /// server reads has a reason to.
    void write(std::string_view bytes)
    {
        while (!m_broken && !bytes.empty()) {
            const auto written = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
            } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd waiting{.fd = m_socket, .events = POLLOUT};
                if (::poll(&waiting, 1, 10'000) <= 0)
                    m_broken = true;
            } else {
                m_broken = true;
            }
        }
    }

    void readAvailable(bool frames)
    {
        char buffer[64 * 1024];
        while (true) {
            const auto count = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (count > 0) {
                m_input.append(buffer, static_cast<std::size_t>(count));
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count == 0 || errno != EAGAIN)
                m_broken = true;
            break;
        }
        if (frames)
            takeFrames();
    }

    void takeFrames()
    {
        while (m_input.size() >= 2) {
            const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(m_input[at]); };
            std::size_t length = byte(1) & 0x7f;
            std::size_t header = 2;
            if (length >= 126) {
                const std::size_t bytes = length == 126 ? 2 : 8;
                if (m_input.size() < 2 + bytes)
                    return;
                length = 0;
                for (std::size_t at = 0; at < bytes; ++at)
                    length = length << 8 | byte(2 + at);
                header += bytes;
            }
            if (m_input.size() < header + length)
                return;
            const std::uint8_t opcode = byte(0) & 0x0f;
            const std::string payload = m_input.substr(header, length);
            m_input.erase(0, header + length);
            if (opcode == PING) {
                write(masked(payload, PONG));
            } else if (opcode == CLOSE) {
                m_closeReason = payload.size() > 2 ? payload.substr(2) : "";
                m_broken = true;
            } else if (auto frame = protocol::decode(payload)) {
                m_heard.push_back(std::move(*frame));
            }
        }
    }

    int m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string m_input;
    std::vector<protocol::Frame> m_heard;
    std::optional<std::string> m_closeReason;
    std::uint32_t m_lastRequest = 0;
    bool m_broken = false;
};

} // namespace server
