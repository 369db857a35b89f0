#pragma once

#include "bench/LoadWorker.h"

#include <chrono>
#include <sys/types.h>
#include <vector>

namespace bench {

/// Players in rooms of eight, the last room taking what is left over, on loopback connections. They play from load
/// processes of their own, each with few enough rooms to stay well within one core; each measures the CPU time that
/// it used while it played, so that a load that could not keep up shows.
class Crowd {
public:
    static constexpr int ROOM_SIZE = 8;

    Crowd(Venue venue, std::uint16_t port, int players, Pace pace = {});
    /// Ends the load processes and waits for them.
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Returns once every player sits in its room, ready, and each room has a drawer; throws when that fails.
    void seat();
    /// Plays for so long, then waits a little for the lines still on their way.
    Tally play(std::chrono::milliseconds time);

private:
    struct Process {
        pid_t pid = -1;
        /// Orders go out and reports come back here; the process ends when it closes.
        int control = -1;
    };

    void start(Venue venue, std::uint16_t port, Pace pace, int firstRoom, const std::vector<int>& roomSizes);
    /// The next report of a load process; throws what it reported as its failure, or `late` when the deadline passes.
    char report(const Process& process, std::chrono::steady_clock::time_point deadline, const char* late) const;

    std::vector<Process> m_processes;
};

} // namespace bench
