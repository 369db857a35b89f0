#include "bench/ServerBench.h"

#include "bench/Crowd.h"
#include "bench/ProcessFigures.h"
#include "bench/Relay.h"
#include "server/host/Server.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

/// 125 matches of eight, for the figures against the bare relay.
constexpr int PLAYERS = 1000;
constexpr std::chrono::seconds PLAY_TIME{10};
/// Each size that the search for the most players tries plays this long.
constexpr std::chrono::seconds PROBE_TIME{4};
constexpr int STEP = 250;
constexpr int MOST_PLAYERS = 16'000;
constexpr double WITHIN_MS = 5;
/// A load process busier than this may have delayed the lines that it read, so the figures of its run are void.
constexpr double BUSIEST = 0.5;
/// The shipped rules' cap on the elements of a turn, drawn at 900 lines a second, within what a client may send.
constexpr std::uint64_t CAP = 12'000;
constexpr Pace AT_THE_CAP{.linesPerSecond = 900, .lines = CAP, .stamped = false};
constexpr int DRAWN_PLAYERS = 256;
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

/// plumaroo-server from beside this program, on a free loopback port, with its data and log in a folder of its own,
/// with so many event loops.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& folder, unsigned loops)
    {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plumaroo-server";
        std::filesystem::create_directories(folder);
        const auto data = (folder / "data").string();
        const auto log = (folder / "server.log").string();
        const auto loopCount = std::to_string(loops);
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the server");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data", data.c_str(), "--sandbox",
                    "--loops", loopCount.c_str(), nullptr);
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

/// Messages delivered per CPU-second of the process that delivered them.
double deliveredPerCpuSecond(const Tally& tally, double seconds)
{
    if (tally.linesSent == 0 || seconds <= 0)
        throw std::runtime_error("nothing was drawn");
    return static_cast<double>(tally.delivered) / seconds;
}

/// A figure of lines' ways, void when a load process that read them was too busy to read them at once.
Figure timed(std::string name, double value, double busiest)
{
    if (busiest <= BUSIEST)
        return {std::move(name), value};
    return {std::move(name), value, fmt::format("void: a load process was busy {:.0f}% of the time", 100 * busiest)};
}

/// The server's figures against the bare relay's, at one loop as before the server had more.
class RelayFigures {
public:
    explicit RelayFigures(const std::filesystem::path& folder)
    {
        {
            const ServerProcess server(folder / "one-loop", 1);
            const double idle = residentKilobytes(server.pid());
            Crowd crowd(Venue::Server, server.port(), PLAYERS);
            crowd.seat();
            m_kilobytesPerPlayer = (residentKilobytes(server.pid()) - idle) / PLAYERS;
            const double before = cpuSeconds(server.pid());
            m_atServer = crowd.play(PLAY_TIME);
            m_serverRate = deliveredPerCpuSecond(m_atServer, cpuSeconds(server.pid()) - before);
            if (m_atServer.hintAnswers == 0 || m_atServer.listings == 0)
                throw std::runtime_error("the guessers neither bought hints nor listed rooms");
        }
        const Relay relay;
        Crowd crowd(Venue::Relay, relay.port(), PLAYERS);
        crowd.seat();
        const double before = cpuSeconds(relay.pid());
        m_relayed = crowd.play(PLAY_TIME);
        m_relayRate = deliveredPerCpuSecond(m_relayed, cpuSeconds(relay.pid()) - before);
    }

    /// Whether the server's lines at this size arrived, all of them, within the limit.
    bool held() const { return m_atServer.linesLost == 0 && m_atServer.percentileMs(0.99) <= WITHIN_MS; }
    double busiest() const { return std::max(m_atServer.busiest, m_relayed.busiest); }

    std::vector<Figure> figures() const
    {
        return {timed("relay_ratio", m_serverRate / m_relayRate, busiest()),
                timed("relay_p99_ms", m_atServer.percentileMs(0.99), m_atServer.busiest),
                {"relay_lost", static_cast<double>(m_atServer.linesLost)},
                {"server_kb_per_player", m_kilobytesPerPlayer},
                // What the machine allows at all: on a busy one the bare relay's lines wait too.
                timed("bare_relay_p99_ms", m_relayed.percentileMs(0.99), m_relayed.busiest)};
    }

private:
    Tally m_atServer;
    Tally m_relayed;
    double m_serverRate = 0;
    double m_relayRate = 0;
    double m_kilobytesPerPlayer = 0;
};

/// The most players, in steps of 250, whose lines all arrive and 99 in 100 of them within 5 ms, on so many loops.
/// From the first size it doubles until a size fails, then halves the gap between the largest that held and the
/// smallest that failed; `known` answers for a size that was measured before.
class Capacity {
public:
    Capacity(const std::filesystem::path& folder, unsigned loops) : m_folder(folder), m_loops(loops) {}

    int search(int first, const std::function<std::optional<bool>(int)>& known)
    {
        int held = 0;
        int failed = MOST_PLAYERS + STEP;
        for (int players = first; failed - held > STEP;) {
            const auto verdict = known(players);
            ((verdict ? *verdict : holds(players)) ? held : failed) = players;
            players = failed > MOST_PLAYERS ? std::min(2 * held, MOST_PLAYERS) : (held + failed) / 2 / STEP * STEP;
        }
        return held;
    }
    double busiest() const { return m_busiest; }

private:
    bool holds(int players)
    {
        const ServerProcess server(m_folder / fmt::format("loops-{}-players-{}", m_loops, players), m_loops);
        Crowd crowd(Venue::Server, server.port(), players);
        crowd.seat();
        const Tally tally = crowd.play(PROBE_TIME);
        m_busiest = std::max(m_busiest, tally.busiest);
        const double p99 = tally.percentileMs(0.99);
        // The steps of the search, for whoever wonders how it came to its figure.
        fmt::print(stderr, "{} players, --loops {}: p99 {:.2f} ms, {} lines lost, load processes busy up to {:.2f}\n",
                   players, m_loops, p99, tally.linesLost, tally.busiest);
        return tally.linesLost == 0 && p99 <= WITHIN_MS;
    }

    std::filesystem::path m_folder;
    unsigned m_loops;
    double m_busiest = 0;
};

/// The server's memory for each player once every match has drawn a turn's whole cap of lines, as hands draw them.
double kilobytesPerPlayerDrawn(const std::filesystem::path& folder)
{
    const ServerProcess server(folder / "drawn", server::Server::defaultLoops());
    const double idle = residentKilobytes(server.pid());
    Crowd crowd(Venue::Server, server.port(), DRAWN_PLAYERS, AT_THE_CAP);
    crowd.seat();
    const auto drawing =
        std::chrono::milliseconds(static_cast<int>(1000 * static_cast<double>(CAP) / AT_THE_CAP.linesPerSecond) + 1000);
    const Tally tally = crowd.play(drawing);
    const auto lines = CAP * DRAWN_PLAYERS / Crowd::ROOM_SIZE;
    if (tally.linesSent != lines || tally.linesLost != 0)
        throw std::runtime_error(fmt::format("of {} lines at the cap, {} were drawn and {} of them went missing", lines,
                                             tally.linesSent, tally.linesLost));
    return (residentKilobytes(server.pid()) - idle) / DRAWN_PLAYERS;
}

/// The bare relay, which the bench starts, holds a connection for each player: near what a shell allows by default.
void allowConnections()
{
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

double machineLoad()
{
    std::ifstream averages("/proc/loadavg");
    double lastMinute = 0;
    averages >> lastMinute;
    return lastMinute;
}

} // namespace

std::vector<Figure> serverFigures()
{
    allowConnections();
    const TemporaryFolder folder;
    const RelayFigures relay(folder.path());
    auto figures = relay.figures();

    Capacity oneLoop(folder.path(), 1);
    const bool heldAtOneLoop = relay.held();
    const int atOneLoop = oneLoop.search(
        PLAYERS, [&](int players) { return players == PLAYERS ? std::optional(heldAtOneLoop) : std::nullopt; });
    Capacity allLoops(folder.path(), server::Server::defaultLoops());
    const int atAllLoops = allLoops.search(std::max(2 * atOneLoop, STEP), [](int) { return std::nullopt; });
    figures.push_back({"server_loops", static_cast<double>(server::Server::defaultLoops())});
    figures.push_back(timed("players_at_5ms", atAllLoops, allLoops.busiest()));
    figures.push_back(timed("players_at_5ms_one_loop", atOneLoop, std::max(oneLoop.busiest(), relay.busiest())));
    figures.push_back({"server_kb_per_player_drawn", kilobytesPerPlayerDrawn(folder.path())});
    figures.push_back({"load_busiest", std::max({relay.busiest(), oneLoop.busiest(), allLoops.busiest()})});
    figures.push_back({"machine_load", machineLoad()});
    return figures;
}

} // namespace bench
