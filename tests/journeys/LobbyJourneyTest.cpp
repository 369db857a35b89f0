#include "support/DrivenClient.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace {

using support::DrivenClient;

struct LobbyJourney : testing::Test {
    DrivenClient client()
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/client"});
    }

    support::ServerProcess m_server;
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
