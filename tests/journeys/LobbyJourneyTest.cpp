#include "support/ChildProcess.h"
#include "support/DrivenClient.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using support::ChildProcess;
using support::DrivenClient;

/// The real server on a port of its own, with the stand-in social network and store, in a folder of its own.
struct LobbyJourney : testing::Test {
    LobbyJourney()
    {
        if (!mkdtemp(m_folder.data()))
            throw std::runtime_error("Cannot make " + m_folder);
        m_server = std::make_unique<ChildProcess>(std::vector<std::string>{ChildProcess::besideTests("plumaroo-server"),
                                                                           "--listen", "127.0.0.1:0", "--data",
                                                                           m_folder + "/data", "--sandbox"});
        const auto line = m_server->readLine(support::secondsFromNow(20)).value_or("");
        const std::string prefix = "listening on ";
        if (!line.starts_with(prefix))
            throw std::runtime_error("The server said " + line);
        m_url = line.substr(prefix.size());
    }
    ~LobbyJourney() override
    {
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    DrivenClient client() { return DrivenClient({"--server=" + m_url, "--profile=" + m_folder + "/client"}); }

    std::string m_folder = std::filesystem::temp_directory_path().string() + "/plumaroo-lobby-XXXXXX";
    std::string m_url;
    std::unique_ptr<ChildProcess> m_server;
};

bool shows(DrivenClient& client, const std::string& path)
{
    const auto nodes = client.tree();
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.path == path; });
}

TEST_F(LobbyJourney, AGuestComesInPlaysInAMatchRoomAndGoesBackHome)
{
    auto game = client();
    // The first-use experience: the dog, the doodle and the choice of login.
    game.waitForPath("guessBtn");
    game.click("textInput");
    game.type("dog");
    game.click("guessBtn");
    game.waitForPath("continueBtn");
    game.click("continueBtn");
    game.waitForPath("notNow_btn");
    game.click("notNow_btn");
    game.waitForText("Play as a guest");
    game.click("typeUsername_label");
    game.type("Annabel");
    game.click("checks_2");
    game.click("playBtn");

    // The first challenge counts as sent, and the teacher's two advices over the home screen follow.
    game.waitForText("Got it!");
    game.click("continueBtn");
    game.waitForText("Let's go!");
    game.click("continueBtn");
    game.waitForPath("playOnline_btn");
    game.click("playOnline_btn");
    game.waitForText("Prev room");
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

} // namespace
