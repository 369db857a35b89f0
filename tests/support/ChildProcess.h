#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Another program that a test runs, talking to it through its standard input and output.
class ChildProcess {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// Starts the program at this path; it ends with the object, killed if it still runs. With `readErrors`, its
    /// standard error is read as part of its output.
    explicit ChildProcess(const std::vector<std::string>& command, bool readErrors = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The folder of the test program, where the programs under test are built too.
    static std::string besideTests(const std::string& program);
    /// The full path of a program on the PATH, or nothing.
    static std::optional<std::string> find(const std::string& program);

    void writeLine(const std::string& line);
    /// Nothing when the output ended or the deadline passed first.
    std::optional<std::string> readLine(Deadline deadline);
    /// Waits for the output to end and gives the exit code; nothing when the deadline passed first.
    std::optional<int> wait(Deadline deadline);
    /// The exit code if the program has ended by itself (128 plus the signal for one that a signal ended), without
    /// waiting.
    std::optional<int> exited();
    /// The program's process id, for reading what the system counts of it.
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
    std::optional<int> m_exitCode;
};

/// So many seconds from now.
ChildProcess::Deadline secondsFromNow(int seconds);

} // namespace support
