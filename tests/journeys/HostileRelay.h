#pragma once

#include "protocol/Message.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace journeys {

/// Stands between the game's client and the real server on loopback and passes everything on as it is, learning the
/// channel of each room that the client joins. Asked to, it tells the client messages of its own on a room's
/// channel, as though that room had said them, and then takes the client out of that room at both ends.
class HostileRelay {
public:
    explicit HostileRelay(std::uint16_t serverPort);
    ~HostileRelay();
    HostileRelay(const HostileRelay&) = delete;
    HostileRelay& operator=(const HostileRelay&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    /// Waits until the client is in a room of this type, then sends it the messages on that room's channel and,
    /// with `leave`, ends the room for the client and the client's place in it for the server. Whether it came to
    /// that within the time; the messages are all with the client's system once it has.
    bool tell(const std::string& roomType, std::vector<protocol::Message> messages, bool leave,
              std::chrono::seconds patience = std::chrono::seconds(60));

    /// The types of the rooms that the client joined, in order.
    std::vector<std::string> joined() const;
    /// The reasons of the closes that the server sent the client.
    std::vector<std::string> closes() const;

private:
    struct Link;
    struct Order;

    void run();
    void acceptLinks();
    void carry(Link& link);
    void carryToServer(Link& link);
    void carryToClient(Link& link);
    void deliver(Order& order);

    std::uint16_t m_serverPort;
    std::uint16_t m_port = 0;
    int m_listener = -1;
    std::vector<std::unique_ptr<Link>> m_links;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Order>> m_orders;
    std::vector<std::string> m_joined;
    std::vector<std::string> m_closes;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace journeys
