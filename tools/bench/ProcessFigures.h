#pragma once

#include <sys/types.h>

namespace bench {

/// User and system time of a process so far, in seconds, over all its threads.
double cpuSeconds(pid_t pid);
/// The process's resident memory now, in kilobytes.
double residentKilobytes(pid_t pid);

} // namespace bench
