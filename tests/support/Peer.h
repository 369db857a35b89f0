#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// One end of a loopback TCP connection without blocking: what came in, and what waits to go out.
class Peer {
public:
    explicit Peer(int descriptor) : m_descriptor(descriptor) {}
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Starts connecting to 127.0.0.1:port; what is sent before the connection stands waits for it. A small
    /// receive buffer makes a peer that stops reading fill the other side's queue sooner.
    static int connectTo(std::uint16_t port, int receiveBuffer = 0);

    int descriptor() const { return m_descriptor; }
    bool broken() const { return m_broken; }
    /// Everything read so far that nobody took.
    std::string& input() { return m_input; }
    /// Bytes that wait for room in the socket.
    bool hasOutput() const { return !m_output.empty(); }

    /// Writes what it can now and keeps the rest for flush().
    void send(std::string_view bytes);
    void flush();
    /// Reads all that the socket holds; false once the other end has closed.
    bool receive();

private:
    int m_descriptor;
    std::string m_input;
    std::string m_output;
    bool m_broken = false;
};

/// One WebSocket frame at the front of a buffer.
struct SocketFrame {
    /// 0 continues the message before; a message ends with its final frame.
    std::uint8_t opcode = 0;
    bool final = true;
    std::string_view payload;
    /// Header and payload together.
    std::size_t size = 0;
};

constexpr std::uint8_t CONTINUATION = 0x0;
constexpr std::uint8_t BINARY = 0x2;
constexpr std::uint8_t CLOSE = 0x8;
constexpr std::uint8_t PING = 0x9;
constexpr std::uint8_t PONG = 0xA;

/// What turns a connection to the game's server into its WebSocket.
constexpr std::string_view SOCKET_UPGRADE = "GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                            "Connection: Upgrade\r\nSec-WebSocket-Key: cGx1bWFyb28tYmVuY2gtMQ==\r\n"
                                            "Sec-WebSocket-Version: 13\r\n\r\n";

/// A whole frame; a client masks what it sends, a server does not.
std::string socketFrame(std::string_view payload, bool masked, std::uint8_t opcode = BINARY);
/// Nothing until the buffer holds the whole first frame, which must be unmasked.
std::optional<SocketFrame> firstFrame(std::string_view buffer);

} // namespace support
