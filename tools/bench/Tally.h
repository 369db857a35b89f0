#pragma once

#include <array>
#include <cstdint>

namespace bench {

/// What a crowd saw while it played, summed over its load processes. It holds no pointer, so that a load process can
/// hand it over as it lies in memory.
struct Tally {
    /// Steps of 10 µs up to 200 ms, and one for every longer way.
    static constexpr std::size_t LATENCY_STEPS = 20'000;
    static constexpr double STEP_MS = 0.01;

    std::uint64_t linesSent = 0;
    /// Lines that some room-mate of the drawer never received.
    std::uint64_t linesLost = 0;
    /// Lines and chat lines that reached a room-mate.
    std::uint64_t delivered = 0;
    std::uint64_t hintAnswers = 0;
    std::uint64_t listings = 0;
    /// The share of the time played that the busiest load process spent on the CPU.
    double busiest = 0;
    /// How many lines took each step from their sending to their arrival, for every room-mate.
    std::array<std::uint32_t, LATENCY_STEPS + 1> latencies{};
    double longestMs = 0;

    void addLatency(double ms);
    /// The way within which this share of the lines arrived, to the step; throws when none arrived.
    double percentileMs(double share) const;
    Tally& operator+=(const Tally& other);
};

} // namespace bench
