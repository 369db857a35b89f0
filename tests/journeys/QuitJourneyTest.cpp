#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace {

using support::DrivenClient;

// The game's parts end with the program, while the services that they leave on their way out still stand: a notice
// whose coin may still fly holds on to the frame loop until its last moment.
TEST(QuitJourney, AClientEndsCleanlyWithAChallengeNoticeOnTheScreen)
{
    support::ServerProcess server;
    DrivenClient game({"--server=" + server.url(), "--profile=" + server.folder() + "/client"});
    support::comeHomeAsANewGuest(game, "Annabel");

    game.clickUntil("getChallenge_btn", "noPublicChallengesAvailable");
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

} // namespace
