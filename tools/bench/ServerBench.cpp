#include "bench/ServerBench.h"

#include "bench/Crowd.h"
#include "bench/ProcessFigures.h"
#include "bench/Relay.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

constexpr int ROOMS = 125;
constexpr int PLAYERS = ROOMS * Crowd::ROOM_SIZE;
constexpr std::chrono::seconds PLAY_TIME{10};
constexpr std::chrono::seconds START_LIMIT{30};
constexpr std::chrono::seconds STOP_LIMIT{5};

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "plumaroo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder to be had");
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// plumaroo-server from beside this program, on a free loopback port, with its log in the data folder.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder)
    {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plumaroo-server";
        const auto data = (folder / "data").string();
        const auto log = (folder / "server.log").string();
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the server");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data", data.c_str(), "--sandbox",
                    nullptr);
            ::_exit(127);
        }
        ::close(output[1]);
        m_output = output[0];
        if (m_pid < 0)
            throw std::runtime_error("cannot start " + program.string());
        const std::string_view ready = "listening on http://127.0.0.1:";
        const auto line = firstLine();
        if (!line.starts_with(ready))
            throw std::runtime_error("plumaroo-server did not start; its log is " + log);
        m_port = static_cast<std::uint16_t>(std::stoi(line.substr(ready.size())));
    }

    ~ServerProcess()
    {
        ::close(m_output);
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + STOP_LIMIT;
        while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t pid() const { return m_pid; }
    std::uint16_t port() const { return m_port; }

private:
    std::string firstLine() const
    {
        std::string line;
        char next = 0;
        pollfd waiting{.fd = m_output, .events = POLLIN, .revents = 0};
        while (::poll(&waiting, 1, static_cast<int>(START_LIMIT.count() * 1000)) > 0 &&
               ::read(m_output, &next, 1) == 1 && next != '\n')
            line += next;
        return line;
    }

    pid_t m_pid = -1;
    int m_output = -1;
    std::uint16_t m_port = 0;
};

double percentile(std::vector<float> values, double share)
{
    if (values.empty())
        throw std::runtime_error("no line arrived");
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

/// Messages delivered per CPU-second of the process that delivered them.
double deliveredPerCpuSecond(const Tally& tally, double seconds)
{
    if (tally.linesSent == 0 || seconds <= 0)
        throw std::runtime_error("nothing was drawn");
    return static_cast<double>(tally.delivered) / seconds;
}

/// Two connections for each player, and the server's for each, are more than a shell allows by default.
void allowConnections()
{
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 4 * PLAYERS)
        throw std::runtime_error(
            fmt::format("{} open files are allowed, too few for {} players", files.rlim_cur, PLAYERS));
}

} // namespace

std::vector<Figure> serverFigures()
{
    allowConnections();
    const TemporaryFolder folder;
    Tally atServer;
    double serverRate = 0;
    double kilobytesPerPlayer = 0;
    {
        const ServerProcess server(folder.path());
        const double idle = residentKilobytes(server.pid());
        Crowd crowd(Venue::Server, server.port(), ROOMS);
        crowd.seat();
        kilobytesPerPlayer = (residentKilobytes(server.pid()) - idle) / PLAYERS;
        const double before = cpuSeconds(server.pid());
        atServer = crowd.play(PLAY_TIME);
        serverRate = deliveredPerCpuSecond(atServer, cpuSeconds(server.pid()) - before);
        if (atServer.hintAnswers == 0 || atServer.listings == 0)
            throw std::runtime_error("the guessers neither bought hints nor listed rooms");
    }
    const Relay relay;
    Crowd crowd(Venue::Relay, relay.port(), ROOMS);
    crowd.seat();
    const double before = cpuSeconds(relay.pid());
    const auto relayed = crowd.play(PLAY_TIME);
    const double relayRate = deliveredPerCpuSecond(relayed, cpuSeconds(relay.pid()) - before);

    return {{"relay_ratio", serverRate / relayRate},
            {"relay_p99_ms", percentile(std::move(atServer.latencies), 0.99)},
            {"relay_lost", static_cast<double>(atServer.linesLost)},
            {"server_kb_per_player", kilobytesPerPlayer},
            // What the machine allows at all: on a busy one the bare relay's lines wait too.
            {"bare_relay_p99_ms", percentile(relayed.latencies, 0.99)}};
}

} // namespace bench
