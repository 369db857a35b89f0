/*
 * Runs the ./play launcher on a virtual X display and checks how it ends once the game's window is
 * asked to close. playAndClose passes the port through the environment, starts the child process,
 * collects its lines and its exit code in a Played, and the tests judge that. The port decides the
 * case: with a free one ./play has to start a server and stop it again, with the port of a running
 * ServerProcess it has to leave that server alone. Without a display the tests skip.
 */
#include "play/XWindows.h"
#include "support/ChildProcess.h"
#include "support/ServerProcess.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using support::ChildProcess;
using testing::Contains;
using testing::HasSubstr;

// The IPv4 loopback address with this port, in network byte order as the socket calls expect it.
// Port 0 leaves the choice of a port to the system.
sockaddr_in local(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A port that nothing listens on now.
int freePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 makes the system pick an unused port, and getsockname then tells which
    // one. The socket is closed before the return, so that a server can bind the same number.
    sockaddr_in address = local(0);
    socklen_t length = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    if (!bound)
        throw std::runtime_error("Cannot find a free port");
    return ntohs(address.sin_port);
}

// Whether a TCP connection to the loopback port succeeds. With no listener connect fails, which is
// how a test sees that a server has stopped.
bool answers(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = local(port);
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

struct Played {
    std::vector<std::string> said;
    // True once a shown window was sent the request to close; whether the game obeyed shows in the
    // exit code.
    bool closed = false;
    // Compared with 0 directly: an empty optional is not equal to 0, so a missing exit code fails
    // the test too.
    std::optional<int> exitCode;

    std::string transcript() const
    {
        std::ostringstream text;
        for (const auto& line : said)
            text << "\n  " << line;
        return text.str();
    }
};

/// Runs ./play on the display and the port, and closes the game's window as soon as it shows.
Played playAndClose(const support::VirtualDisplay& display, int port)
{
    ::setenv("PLUMAROO_PORT", std::to_string(port).c_str(), 1);
    ::setenv("PLUMAROO_PRESET", PLUMAROO_PRESET, 1);
    ChildProcess play({PLUMAROO_SOURCE_DIR "/play"}, true);
    Played played;
    const auto deadline = support::secondsFromNow(120);
    // Ends at whichever comes first: the window was asked to close, ./play exited by itself, or
    // 120 seconds passed.
    while (!played.closed && !play.exited() && std::chrono::steady_clock::now() < deadline) {
        // Takes lines for as long as the next one comes within 200 ms. That wait also paces the
        // search for the window, which would otherwise spin.
        while (const auto line = play.readLine(std::chrono::steady_clock::now() + 200ms))
            played.said.push_back(*line);
        played.closed = play::askToClose(display.name(), "Plumaroo");
    }
    // One limit of 60 seconds covers both the rest of the output and the exit. The output is read
    // first, so that the transcript also holds what ./play says while it shuts down.
    const auto end = support::secondsFromNow(60);
    while (const auto line = play.readLine(end))
        played.said.push_back(*line);
    played.exitCode = play.wait(end);
    return played;
}

TEST(Play, ClosingTheWindowEndsItWithZeroAndStopsTheServerThatItStarted)
{
    const auto display = support::VirtualDisplay::start();
    if (!display)
        GTEST_SKIP() << "Needs Xvfb";
    const int port = freePort();

    const Played played = playAndClose(*display, port);

    ASSERT_TRUE(played.closed) << "The game's window did not show. ./play said:" << played.transcript();
    EXPECT_EQ(played.exitCode, 0) << played.transcript();
    EXPECT_FALSE(answers(port)) << "the server still runs";
    const std::string log = std::string(std::getenv("XDG_DATA_HOME")) + "/plumaroo/server.log";
    EXPECT_THAT(played.said, Contains("The server's log is " + log)) << played.transcript();
    // Together with the exact line above, this says that the log is announced once and in no other
    // wording.
    EXPECT_THAT(played.said, Contains(HasSubstr("server.log")).Times(1)) << played.transcript();
    std::ifstream file(log);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), HasSubstr("listening on"));
}

TEST(Play, LeavesAServerThatRanBeforeItRunning)
{
    const auto display = support::VirtualDisplay::start();
    if (!display)
        GTEST_SKIP() << "Needs Xvfb";
    support::ServerProcess server;

    const Played played = playAndClose(*display, server.port());

    ASSERT_TRUE(played.closed) << "The game's window did not show. ./play said:" << played.transcript();
    EXPECT_EQ(played.exitCode, 0) << played.transcript();
    EXPECT_TRUE(server.running());
    // ./play names the log when it starts a server, so the missing line shows that it started none
    // here.
    EXPECT_THAT(played.said, testing::Not(Contains(HasSubstr("server.log")))) << played.transcript();
}

TEST(Play, WithoutALoginsRuntimeFolderLeavesNothingInTheTemporaryFolder)
{
    const auto display = support::VirtualDisplay::start();
    if (!display)
        GTEST_SKIP() << "Needs Xvfb";
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::filesystem::path temporary = std::getenv("TMPDIR");

    const Played played = playAndClose(*display, freePort());

    ASSERT_TRUE(played.closed) << "The game's window did not show. ./play said:" << played.transcript();
    EXPECT_EQ(played.exitCode, 0) << played.transcript();
    std::vector<std::string> left;
    // Listed after ./play has ended. A single leftover entry fails the test, so the folder has to
    // be empty beforehand as well.
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::IsEmpty()) << "in " << temporary;
}

} // namespace
