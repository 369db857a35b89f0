#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// Where a crowd plays: the game's server, or the bare relay with the same lines and chat.
enum class Venue { Server, Relay };

/// What a crowd saw while it played.
struct Tally {
    std::uint64_t linesSent = 0;
    /// Lines that some room-mate of the drawer never received.
    std::uint64_t linesLost = 0;
    /// Lines and chat lines that reached a room-mate.
    std::uint64_t delivered = 0;
    std::uint64_t hintAnswers = 0;
    std::uint64_t listings = 0;
    /// From a line's sending to its arrival, in milliseconds, for every room-mate.
    std::vector<float> latencies;
};

/// Rooms of eight players on loopback connections, played from a few threads: in each room one draws 60 lines a
/// second while the others chat their guesses, list the rooms now and then and buy each hint once.
class Crowd {
public:
    static constexpr int ROOM_SIZE = 8;

    Crowd(Venue venue, std::uint16_t port, int rooms);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Returns once every player sits in its room, ready, and each room has a drawer; throws when that fails.
    void seat();
    /// Plays for so long, then waits a little for the lines still on their way.
    Tally play(std::chrono::milliseconds time);

private:
    class Worker;
    enum class Stage { Seating, Playing, Draining, Over };

    /// Waits until `done` holds; throws what a worker reported, or when the deadline passes.
    template <class Done>
    void await(Done done, std::chrono::seconds limit, const char* what);
    void fail(const std::string& problem);
    void stop();

    Venue m_venue;
    std::uint16_t m_port;
    std::atomic<Stage> m_stage{Stage::Seating};
    std::atomic<int> m_seated{0};
    std::atomic<int> m_drained{0};
    std::mutex m_mutex;
    std::string m_problem;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::vector<std::jthread> m_threads;
};

} // namespace bench
