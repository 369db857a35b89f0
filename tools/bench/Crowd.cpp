/*
 * Spreads the players over forked load processes and steers them through one socket pair each.
 * Orders are single bytes; a report is a byte too, followed by a tally or by the text of a
 * failure. The caller seats the players first and then plays, because each process answers in that
 * order. Orders go to all processes before any answer is read, so that they work side by side.
 * Closing the sockets ends the processes.
 */
#include "bench/Crowd.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The lines that the drawers of one load process send each second, together: sixteen rooms, 128 players, drawing 60
/// lines a second in each, kept a load process on the CPU for about an eighth of the time that they played.
constexpr double LINES_PER_PROCESS = 960;
// One limit for the whole crowd, since the deadline is set once and shared by all processes.
constexpr std::chrono::seconds SEAT_LIMIT{30};
/// What a load process may take to drain and report, beyond the three seconds that it waits for lines itself.
constexpr std::chrono::seconds REPORT_LIMIT{8};
// Also shared: after it, the processes that still run are killed.
constexpr std::chrono::seconds STOP_LIMIT{5};

/// Reads exactly so many bytes before the deadline.
void readExactly(int control, void* into, std::size_t size, Clock::time_point deadline,
                 const char* late = "a load process did not report in time")
{
    // A stream socket may deliver a report in pieces, so this moves on by what each read gave. The
    // time left is worked out anew each round, so slow pieces cannot stretch the deadline.
    auto* next = static_cast<char*>(into);
    while (size > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{.fd = control, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) == 0)
            throw std::runtime_error(late);
        const ssize_t count = ::read(control, next, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::runtime_error("a load process ended");
        next += count;
        size -= static_cast<std::size_t>(count);
    }
}

void tell(int control, char order)
{
    // Without this flag, writing to a process that has ended would raise SIGPIPE and end the bench
    // instead of returning an error.
    if (::send(control, &order, 1, MSG_NOSIGNAL) != 1)
        throw std::runtime_error("a load process cannot be reached");
}

} // namespace

Crowd::Crowd(Venue venue, std::uint16_t port, int players, Pace pace)
{
    // Full rooms first, then the rest: 20 players make rooms of 8, 8 and 4.
    std::vector<int> sizes(static_cast<std::size_t>(players / ROOM_SIZE), ROOM_SIZE);
    if (players % ROOM_SIZE != 0)
        sizes.push_back(players % ROOM_SIZE);
    // At 60 lines a second this is 960 / 60 = 16 rooms a process. A pace above 960 still gets one
    // room, as a step of zero would never end the loop below.
    const auto rooms = static_cast<std::size_t>(std::max(1.0, LINES_PER_PROCESS / pace.linesPerSecond));
    for (std::size_t first = 0; first < sizes.size(); first += rooms) {
        // The last process takes what is left: 40 rooms in groups of 16 start at rooms 0, 16 and
        // 32, the last group with 8.
        const auto end = std::min(sizes.size(), first + rooms);
        start(venue, port, pace, static_cast<int>(first),
              std::vector(sizes.begin() + static_cast<std::ptrdiff_t>(first),
                          sizes.begin() + static_cast<std::ptrdiff_t>(end)));
    }
}

Crowd::~Crowd()
{
    // All connections close before any wait, so the processes wind down at the same time and share
    // one deadline.
    for (const Process& process : m_processes)
        ::close(process.control);
    const auto deadline = Clock::now() + STOP_LIMIT;
    for (const Process& process : m_processes) {
        // Zero means that the process still runs. A finished one is reaped by this same call.
        while (::waitpid(process.pid, nullptr, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(process.pid, SIGKILL);
                ::waitpid(process.pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

void Crowd::start(Venue venue, std::uint16_t port, Pace pace, int firstRoom, const std::vector<int>& roomSizes)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no connection for a load process");
    // The child gets a copy of whatever is still buffered, which could otherwise be printed twice.
    std::cout.flush();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The load process keeps nothing of the bench's but its control connection, and ends with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The bench may have ended between the fork and the request for a death signal, and then
        // that signal would never come. The parent's id was taken before the fork for this
        // comparison.
        if (::getppid() != parent)
            ::_exit(1);
        ::dup2(ends[1], 3);
        ::close_range(4, ~0U, 0);
        // Nothing may escape into the child's copy of the bench's code, so either way it leaves by
        // `_exit`, which runs no exit handlers and flushes no copied buffers.
        try {
            LoadWorker(venue, port, pace, firstRoom, roomSizes).run(3);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        throw std::runtime_error("a load process cannot start");
    }
    m_processes.push_back({pid, ends[0]});
}

char Crowd::report(const Process& process, Clock::time_point deadline, const char* late) const
{
    char said = 0;
    readExactly(process.control, &said, 1, deadline, late);
    if (said != order::FAILED)
        return said;
    // The length and text travel as raw bytes, which both ends read alike because they are the
    // same program on the same machine.
    std::uint32_t length = 0;
    readExactly(process.control, &length, sizeof length, deadline);
    std::string problem(length, '\0');
    readExactly(process.control, problem.data(), length, deadline);
    throw std::runtime_error(problem);
}

void Crowd::seat()
{
    const auto deadline = Clock::now() + SEAT_LIMIT;
    for (const Process& process : m_processes)
        if (report(process, deadline, "the players could not all sit down") != order::SEATED)
            throw std::runtime_error("the players could not all sit down");
}

Tally Crowd::play(std::chrono::milliseconds time)
{
    for (const Process& process : m_processes)
        tell(process.control, order::PLAY);
    std::this_thread::sleep_for(time);
    // Each process is told to stop before the first report is read; otherwise the later ones would
    // play on while the earlier ones report.
    for (const Process& process : m_processes)
        tell(process.control, order::DRAIN);
    const auto deadline = Clock::now() + REPORT_LIMIT;
    Tally total;
    auto part = std::make_unique<Tally>();
    for (const Process& process : m_processes) {
        if (report(process, deadline, "a load process did not report in time") != order::TALLY)
            throw std::runtime_error("a load process reported out of turn");
        // The tally is read straight into memory, which relies on the forked process having the
        // same layout for it.
        readExactly(process.control, part.get(), sizeof *part, deadline);
        total += *part;
    }
    return total;
}

} // namespace bench
