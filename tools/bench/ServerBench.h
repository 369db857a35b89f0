#pragma once

#include "bench/ClientBench.h"

namespace bench {

/// 1,000 players in 125 running matches against the real server process on one loop on loopback, and the same lines
/// through a bare relay: `relay_ratio` of messages delivered per CPU-second, `relay_p99_ms` from a line's sending to
/// its arrival, `relay_lost` lines, and `server_kb_per_player` of resident memory once all sit in their rooms; and
/// `bare_relay_p99_ms`, the bare relay's own time for a line, for comparison. Then the most players whose lines arrive
/// within 5 ms, at the server's default loops (`server_loops`) and at one, the memory for each player once every
/// match has drawn a turn's cap of lines, and the share of the time that the busiest load process was on the CPU.
std::vector<Figure> serverFigures();

} // namespace bench
