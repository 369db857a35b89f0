#include "journeys/AtRest.h"
#include "support/DrivenClient.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace {

using support::clickAtRest;
using support::clickUntilText;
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
    clickAtRest(game, "textInput");
    game.type("dog");
    game.click("guessBtn");
    clickAtRest(game, "continueBtn");
    clickUntilText(game, "notNow_btn", "Play as a guest");
    game.click("typeUsername_label");
    game.type("Annabel");
    game.click("checks_2");
    game.click("playBtn");

    // The first challenge, with the teacher's advices over it; once it is out, two advices over the home screen.
    clickAtRest(game, "slot1.check");
    game.click("continue_btn");
    clickAtRest(game, "drawingBar.sendBtn");
    game.waitForText("Got it!");
    clickUntilText(game, "continueBtn", "Let's go!");
    clickAtRest(game, "continueBtn");
    game.waitForPath("playOnline_btn");
    game.click("playOnline_btn");
    game.waitForText("Prev room");
    game.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    // The help before the first match.
    game.waitForText("Let's play!");
    clickAtRest(game, "continueBtn");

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
