/*
 * Drives a real client process against a real server process to check the client's start, both
 * with the server down at first and with it up from the beginning. The fixture picks one port and
 * one folder, and server and client are both given them, so a client started before its server
 * still finds it later. Each test waits for the background node, then expects no errors and exit
 * code 0.
 */
#include "support/DrivenClient.h"
#include "support/FreePort.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

namespace {

using support::ChildProcess;
using support::DrivenClient;
using support::freePort;
using testing::IsEmpty;

/// The game's server on that port, started for a test and killed after it.
struct Server {
    Server(int port, const std::string& folder)
        : process({ChildProcess::besideTests("plumaroo-server"), "--listen", "127.0.0.1:" + std::to_string(port),
                   "--data", folder, "--sandbox"})
    {
        // Blocks until the server's first line arrives, for at most 20 seconds, so a test goes on
        // only once the server has reported that it listens.
        const auto line = process.readLine(support::secondsFromNow(20));
        if (!line || !line->starts_with("listening on"))
            throw std::runtime_error("plumaroo-server did not start");
    }

    ChildProcess process;
};

struct StartTest : testing::Test {
    StartTest() { std::filesystem::create_directories(folder); }
    // Runs after the test body's locals are destroyed, so the server and client are gone before
    // their data and profile are deleted.
    ~StartTest() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> options() const
    {
        return {"--server", "http://127.0.0.1:" + std::to_string(port), "--profile", folder + "/profile"};
    }

    /// Presses and releases at the middle of the node that shows this text.
    static void press(DrivenClient& client, const std::string& text)
    {
        const auto node = client.waitForText(text);
        // Computed once for both commands, so the release lands on the pressed point even if the
        // node moves in between.
        const auto at = std::to_string(node.centerX()) + " " + std::to_string(node.centerY());
        client.send("press " + at);
        client.send("release " + at);
    }

    /// The background stands behind the loading view once the last step before the lobby's start has run.
    static DrivenClient::Node waitForTheLobbysStart(DrivenClient& client)
    {
        return client.waitFor("the background behind the loading view", [](const DrivenClient::Node& node) {
            return node.symbol == "Background" && node.path.empty();
        });
    }

    // Must stay declared before the folder, whose initializer reads it: port 40123 gives a folder
    // ending in "start-40123".
    int port = freePort();
    std::string folder = testing::TempDir() + "start-" + std::to_string(port);
};

TEST_F(StartTest, WithTheServerDownItOffersARetryThatGoesOnOnceTheServerIsUp)
{
    DrivenClient client(options());
    client.waitForText("Connection Error");
    client.waitForText("Could not connect to the Internet");
    press(client, "Retry");
    client.waitForText("Connection Error");

    // Takes the port that the running client was given at its start, so the next Retry can reach
    // it.
    const Server server(port, folder + "/server");
    press(client, "Retry");
    waitForTheLobbysStart(client);
    for (const auto& node : client.tree())
        EXPECT_NE(node.text, "Connection Error");
    // A first start opens the first-use experience.
    client.waitForText("Guess!");
    client.send("shot " + testing::TempDir() + "start-lobby.png");
    EXPECT_THAT(client.errors(), IsEmpty());
    EXPECT_EQ(client.quit(), 0);
}

TEST_F(StartTest, WalksToTheLobbysStartBehindTheLoadingView)
{
    const Server server(port, folder + "/server");
    DrivenClient client(options());
    const auto background = waitForTheLobbysStart(client);
    EXPECT_DOUBLE_EQ(background.width, 1024);
    EXPECT_THAT(client.errors(), IsEmpty());
    EXPECT_EQ(client.quit(), 0);
}

} // namespace
