/*
 * Keeps latencies as counts in equal steps instead of a list, so tallies can be merged by adding
 * and still yield percentiles.
 */
#include "bench/Tally.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace bench {

void Tally::addLatency(double ms)
{
    // Limited while still a double, as converting one too large for the integer is undefined.
    // Everything beyond the steps lands in one last slot.
    const double step = std::max(0.0, std::floor(ms / STEP_MS));
    ++latencies[static_cast<std::size_t>(std::min(step, static_cast<double>(LATENCY_STEPS)))];
    longestMs = std::max(longestMs, ms);
}

double Tally::percentileMs(double share) const
{
    const std::uint64_t count = std::accumulate(latencies.begin(), latencies.end(), std::uint64_t{0});
    if (count == 0)
        throw std::runtime_error("no line arrived");
    // The same rank as the element that a sorted list of every way would hold at this share.
    const auto rank = static_cast<std::uint64_t>(share * static_cast<double>(count - 1));
    std::uint64_t below = 0;
    for (std::size_t step = 0; step < LATENCY_STEPS; ++step) {
        below += latencies[step];
        // With 1000 lines and a share of 0.99 the rank is 989, so the step that brings the count
        // to 990 answers, with its upper edge.
        if (below > rank)
            return static_cast<double>(step + 1) * STEP_MS;
    }
    // The rank fell in the last slot, which has no upper edge.
    return longestMs;
}

Tally& Tally::operator+=(const Tally& other)
{
    linesSent += other.linesSent;
    linesLost += other.linesLost;
    delivered += other.delivered;
    hintAnswers += other.hintAnswers;
    listings += other.listings;
    // A share of time, so the highest counts, not the sum.
    busiest = std::max(busiest, other.busiest);
    std::transform(latencies.begin(), latencies.end(), other.latencies.begin(), latencies.begin(), std::plus<>());
    longestMs = std::max(longestMs, other.longestMs);
    return *this;
}

} // namespace bench
