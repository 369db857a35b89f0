#pragma once

#include "server/host/Link.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sys/uio.h>
#include <vector>

namespace server {

class Outbox;

/// A WebSocket frame on its way out: its header, its payload, and how much of both has gone.
struct OutgoingFrame {
    std::array<std::uint8_t, 10> header{};
    std::size_t headerSize = 0;
    Packet payload;
    std::size_t sent = 0;

    std::size_t size() const { return headerSize + payload->size(); }
};

/// Writes the clients' sockets, on the loop's thread while it keeps up and on writer threads when it does not.
/// Passing a relayed line to each room-mate is one system call per receiver, and those calls are most of what the
/// server's work costs. So the frames that a turn of the loop (what it handles between two waits for its sockets)
/// has for one socket collect until the turn is over and then go out in one call. The loop makes its turn's first
/// calls itself, which costs nothing more than the calls; a busy turn hands the rest to the socket's writer, so that
/// the loop goes back to reading at once. A socket's frames stay in order: one that has frames with its writer gets
/// the next ones through the writer too.
///
/// Everything but the writers' own work happens on the loop's thread: frames for the writers wait there until the
/// turn is over, and then go together, which costs one hand-over for many frames.
class SocketWriters {
public:
    /// Sockets that a turn writes itself before it hands the rest to the writers. Each hand-over wakes a writer, which
    /// costs more than the calls that it saves the loop unless the turn is long: with 32, a calm machine spent a
    /// tenth more on a relayed line.
    static constexpr int CALLS_PER_TURN = 256;

    /// `requestTurnEnd` is called on the loop's thread for the first frame of a turn; it must make the loop call
    /// endTurn() once it has handled what is at hand.
    SocketWriters(int threads, std::function<void()> requestTurnEnd);
    ~SocketWriters();
    SocketWriters(const SocketWriters&) = delete;
    SocketWriters& operator=(const SocketWriters&) = delete;

    /// What an outbox reports to the owner of its socket.
    struct Events {
        // Called on the writer's thread or inside the loop's own write, so each hands over to the loop as a step of
        // its own.
        /// The socket failed; nothing more is written to it.
        std::function<void()> onFailed;
        /// The last frame went out and the sending side is shut.
        std::function<void()> onShutDown;
        // Called on the loop's thread, from the outbox's Link.
        /// The messages that wait passed the outbox's limit; nothing more is written to it.
        std::function<void()> onOverflow;
        /// Link::close, for the owner to say goodbye on the socket.
        std::function<void(const std::string& reason)> onClose;
    };

    /// An outbox for a non-blocking socket that the caller keeps owning until it hands it over with
    /// Outbox::handOver. As a Link it takes messages until those that wait pass `limit` bytes.
    std::shared_ptr<Outbox> open(int descriptor, std::size_t limit, Events events);
    /// Writes the turn's frames, one call for each socket, and gives what did not go to the writers.
    void endTurn();

    /// What an outbox asks of its writer, in the order asked.
    struct Order {
        Outbox* outbox = nullptr;
        /// Nothing asks to close the descriptor that it names. That last order keeps the outbox until it is done;
        /// the outbox's owner keeps it until then, so the orders before it need not.
        Packet payload;
        std::shared_ptr<Outbox> keeper;
        /// What the loop wrote of the frame itself.
        std::size_t sent = 0;
        std::uint8_t opcode = 0;
        bool last = false;
        int descriptor = -1;
    };
    /// One writing thread.
    class Writer;

private:
    friend class Outbox;

    /// The frames that the loop writes at the end of the turn for one outbox.
    struct Turn {
        std::shared_ptr<Outbox> outbox;
        std::vector<OutgoingFrame> frames;
        std::size_t bytes = 0;
    };

    /// Counts a socket that the turn writes; false once the turn has written enough itself.
    bool mayWrite();
    /// Adds a frame to the outbox's turn, which its first frame opens.
    void gather(Outbox& outbox, std::uint8_t opcode, const Packet& payload);
    Turn& turnOf(const Outbox& outbox);
    void place(std::size_t writer, Order order);
    void requestTurnEnd();

    std::function<void()> m_requestTurnEnd;
    std::vector<std::unique_ptr<Writer>> m_writers;
    std::vector<std::vector<Order>> m_waiting;
    /// The outboxes with frames of this turn, in the order of their first; kept for the next turns, as they are
    /// reused with their room for frames.
    std::vector<Turn> m_turns;
    std::size_t m_turnsUsed = 0;
    bool m_turnEndRequested = false;
    int m_callsThisTurn = 0;
    std::size_t m_next = 0;
};

/// The frames that wait for one socket, and the way out to its client. Filled on the loop's thread, written on the
/// socket's writer's thread. The rooms send to it directly, so that a line to each member reads one object.
class Outbox : public Link, public std::enable_shared_from_this<Outbox> {
public:
    Outbox(SocketWriters& writers, std::size_t writer, int descriptor, std::size_t limit, SocketWriters::Events events);
    ~Outbox() override;
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    /// Queues a WebSocket frame; false, with nothing queued, when the payloads that wait would pass `limit`.
    /// After a `last` frame the sending side is shut, and later frames are dropped.
    /// The payload is kept only when the socket cannot take the whole frame at once.
    bool queue(std::uint8_t opcode, const Packet& payload, std::size_t limit, bool last = false);
    /// Hands the descriptor over: what can still go without waiting is written, then the writer closes it.
    void handOver(int descriptor);

    /// A binary frame within the limit; past it, nothing more goes and the owner hears of it.
    void send(const Packet& packet) override;
    void close(const std::string& reason) override;

private:
    friend class SocketWriters;
    friend class SocketWriters::Writer;

    enum class Outcome { Empty, Blocked, Closed };

    // The writer's thread alone calls these.
    void take(SocketWriters::Order& order);
    /// Writes what waits until it is all out or the socket is full.
    Outcome write();
    /// Header and payload, from `sent` on.
    static std::size_t pieces(const OutgoingFrame& frame, std::span<iovec> into);
    static OutgoingFrame frame(std::uint8_t opcode, Packet payload);
    /// A frame's header for a payload of `length` bytes; returns its size.
    static std::size_t header(std::uint8_t opcode, std::size_t length, std::array<std::uint8_t, 10>& into);
    /// Sends what the pieces hold from the loop's thread: how much of it went, or nothing when the socket failed.
    std::optional<std::size_t> writeNow(std::span<iovec> parts) const;
    /// On the loop's thread at the end of the turn: writes the turn's frames in one call, then gives the writer what
    /// did not go.
    void writeTurn(SocketWriters::Turn& turn);
    /// Gives the writer the turn's frames from `sent` bytes on, so that a frame that must go through it follows them.
    void passTurn(std::size_t sent = 0);
    Outcome closeNow();
    /// Counts payloads that went out or were dropped.
    void done(std::size_t bytes);

    // The loop's thread reads these for every frame, so they share the outbox's first cache line: a room's line to
    // its members finds each member's outbox cold, after the system calls of the others.
    SocketWriters& m_writers;
    /// The socket, for the loop's own writes; it stays open until the loop hands it over.
    const int m_socket;
    /// One past the index of the outbox's turn among the writers' turns; 0 while it has no frames of this turn.
    std::uint32_t m_turn = 0;
    std::size_t m_queuedBytes = 0;
    /// What the loop last read of m_doneBytes: while it equals m_queuedBytes, nothing waits with the writer, and the
    /// writer's line need not be read.
    std::size_t m_doneSeen = 0;
    const std::uint32_t m_limit;
    bool m_ended = false;
    bool m_handedOver = false;
    /// Set by either thread, and read for every frame.
    std::atomic<bool> m_failed{false};
    const std::size_t m_writer;
    const SocketWriters::Events m_events;
    // Both threads. The writer counts what has gone, on a line of its own.
    alignas(64) std::atomic<std::size_t> m_doneBytes{0};
    // The writer's thread alone.
    int m_descriptor;
    std::deque<OutgoingFrame> m_frames;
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
