#include "support/ChildProcess.h"
#include "support/DrivenClient.h"
#include "support/FreePort.h"
#include "support/Newcomer.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace {

using support::ChildProcess;
using support::DrivenClient;
using support::freePort;

/// The real server on a port of its own, with the stand-in social network and store, in a folder of its own.
struct LobbyJourney : testing::Test {
    LobbyJourney()
    {
        if (!mkdtemp(m_folder.data()))
            throw std::runtime_error("Cannot make " + m_folder);
    }
    ~LobbyJourney() override
    {
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    /// Starts the server, with these rules laid over the game's when given; the data stay from one start to the next.
    void startServer(const std::string& rules = {})
    {
        std::vector<std::string> command{ChildProcess::besideTests("plumaroo-server"),
                                         "--listen",
                                         "127.0.0.1:" + std::to_string(m_port),
                                         "--data",
                                         m_folder + "/data",
                                         "--sandbox"};
        if (!rules.empty()) {
            const auto file = m_folder + "/rules.toml";
            std::ofstream(file) << rules;
            command.insert(command.end(), {"--rules", file});
        }
        m_server = std::make_unique<ChildProcess>(command);
        const auto line = m_server->readLine(support::secondsFromNow(20)).value_or("");
        if (!line.starts_with("listening on "))
            throw std::runtime_error("The server said " + line);
    }
    /// Killed, with no chance to say goodbye to anyone.
    void killServer() { m_server.reset(); }

    DrivenClient client()
    {
        return DrivenClient(
            {"--server=http://127.0.0.1:" + std::to_string(m_port), "--profile=" + m_folder + "/client"});
    }

    /// Walks a new player's first steps (the dog, the doodle, the choice of login) and signs in as a guest.
    static void signInAsANewGuest(DrivenClient& game) { support::signInAsANewGuest(game, "Annabel"); }
    static void comeHomeAsANewGuest(DrivenClient& game) { support::comeHomeAsANewGuest(game, "Annabel"); }

    /// Presses and releases at the middle of the node that shows this text.
    static void press(DrivenClient& client, const std::string& text)
    {
        const auto node = client.waitForText(text);
        const auto at = std::to_string(node.centerX()) + " " + std::to_string(node.centerY());
        client.send("press " + at);
        client.send("release " + at);
    }

    /// Waits until the carousel's slide has ended, when the clip that showed the old room is hidden.
    static void waitForTheSlideToEnd(DrivenClient& client)
    {
        client.waitFor("the end of the slide", [&](const DrivenClient::Node& node) {
            if (node.path != "rooms.nextBtn")
                return false;
            const auto nodes = client.tree();
            return std::none_of(nodes.begin(), nodes.end(), [](const auto& each) {
                return each.path.starts_with("rooms.centerRoom.roomAnim1.room.imageHolder.");
            });
        });
    }

    /// From the home screen, unlocks the second room, of 800 gold, out of the first 1,000.
    static void buyTheSecondRoom(DrivenClient& game)
    {
        game.click("playOnline_btn");
        goldShown(game, "1,000");
        game.click("rooms.nextBtn");
        waitForTheSlideToEnd(game);

        const std::string locked = "rooms.centerRoom.roomAnim2.room.imageHolder.roomLocked_2.buyRoom_Btn";
        EXPECT_EQ(game.waitForPath(locked + ".text").text, "800");
        game.click(locked);
        game.waitForText("Sandbox store: nothing is charged");
        press(game, "Buy");
        game.waitForPath("rooms.centerRoom.roomAnim2.room.imageHolder.roomMc2.playBtn");
        goldShown(game, "200");
    }

    static int count(DrivenClient& client, const std::string& path)
    {
        const auto nodes = client.tree();
        return static_cast<int>(
            std::count_if(nodes.begin(), nodes.end(), [&](const auto& node) { return node.path == path; }));
    }
    static bool shows(DrivenClient& client, const std::string& path) { return count(client, path) > 0; }

    /// The gold that the top bar shows, once its count has come to rest on it.
    static std::string goldShown(DrivenClient& client, const std::string& expected)
    {
        return client
            .waitFor("the top bar's gold at " + expected,
                     [&](const DrivenClient::Node& node) {
                         return node.path.ends_with("addgoldLabel.text") && node.text == expected;
                     })
            .text;
    }

    std::string m_folder = std::filesystem::temp_directory_path().string() + "/plumaroo-lobby-XXXXXX";
    int m_port = freePort();
    std::unique_ptr<ChildProcess> m_server;
};

TEST_F(LobbyJourney, AGuestComesInPlaysInAMatchRoomAndGoesBackHome)
{
    startServer();
    auto game = client();
    comeHomeAsANewGuest(game);
    game.click("playOnline_btn");
    game.waitForText("Prev room");
    EXPECT_TRUE(shows(game, "character")) << "beside the friends";
    game.send("shot " + testing::TempDir() + "lobby-main-menu.png");
    game.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    // The help before the first match.
    game.waitForText("Let's play!");
    game.click("continueBtn");

    game.waitForText("Invite friends");
    EXPECT_FALSE(shows(game, "playOnline_btn")) << "the home screen stays out of the match";
    game.send("shot " + testing::TempDir() + "lobby-match.png");

    game.click("btnComp.homeBtn");
    game.waitForPath("playOnline_btn");
    EXPECT_FALSE(shows(game, "rooms.prevBtn"));
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(LobbyJourney, ALockedRoomIsBoughtWithGoldAndOpensToPlay)
{
    startServer();
    auto game = client();
    comeHomeAsANewGuest(game);
    buyTheSecondRoom(game);
    game.send("shot " + testing::TempDir() + "lobby-bought.png");
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);

    // The room stays open for the next start, which begins at the last open room.
    auto again = client();
    again.click("playOnline_btn");
    again.waitForPath("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc2.playBtn");
    goldShown(again, "200");
    EXPECT_EQ(again.quit(), 0);
}

TEST_F(LobbyJourney, ASecondStartOfTheSamePlayerTakesTheSeatAndTheFirstIsToldWhy)
{
    startServer();
    auto first = client();
    comeHomeAsANewGuest(first);
    first.click("playOnline_btn");
    first.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    first.waitForText("Let's play!");
    first.clickUntil("continueBtn", "leftTable.chatHolder.chatLabel.text");
    first.waitForText("Invite friends");

    auto second = client();
    second.click("playOnline_btn");
    second.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    second.waitForText("Invite friends");

    first.waitForText("You started Plumaroo somewhere else, so this match goes on without you here.");
    first.waitForPath("playOnline_btn");
    first.send("shot " + testing::TempDir() + "lobby-multisession.png");
    first.click("backMenu_btn");
    first.waitFor("the notice gone", [&](const DrivenClient::Node& node) {
        return node.path == "playOnline_btn" && !shows(first, "backMenu_btn");
    });
    EXPECT_THAT(first.errors(), testing::IsEmpty());
    EXPECT_EQ(first.quit(), 0);
    EXPECT_EQ(second.quit(), 0);
}

TEST_F(LobbyJourney, MaintenanceAndAnOldClientEachShowTheirNotice)
{
    startServer("[access]\nmaintenance = true\n");
    {
        auto game = client();
        signInAsANewGuest(game);
        game.waitForText("We are tidying up the rooms. Reload in a little while to play again.");
        game.waitForText("Reload");
        game.send("shot " + testing::TempDir() + "lobby-maintenance.png");
        EXPECT_EQ(game.quit(), 0);
    }
    killServer();
    startServer("[access]\noldest_version = 1000\n");
    auto game = client();
    game.waitForText("This version is too old to play. Update the game to join your friends again.");
    game.waitForText("Update");
    game.send("shot " + testing::TempDir() + "lobby-update.png");
    EXPECT_FALSE(shows(game, "playOnline_btn"));
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(LobbyJourney, AReturningGuestWhoCannotReconnectIsOfferedTheStoredGuestAndPlaysOn)
{
    startServer();
    auto game = client();
    comeHomeAsANewGuest(game);
    killServer();
    press(game, "Reconnect");

    game.waitForText("Annabel");
    // Greyed, with the gender chosen at the first start still chosen: the form is disabled before it is filled, so
    // the chosen check shows "normalOff" and the other "normal", both at half opacity.
    EXPECT_EQ(game.waitForPath("checks_2").frame, 5);
    EXPECT_EQ(game.waitForPath("checks_1").frame, 1);
    game.send("shot " + testing::TempDir() + "lobby-returning-guest.png");

    startServer();
    game.click("playBtn");
    game.waitForPath("playOnline_btn");
    EXPECT_FALSE(game.shows("checks_2"));
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(LobbyJourney, AServerKilledAndStartedAgainLeadsThroughConnectionLostToOneCleanLobby)
{
    startServer();
    auto game = client();
    comeHomeAsANewGuest(game);
    // Gold that only the server's database knows now, so that a new account would show.
    buyTheSecondRoom(game);
    game.click("rooms.return_btn");
    game.waitForPath("playOnline_btn");

    killServer();
    game.waitForText("Connection lost");
    game.send("shot " + testing::TempDir() + "lobby-connection-lost.png");
    startServer();
    press(game, "Reconnect");

    game.waitForPath("playOnline_btn");
    goldShown(game, "200");
    EXPECT_EQ(count(game, "playOnline_btn"), 1) << "one home screen";
    EXPECT_EQ(count(game, "gold.addgoldLabel"), 1) << "one top bar";
    game.send("shot " + testing::TempDir() + "lobby-reconnected.png");
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

} // namespace
