/*
 * Sends WebSocket frames to client sockets, from the loop's thread if the socket takes them at
 * once and otherwise from writer threads that wait on epoll. Outbox::queue() gathers a turn's
 * frames, endTurn() writes them with one call for each socket, and what is left becomes orders
 * that are handed to the writers in batches. A writer moves the orders into the outboxes' own
 * queues and writes until a queue is empty or its socket is full. The loop compares payload bytes
 * queued with bytes done to decide whether it may write a socket itself without overtaking the
 * writer.
 */
#include "server/host/SocketWriters.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace server {
namespace {

constexpr std::uint8_t BINARY = 0x2;
/// Frames that one system call writes at most; two pieces each.
constexpr std::size_t FRAMES_PER_CALL = 64;
constexpr int EVENTS_PER_WAIT = 64;

} // namespace

class SocketWriters::Writer {
public:
    Writer() : m_poller(::epoll_create1(EPOLL_CLOEXEC)), m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        if (m_poller < 0 || m_wake < 0)
            throw std::runtime_error("no writer thread to be had");
        // The null pointer marks the wake-up descriptor; the sockets' events carry their Outbox
        // instead.
        epoll_event watch{.events = EPOLLIN, .data = {.ptr = nullptr}};
        ::epoll_ctl(m_poller, EPOLL_CTL_ADD, m_wake, &watch);
        m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Writer()
    {
        // The stop is requested before the wake-up, so that the woken thread finds it. The eventfd
        // keeps its count, so a wake-up that comes just before epoll_wait still ends that wait.
        m_thread.request_stop();
        wake();
        // Joined by hand, because the descriptors may be closed only once the thread has stopped
        // using them.
        m_thread.join();
        ::close(m_wake);
        ::close(m_poller);
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// From the loop's thread; takes the orders and leaves the vector empty.
    void hand(std::vector<Order>& orders)
    {
        bool asleep = false;
        {
            // Into an empty inbox the whole vector is swapped, which moves no orders and gives the
            // caller the inbox's old buffer for its next turn. Otherwise the orders are appended,
            // so that they keep their sequence.
            const std::lock_guard lock(m_mutex);
            if (m_inbox.empty())
                m_inbox.swap(orders);
            else
                std::ranges::move(orders, std::back_inserter(m_inbox));
            // Clearing the flag here means that one hand-over pays for the wake-up, and those that
            // follow skip it until the thread is about to sleep again.
            asleep = std::exchange(m_asleep, false);
        }
        orders.clear();
        // A writer that is awake looks for orders before it sleeps.
        if (asleep)
            wake();
    }

private:
    void wake() const
    {
        const std::uint64_t one = 1;
        // The write can fail without harm when the counter is full, as the descriptor is readable
        // then anyway.
        [[maybe_unused]] const auto ignored = ::write(m_wake, &one, sizeof one);
    }

    void run(const std::stop_token& stop)
    {
        std::array<epoll_event, EVENTS_PER_WAIT> events{};
        while (!stop.stop_requested()) {
            bool idle = false;
            {
                const std::lock_guard lock(m_mutex);
                // The test and the flag share one locked section. Orders that come earlier are
                // seen here, and orders that come later find the flag set and wake the thread, so
                // none is left lying while it sleeps.
                idle = m_asleep = m_inbox.empty();
            }
            // A busy writer asks the poller only for the sockets that wait for room, and only if there are any.
            const int count =
                idle || !m_blocked.empty() ? ::epoll_wait(m_poller, events.data(), EVENTS_PER_WAIT, idle ? -1 : 0) : 0;
            // An interrupted wait returns -1, and then this loop does nothing.
            for (int index = 0; index < count; ++index) {
                auto* ready = static_cast<Outbox*>(events[static_cast<std::size_t>(index)].data.ptr);
                if (!ready) {
                    std::uint64_t wakes = 0;
                    [[maybe_unused]] const auto ignored = ::read(m_wake, &wakes, sizeof wakes);
                } else if (const auto blocked = m_blocked.find(ready); blocked != m_blocked.end()) {
                    ready->m_blocked = false;
                    // The reference moves from m_blocked to m_due before the entry is erased, so
                    // the outbox lives on until it has been served.
                    serveLater(*ready, std::move(blocked->second));
                    m_blocked.erase(blocked);
                }
            }
            round();
        }
        // What was handed over at the end still goes out as far as it can without waiting, and is closed.
        for (auto& [outbox, kept] : m_blocked)
            serveLater(*outbox, std::move(kept));
        // The entries' references have been moved out. Were they left in place, an emplace() in
        // serve() would find the key taken and keep the null pointer.
        m_blocked.clear();
        round();
    }

    /// Takes the orders that came, then serves every outbox that has something to do.
    void round()
    {
        {
            // m_orders was emptied by the round before, so the swap leaves an empty inbox, and the
            // lock is not held while orders are worked through.
            const std::lock_guard lock(m_mutex);
            m_orders.swap(m_inbox);
        }
        for (Order& order : m_orders) {
            Outbox& outbox = *order.outbox;
            outbox.take(order);
            // One that waits for room is served when it has some, unless it is to be closed.
            if (!outbox.m_blocked || outbox.m_owned)
                serveLater(outbox, std::move(order.keeper));
        }
        m_orders.clear();
        for (const auto& outbox : m_due) {
            outbox->m_due = false;
            serve(*outbox);
        }
        m_due.clear();
    }

    /// `kept` keeps the outbox, when one is at hand.
    void serveLater(Outbox& outbox, std::shared_ptr<Outbox> kept = nullptr)
    {
        // The flag lists an outbox once in a round: five orders for one socket lead to a single
        // write() that can send all five frames together.
        if (!std::exchange(outbox.m_due, true))
            m_due.push_back(kept ? std::move(kept) : outbox.shared_from_this());
    }

    void serve(Outbox& outbox)
    {
        switch (outbox.write()) {
        case Outbox::Outcome::Blocked: {
            // Level-triggered and once: a socket that has room by now reports it at once.
            epoll_event watch{.events = EPOLLOUT | EPOLLONESHOT, .data = {.ptr = &outbox}};
            ::epoll_ctl(m_poller, outbox.m_watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, outbox.m_descriptor, &watch);
            // A one-shot event only disarms the socket and leaves it registered, so later waits
            // must modify the entry; adding it again would fail.
            outbox.m_watched = true;
            outbox.m_blocked = true;
            // The poller holds a bare pointer, so this reference keeps the outbox alive while it
            // waits.
            m_blocked.emplace(&outbox, outbox.shared_from_this());
            return;
        }
        case Outbox::Outcome::Closed:
            // Closing the descriptor took it out of the poller.
            m_blocked.erase(&outbox);
            return;
        case Outbox::Outcome::Empty:
            return;
        }
    }

    int m_poller;
    int m_wake;
    std::mutex m_mutex;
    std::vector<Order> m_inbox;
    /// Waits in the poller, and needs a wake-up for new orders.
    bool m_asleep = false;
    // The writer's thread alone.
    std::vector<Order> m_orders;
    std::vector<std::shared_ptr<Outbox>> m_due;
    std::unordered_map<Outbox*, std::shared_ptr<Outbox>> m_blocked;
    std::jthread m_thread;
};

SocketWriters::SocketWriters(int threads, std::function<void()> requestTurnEnd)
    : m_requestTurnEnd(std::move(requestTurnEnd))
{
    // At least one writer is made even for zero threads, since open() takes a remainder by their
    // number.
    for (int thread = 0; thread < std::max(threads, 1); ++thread)
        m_writers.push_back(std::make_unique<Writer>());
    m_waiting.resize(m_writers.size());
}

SocketWriters::~SocketWriters()
{
    // Passes on the orders still waiting, such as those that close descriptors. The writers are
    // destroyed after this body and do a last round each.
    endTurn();
}

std::shared_ptr<Outbox> SocketWriters::open(int descriptor, std::size_t limit, Events events)
{
    // Outboxes go round the writers, with three of them 0, 1, 2, 0 and so on. An outbox keeps its
    // writer for good, which keeps its frames in order.
    return std::make_shared<Outbox>(*this, m_next++ % m_writers.size(), descriptor, limit, std::move(events));
}

bool SocketWriters::mayWrite()
{
    // queue() asks only when an outbox has no turn yet, so this counts sockets and not frames: the
    // 256th may still be written by the loop, the 257th goes to its writer.
    return ++m_callsThisTurn <= CALLS_PER_TURN;
}

void SocketWriters::gather(Outbox& outbox, std::uint8_t opcode, const Packet& payload)
{
    if (outbox.m_turn == 0) {
        if (m_turnsUsed == m_turns.size())
            m_turns.emplace_back();
        m_turns[m_turnsUsed++].outbox = outbox.shared_from_this();
        outbox.m_turn = static_cast<std::uint32_t>(m_turnsUsed);
        requestTurnEnd();
    }
    // Looked up only now, as the emplace_back above may have moved all turns.
    Turn& turn = turnOf(outbox);
    turn.bytes += payload->size();
    turn.frames.push_back(Outbox::frame(opcode, payload));
}

SocketWriters::Turn& SocketWriters::turnOf(const Outbox& outbox)
{
    return m_turns[outbox.m_turn - 1];
}

void SocketWriters::place(std::size_t writer, Order order)
{
    m_waiting[writer].push_back(std::move(order));
    requestTurnEnd();
}

void SocketWriters::requestTurnEnd()
{
    if (!std::exchange(m_turnEndRequested, true))
        m_requestTurnEnd();
}

void SocketWriters::endTurn()
{
    // What a socket could not take joins the writers' orders of this turn; a failure comes back as a step of its own.
    for (std::size_t index = 0; index < m_turnsUsed; ++index) {
        Turn& turn = m_turns[index];
        turn.outbox->writeTurn(turn);
        turn.outbox.reset();
    }
    m_turnsUsed = 0;
    // Cleared after the writes, because those can place orders too. Such orders are handed over
    // just below and need no further turn end.
    m_turnEndRequested = false;
    m_callsThisTurn = 0;
    for (std::size_t writer = 0; writer < m_writers.size(); ++writer) {
        if (!m_waiting[writer].empty())
            m_writers[writer]->hand(m_waiting[writer]);
    }
}

// The descriptor is kept twice, m_socket for the loop and m_descriptor for the writer, so that the
// writer can change its copy while the loop reads the other. A limit above UINT32_MAX is cut down
// to it.
Outbox::Outbox(SocketWriters& writers, std::size_t writer, int descriptor, std::size_t limit,
               SocketWriters::Events events)
    : m_writers(writers),
      m_socket(descriptor),
      m_limit(static_cast<std::uint32_t>(std::min<std::size_t>(limit, UINT32_MAX))),
      m_writer(writer),
      m_events(std::move(events)),
      m_descriptor(descriptor)
{
}

void Outbox::send(const Packet& packet)
{
    if (queue(BINARY, packet, m_limit))
        return;
    // From here on queue() drops frames and returns true, so the overflow is reported once.
    m_ended = true;
    m_events.onOverflow();
}

void Outbox::close(const std::string& reason)
{
    // Only tells the owner. The outbox stays open, so that the owner can still queue a closing
    // frame.
    if (!m_ended)
        m_events.onClose(reason);
}

Outbox::~Outbox()
{
    if (m_owned && m_descriptor >= 0)
        ::close(m_descriptor);
}

bool Outbox::queue(std::uint8_t opcode, const Packet& payload, std::size_t limit, bool last)
{
    // True although the frame is dropped, because false is kept for a passed limit.
    if (m_ended || m_failed.load(std::memory_order_relaxed))
        return true;
    const std::size_t length = payload->size();
    // What the writer has done happened before it was counted, so a socket whose writer is done may be written here.
    if (m_doneSeen != m_queuedBytes)
        m_doneSeen = m_doneBytes.load(std::memory_order_acquire);
    // Only payloads count, not headers. With 1000 bytes queued, 400 done and no turn open, 600
    // wait; a limit of 1000 then admits 400 more and refuses 401.
    const std::size_t waiting = m_queuedBytes - m_doneSeen + (m_turn != 0 ? m_writers.turnOf(*this).bytes : 0);
    if (waiting + length > limit)
        return false;
    // While a turn's frames wait with the loop, nothing waits with the writer.
    if (m_queuedBytes == m_doneSeen && !last && (m_turn != 0 || m_writers.mayWrite())) {
        m_writers.gather(*this, opcode, payload);
        return true;
    }
    // The writer writes the rest, and waits for room if the socket is full.
    passTurn();
    // The last frame goes this way even when the socket is idle, since it is write(), on the
    // writer's thread, that shuts the sending side.
    m_queuedBytes += length;
    m_ended = last;
    m_writers.place(m_writer, {.outbox = this, .payload = payload, .opcode = opcode, .last = last});
    return true;
}

void Outbox::writeTurn(SocketWriters::Turn& turn)
{
    // The outbox may have given its frames to the writer since, and perhaps begun a turn anew.
    if (m_turn == 0 || &m_writers.turnOf(*this) != &turn)
        return;
    // An overflow earlier in the turn also ends here, so the frames gathered before it are
    // dropped.
    if (m_ended || m_failed.load(std::memory_order_relaxed)) {
        turn.frames.clear();
        turn.bytes = 0;
        m_turn = 0;
        return;
    }
    std::array<iovec, 2 * FRAMES_PER_CALL> parts{};
    std::size_t count = 0;
    for (const OutgoingFrame& each : turn.frames) {
        // Of 70 gathered frames, 64 fit into this call; passTurn() gives the other six to the
        // writer.
        if (count == parts.size())
            break;
        count += pieces(each, std::span(parts).subspan(count));
    }
    const auto written = writeNow(std::span(parts).first(count));
    if (!written) {
        // These frames were never added to m_queuedBytes, so they need no done().
        turn.frames.clear();
        turn.bytes = 0;
        m_turn = 0;
        m_failed = true;
        m_events.onFailed();
        return;
    }
    // Payloads of 100 and 200 bytes make frames of 102 and 204 bytes. If 150 bytes went, the first
    // frame is gone and the second is passed on with 48 bytes already sent.
    std::size_t left = *written;
    auto gone = turn.frames.begin();
    for (; gone != turn.frames.end() && left >= gone->size(); ++gone)
        left -= gone->size();
    turn.frames.erase(turn.frames.begin(), gone);
    passTurn(left);
}

void Outbox::passTurn(std::size_t sent)
{
    if (m_turn == 0)
        return;
    SocketWriters::Turn& turn = m_writers.turnOf(*this);
    for (OutgoingFrame& each : turn.frames) {
        // The writer builds the header anew from the opcode and the payload. That gives the same
        // bytes, so the count of bytes sent still fits.
        const auto opcode = static_cast<std::uint8_t>(each.header[0] & 0x0f);
        // The whole payload is counted even if part of it went, because done() also counts whole
        // payloads. `sent` belongs to the first frame alone and is zero for the rest.
        m_queuedBytes += each.payload->size();
        m_writers.place(
            m_writer,
            {.outbox = this, .payload = std::move(each.payload), .sent = std::exchange(sent, 0), .opcode = opcode});
    }
    turn.frames.clear();
    turn.bytes = 0;
    m_turn = 0;
}

std::optional<std::size_t> Outbox::writeNow(std::span<iovec> parts) const
{
    msghdr message{};
    message.msg_iov = parts.data();
    message.msg_iovlen = parts.size();
    ssize_t written = -1;
    do
        written = ::sendmsg(m_socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    while (written < 0 && errno == EINTR);
    // A full socket is no failure and gives 0, whereas an empty optional means that the socket is
    // broken.
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        return std::nullopt;
    return written < 0 ? 0 : static_cast<std::size_t>(written);
}

void Outbox::handOver(int descriptor)
{
    if (std::exchange(m_handedOver, true))
        return;
    // Gathered frames must go first, as the writer closes the descriptor once it has worked
    // through what came before this order.
    passTurn();
    m_ended = true;
    m_writers.place(m_writer, {.outbox = this, .keeper = shared_from_this(), .descriptor = descriptor});
}

void Outbox::take(SocketWriters::Order& order)
{
    if (!order.payload) {
        m_descriptor = order.descriptor;
        m_owned = true;
        return;
    }
    const std::size_t length = order.payload->size();
    if (m_failed || m_last) {
        // Dropped payloads count as done too, or the loop would go on taking them for waiting.
        done(length);
        return;
    }
    m_frames.push_back(frame(order.opcode, std::move(order.payload)));
    m_frames.back().sent = order.sent;
    m_last = order.last;
}

OutgoingFrame Outbox::frame(std::uint8_t opcode, Packet payload)
{
    OutgoingFrame out{.payload = std::move(payload)};
    out.headerSize = header(opcode, out.payload->size(), out.header);
    return out;
}

// The length is written in network byte order in the shortest form: 100 fits the second byte, 300
// becomes 126, 1, 44, and 70000 takes 127 and eight bytes. The top bit of the first byte marks
// each frame as a complete message.
std::size_t Outbox::header(std::uint8_t opcode, std::size_t length, std::array<std::uint8_t, 10>& into)
{
    into[0] = static_cast<std::uint8_t>(0x80 | opcode);
    if (length < 126) {
        into[1] = static_cast<std::uint8_t>(length);
        return 2;
    }
    if (length <= 0xffff) {
        into[1] = 126;
        into[2] = static_cast<std::uint8_t>(length >> 8);
        into[3] = static_cast<std::uint8_t>(length);
        return 4;
    }
    into[1] = 127;
    for (std::size_t index = 0; index < 8; ++index)
        into[2 + index] = static_cast<std::uint8_t>(length >> (56 - 8 * index));
    return 10;
}

std::size_t Outbox::pieces(const OutgoingFrame& frame, std::span<iovec> into)
{
    // With a 4-byte header, a 200-byte payload and 48 bytes sent, the header piece is empty and
    // the payload piece starts at byte 44 with 156 bytes left.
    const std::size_t fromHeader = std::min(frame.sent, frame.headerSize);
    into[0] = {const_cast<std::uint8_t*>(frame.header.data()) + fromHeader, frame.headerSize - fromHeader};
    into[1] = {const_cast<char*>(frame.payload->data()) + (frame.sent - fromHeader),
               frame.payload->size() - (frame.sent - fromHeader)};
    return 2;
}

void Outbox::done(std::size_t bytes)
{
    // Only the writer adds to it, so no read-modify-write is needed.
    m_doneBytes.store(m_doneBytes.load(std::memory_order_relaxed) + bytes, std::memory_order_release);
}

Outbox::Outcome Outbox::closeNow()
{
    ::close(m_descriptor);
    // Makes a later write() return at once and keeps the destructor from closing the number again,
    // which might belong to another socket by then.
    m_descriptor = -1;
    m_frames.clear();
    return Outcome::Closed;
}

Outbox::Outcome Outbox::write()
{
    while (true) {
        if (m_descriptor < 0)
            return Outcome::Closed;
        if (m_frames.empty()) {
            if (m_owned)
                return closeNow();
            // Only the sending side is shut, so the client's answer can still be read. The flag
            // keeps a later round from reporting it again.
            if (m_last && !std::exchange(m_shut, true)) {
                ::shutdown(m_descriptor, SHUT_WR);
                m_events.onShutDown();
            }
            return Outcome::Empty;
        }
        std::array<iovec, 2 * FRAMES_PER_CALL> parts{};
        std::size_t count = 0;
        for (const OutgoingFrame& frame : m_frames) {
            if (count == parts.size())
                break;
            count += pieces(frame, std::span(parts).subspan(count));
        }
        msghdr message{};
        message.msg_iov = parts.data();
        message.msg_iovlen = count;
        const ssize_t written = ::sendmsg(m_descriptor, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            // A socket that is handed over gets no more waiting.
            return m_owned ? closeNow() : Outcome::Blocked;
        if (written < 0) {
            // Counts all that waited as done, including frames that were not part of this call, so
            // that the loop's sum comes out even.
            for (const OutgoingFrame& frame : m_frames)
                done(frame.payload->size());
            m_frames.clear();
            m_failed = true;
            if (m_owned)
                return closeNow();
            m_events.onFailed();
            return Outcome::Empty;
        }
        auto left = static_cast<std::size_t>(written);
        while (left > 0) {
            OutgoingFrame& front = m_frames.front();
            // For a frame of 204 bytes with 48 sent, 156 remain: 100 written bytes raise `sent` to
            // 148, while 156 finish the frame and count its payload as done.
            const std::size_t rest = front.size() - front.sent;
            if (left < rest) {
                front.sent += left;
                break;
            }
            left -= rest;
            done(front.payload->size());
            m_frames.pop_front();
        }
    }
}

} // namespace server
