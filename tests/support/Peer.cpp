/*
 * Speaks WebSocket frames over a non-blocking loopback socket, for tests that drive many steps
 * from one thread. Outgoing bytes go straight to the socket while it takes them, and the rest
 * waits in m_output until flush() tries again. Incoming bytes gather in m_input, from which
 * firstFrame() can cut one frame at a time. Trouble on the connection sets m_broken, which stays
 * set.
 */
#include "support/Peer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

// Any key will do: the server only undoes it.
constexpr std::uint8_t MASK[4] = {0x5a, 0x3c, 0x96, 0xe1};

} // namespace

// The peer owns its descriptor from construction on, so nobody else may close it.
Peer::~Peer()
{
    ::close(m_descriptor);
}

int Peer::connectTo(std::uint16_t port, int receiveBuffer)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        throw std::runtime_error("no socket to be had");
    // Has to come before connect(), because TCP settles the scale of its receive window in the
    // handshake.
    if (receiveBuffer > 0)
        ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Small frames leave at once instead of waiting to be joined with later ones.
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A non-blocking connect usually reports EINPROGRESS, which means under way, not failed.
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        ::close(descriptor);
        throw std::runtime_error("cannot connect to the loopback port");
    }
    return descriptor;
}

void Peer::send(std::string_view bytes)
{
    // Behind bytes that wait already, these wait too, or they would overtake them.
    if (!m_output.empty()) {
        m_output.append(bytes);
        return;
    }
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test program.
        const ssize_t written = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // A full queue or a connection not yet made just leaves the rest for later. Other
            // errors break the peer, though the unsent bytes are still kept.
            if (errno != EAGAIN && errno != ENOTCONN)
                m_broken = true;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    m_output.append(bytes);
}

void Peer::flush()
{
    // Emptied first, because send() merely appends while m_output holds anything. What the socket
    // does not take, send() puts back.
    std::string waiting;
    waiting.swap(m_output);
    send(waiting);
}

bool Peer::receive()
{
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::recv(m_descriptor, buffer, sizeof buffer, 0);
        if (count > 0) {
            m_input.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            return true;
        // Reached on a count of 0, the orderly close, and on errors. What was read before stays in
        // input().
        m_broken = true;
        return false;
    }
}

std::string socketFrame(std::string_view payload, bool masked, std::uint8_t opcode)
{
    std::string frame;
    // The longest header is 14 bytes: 2 fixed, 8 of length and 4 of mask.
    frame.reserve(payload.size() + 14);
    frame += static_cast<char>(0x80 | opcode);
    const std::uint8_t maskBit = masked ? 0x80 : 0;
    // Lengths up to 125 fit the second byte. Beyond that, 126 announces two length bytes and 127
    // eight, highest first: 300 becomes 126, 0x01, 0x2c.
    if (payload.size() < 126) {
        frame += static_cast<char>(maskBit | payload.size());
    } else if (payload.size() <= 0xffff) {
        frame += static_cast<char>(maskBit | 126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    } else {
        frame += static_cast<char>(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((payload.size() >> shift) & 0xff);
    }
    if (!masked)
        return frame.append(payload);
    frame.append(reinterpret_cast<const char*>(MASK), sizeof MASK);
    for (std::size_t index = 0; index < payload.size(); ++index)
        frame += static_cast<char>(payload[index] ^ MASK[index % 4]);
    return frame;
}

std::optional<SocketFrame> firstFrame(std::string_view buffer)
{
    if (buffer.size() < 2)
        return std::nullopt;
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(buffer[index]); };
    if (byte(1) & 0x80)
        throw std::runtime_error("a masked frame from a server");
    std::size_t length = byte(1) & 0x7f;
    std::size_t header = 2;
    if (length >= 126) {
        const std::size_t bytes = length == 126 ? 2 : 8;
        if (buffer.size() < 2 + bytes)
            return std::nullopt;
        length = 0;
        for (std::size_t index = 0; index < bytes; ++index)
            length = length << 8 | byte(2 + index);
        header += bytes;
    }
    if (buffer.size() < header + length)
        return std::nullopt;
    // The payload is a view into the buffer, so use or copy it before taking `size` bytes off the
    // front.
    return SocketFrame{static_cast<std::uint8_t>(byte(0) & 0x0f), (byte(0) & 0x80) != 0, buffer.substr(header, length),
                       header + length};
}

} // namespace support
