/*
 * Times the off-screen client from its launch to its home screen, against a server process of the
 * bench's own. One unmeasured start signs a guest in under a profile folder, and the timed starts
 * reuse that folder, so they begin as a known player. Server data and profile share one temporary
 * folder, which is removed once the server's scope has closed.
 */
#include "bench/LobbyBench.h"

#include "support/ChildProcess.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace tools {

namespace {

constexpr int RUNS = 5;
const std::string HOME = "playOnline_btn";

std::filesystem::path temporaryFolder()
{
    // mkdtemp writes the name it chose over the X's in place, so the string must be mutable and
    // holds the real path afterwards.
    auto pattern = (std::filesystem::temp_directory_path() / "plumaroo-start-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the start-up bench");
    return pattern;
}

} // namespace

void benchStartToLobby(const std::function<void(std::string_view name, double value)>& report)
{
    const auto folder = temporaryFolder();
    std::vector<double> times;
    {
        support::ChildProcess server({support::ChildProcess::besideTests("plumaroo-server"), "--listen", "127.0.0.1:0",
                                      "--data", (folder / "data").string(), "--sandbox"});
        const std::string ready = "listening on ";
        // No line in time becomes an empty string, which fails the prefix test below.
        const auto line = server.readLine(support::secondsFromNow(20)).value_or("");
        if (!line.starts_with(ready))
            throw std::runtime_error("plumaroo-server did not start: " + line);
        const std::vector<std::string> options{"--server=" + line.substr(ready.size()),
                                               "--profile=" + (folder / "client").string()};
        {
            // The first start walks a new player's first steps and signs a guest in, which the following starts
            // remember.
            support::DrivenClient first(options);
            // The first challenge opens at once; closed unsent, it leaves the player at home.
            support::comeHomeAsANewGuest(first, "Bencher");
            first.quit();
        }
        for (int run = 0; run < RUNS; ++run) {
            // The clock starts before the client is constructed, so its launch counts; quitting
            // falls outside the time.
            const auto launched = std::chrono::steady_clock::now();
            support::DrivenClient client(options);
            client.waitForPath(HOME);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count());
            client.quit();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::ranges::sort(times);
    // Five sorted runs give index 5 / 2 = 2, the third smallest; an even count would give the
    // upper of the two middle ones.
    report("start_to_lobby_ms", times[times.size() / 2]);
}

} // namespace tools
