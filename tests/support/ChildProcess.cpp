/*
 * Runs a program with pipes on its standard input and output and exchanges lines with it. The
 * constructor forks and keeps one end of each pipe; readLine collects bytes in m_pending until a
 * line is whole. wait and exited both store the exit code in m_exitCode, because the system gives
 * it out only once, and the destructor relies on it to know whether a process is left to kill.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

// The -1 makes a second call harmless: wait closes the input, and the destructor closes it again.
void closeQuietly(int& descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

} // namespace

ChildProcess::Deadline secondsFromNow(int seconds)
{
    return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, bool readErrors)
{
    int input[2];
    int output[2];
    if (command.empty() || ::pipe(input) != 0 || ::pipe(output) != 0)
        throw std::runtime_error("Cannot start a program");
    // These pointers lead into the strings of command, and execv needs the null pointer at the
    // end.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        if (readErrors)
            ::dup2(output[1], STDERR_FILENO);
        // The child must drop its copy of input[1], or it would never see its own input end.
        for (const int descriptor : {input[0], input[1], output[0], output[1]})
            ::close(descriptor);
        ::execv(arguments.front(), arguments.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    // The parent has closed its copy of output[1], so reading meets the end of the output once the
    // program's side is closed.
    m_input = input[1];
    m_output = output[0];
    if (m_pid < 0)
        throw std::runtime_error("Cannot start " + command.front());
    // A program that ends early must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess()
{
    closeQuietly(m_input);
    closeQuietly(m_output);
    // A process already waited for is left alone, as its id may belong to another by now.
    if (m_pid > 0 && !m_exitCode) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

std::string ChildProcess::besideTests(const std::string& program)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

std::optional<std::string> ChildProcess::find(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // With "/usr/bin:/bin", begin goes 0, 9, 14 and stops past the size of 13. Using <= gives an
    // empty last entry its turn, which tries the bare program name.
    for (std::size_t begin = 0; begin <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', begin), folders.size());
        const auto candidate = std::filesystem::path(folders.substr(begin, end - begin)) / program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        begin = end + 1;
    }
    return std::nullopt;
}

void ChildProcess::writeLine(const std::string& line)
{
    const std::string data = line + '\n';
    // A pipe may take only part of the data, so the loop goes on from what was written; an
    // interrupted write is tried again.
    for (std::size_t written = 0; written < data.size();) {
        const ssize_t count = ::write(m_input, data.data() + written, data.size() - written);
        if (count < 0 && errno != EINTR)
            throw std::runtime_error("The program no longer reads its input");
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
}

std::optional<std::string> ChildProcess::readLine(Deadline deadline)
{
    while (m_pending.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd descriptor{m_output, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&descriptor, 1, static_cast<int>(left.count())) == 0)
            return std::nullopt;
        char buffer[65536];
        const ssize_t count = ::read(m_output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // At the end of the output, text without a line end stays in m_pending and is not
        // returned.
        if (count <= 0)
            return std::nullopt;
        m_pending.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t end = m_pending.find('\n');
    std::string line = m_pending.substr(0, end);
    m_pending.erase(0, end + 1);
    return line;
}

std::optional<int> ChildProcess::wait(Deadline deadline)
{
    if (m_exitCode)
        return m_exitCode;
    // The closed input tells the program that no more will come. Reading on to the end keeps it
    // from blocking on a full pipe.
    closeQuietly(m_input);
    while (readLine(deadline)) {
    }
    // readLine gives nothing both at the end and at the deadline, so the clock has to tell them
    // apart.
    if (std::chrono::steady_clock::now() >= deadline)
        return std::nullopt;
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    // A program ended by signal 9 gives 137; one that execv could not start gives 127.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitCode;
}

std::optional<int> ChildProcess::exited()
{
    int status = 0;
    // With WNOHANG the call returns 0 while the program still runs, and the code stays empty.
    if (!m_exitCode && ::waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitCode;
}

} // namespace support
