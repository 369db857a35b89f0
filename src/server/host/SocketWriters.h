#pragma once

#include "server/host/Link.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace server {

class Outbox;

/// Threads that write the clients' sockets. Passing a relayed line to each room-mate is one system call per
/// receiver, and those calls are most of what the server's work costs; on threads of their own they keep neither the
/// rooms nor the reading of the sockets waiting. Each socket belongs to one writer, so its frames stay in order.
///
/// Everything but the writers' own work happens on the loop's thread: frames wait there until the loop has handled
/// what it has at hand, and then go to their writers together, which costs one hand-over for many frames.
class SocketWriters {
public:
    /// `requestHandOver` is called on the loop's thread for the first frame since the last hand-over; it must make
    /// the loop call handOver() once it has handled what is at hand.
    SocketWriters(int threads, std::function<void()> requestHandOver);
    ~SocketWriters();
    SocketWriters(const SocketWriters&) = delete;
    SocketWriters& operator=(const SocketWriters&) = delete;

    /// What a writer reports; called on the writer's thread, so each hands over to its owner's thread itself.
    struct Events {
        /// The socket failed; nothing more is written to it.
        std::function<void()> onFailed;
        /// The last frame went out and the sending side is shut.
        std::function<void()> onShutDown;
    };

    /// An outbox for a non-blocking socket that the caller keeps owning until it hands it over with Outbox::close.
    std::shared_ptr<Outbox> open(int descriptor, Events events);
    /// Gives the frames that wait to their writers.
    void handOver();

    /// What an outbox asks of its writer, in the order asked.
    struct Order {
        Outbox* outbox = nullptr;
        /// Nothing asks to close the descriptor that it names. That last order keeps the outbox until it is done;
        /// the outbox's owner keeps it until then, so the orders before it need not.
        Packet payload;
        std::shared_ptr<Outbox> keeper;
        std::uint8_t opcode = 0;
        bool last = false;
        int descriptor = -1;
    };
    /// One writing thread.
    class Writer;

private:
    friend class Outbox;

    void place(std::size_t writer, Order order);

    std::function<void()> m_requestHandOver;
    std::vector<std::unique_ptr<Writer>> m_writers;
    std::vector<std::vector<Order>> m_waiting;
    bool m_handOverRequested = false;
    std::size_t m_next = 0;
};

/// The frames that wait for one socket. Filled on the loop's thread, written on the socket's writer's thread.
class Outbox : public std::enable_shared_from_this<Outbox> {
public:
    Outbox(SocketWriters& writers, std::size_t writer, int descriptor, SocketWriters::Events events);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    /// Queues a WebSocket frame; false, with nothing queued, when the payloads that wait would pass `limit`.
    /// After a `last` frame the sending side is shut, and later frames are dropped.
    bool queue(std::uint8_t opcode, Packet payload, std::size_t limit, bool last = false);
    /// Hands the descriptor over: what can still go without waiting is written, then the writer closes it.
    void close(int descriptor);

private:
    friend class SocketWriters::Writer;

    /// A frame on its way out: its header, its payload, and how much of both has gone.
    struct Frame {
        std::array<std::uint8_t, 10> header{};
        std::size_t headerSize = 0;
        Packet payload;
        std::size_t sent = 0;

        std::size_t size() const { return headerSize + payload->size(); }
    };
    enum class Outcome { Empty, Blocked, Closed };

    // The writer's thread alone calls these.
    void take(SocketWriters::Order& order);
    /// Writes what waits until it is all out or the socket is full.
    Outcome write();
    Outcome closeNow();
    /// Counts payloads that went out or were dropped.
    void done(std::size_t bytes);

    SocketWriters& m_writers;
    const std::size_t m_writer;
    const SocketWriters::Events m_events;
    // The loop's thread alone.
    bool m_ended = false;
    bool m_handedOver = false;
    std::size_t m_queuedBytes = 0;
    // Both threads. The writer counts what has gone, on a line of its own.
    alignas(64) std::atomic<std::size_t> m_doneBytes{0};
    std::atomic<bool> m_failed{false};
    // The writer's thread alone.
    int m_descriptor;
    std::deque<Frame> m_frames;
    bool m_last = false;
    bool m_shut = false;
    /// The descriptor is the outbox's to close.
    bool m_owned = false;
    /// Among the outboxes that the writer serves in its current round.
    bool m_due = false;
    /// Waits for room in its socket.
    bool m_blocked = false;
    bool m_watched = false;
};

} // namespace server
