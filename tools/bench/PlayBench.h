#pragma once

#include "bench/LateJoinBench.h"

namespace tools {

/// Two off-screen clients of 1024 by 768 against the real server, played through the driver as players play:
/// `idle_cpu_percent`, the CPU time of a client resting on the home screen over the time that passed;
/// `client_rss_mb`, the larger client's resident memory once two matches are over; and `client_rss_growth`, its
/// memory once twenty are over against that. The matches are short ones, by a rules file of the bench's own.
void benchPlay(const Report& report);

} // namespace tools
