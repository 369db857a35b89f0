#include "support/DrivenClient.h"
#include "support/Newcomer.h"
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

TEST_F(LobbyJourney, AGuestComesInPlaysInAMatchRoomAndGoesBackHome)
{
    auto game = client();
    support::enterFirstRoom(game, "Annabel");

    game.waitForText("Invite friends");
    EXPECT_FALSE(game.shows("playOnline_btn")) << "the home screen stays out of the match";
    game.send("shot " + testing::TempDir() + "lobby-match.png");

    game.click("btnComp.homeBtn");
    game.waitForPath("playOnline_btn");
    EXPECT_FALSE(game.shows("rooms.prevBtn"));
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

} // namespace
