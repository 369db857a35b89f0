#pragma once

#include <cstdint>
#include <sys/types.h>

namespace bench {

/// The least that a relay can do, in a process of its own so that its CPU time can be read: each connection names
/// its room in its first four bytes, is answered with one byte, and from then on every WebSocket frame that it sends
/// goes to the room's other connections, unread.
class Relay {
public:
    Relay();
    /// Stops the process and waits for it.
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::uint16_t port() const { return m_port; }
    pid_t pid() const { return m_pid; }

private:
    std::uint16_t m_port = 0;
    pid_t m_pid = -1;
    /// The process ends when this closes.
    int m_lifeline = -1;
};

} // namespace bench
