/*
 * Reads the figures of a running process from the text that Linux offers under /proc, so the
 * process itself takes no part. Both functions throw when the figure is not there, as when the
 * process has ended.
 */
#include "bench/ProcessFigures.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace bench {

double cpuSeconds(pid_t pid)
{
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    if (stat.empty())
        throw std::runtime_error(fmt::format("process {} has gone", pid));
    // The fields after the name, which may hold spaces, are state, ppid, ..., utime (the 12th) and stime.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    // Both times are in clock ticks: at 100 ticks a second, 250 + 50 make 3 seconds.
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double residentKilobytes(pid_t pid)
{
    std::ifstream file(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789")));
    throw std::runtime_error(fmt::format("no resident size for process {}", pid));
}

} // namespace bench
