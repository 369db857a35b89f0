#include "support/DrivenClient.h"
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
    game.waitForPath("guessBtn");
    game.typeInto("textInput", "dog");
    game.clickUntil("guessBtn", "continueBtn");
    game.clickUntil("continueBtn", "notNow_btn");
    game.clickUntil("notNow_btn", "typeUsername_label");
    game.click("typeUsername_label");
    game.type("Annabel");
    game.click("checks_2");
    game.click("playBtn");
    game.waitForPath("slot1.check");
    game.clickUntil("close_btn", "playOnline_btn");

    game.clickUntil("getChallenge_btn", "noPublicChallengesAvailable");
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);
}

} // namespace
