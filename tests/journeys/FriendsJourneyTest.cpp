#include "journeys/PlayerGold.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace {

using support::DrivenClient;

struct FriendsJourney : testing::Test {
    DrivenClient player(const std::string& name)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name});
    }

    int gold(const std::string& name) const { return support::goldInDatabase(m_server.database(), name); }

    support::ServerProcess m_server;
};

bool shows(DrivenClient& client, const std::string& path)
{
    const auto nodes = client.tree();
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.path == path; });
}

/// Signs in socially as the sandbox's account at `index` and goes to the rooms.
void signInSocially(DrivenClient& client, int index)
{
    support::comeHomeSocially(client, index);
    client.click("playOnline_btn");
    client.waitForText("Prev room");
}

TEST_F(FriendsJourney, TwoFriendsSeeEachOtherComeOnlineAndAGiftIsSentAskedForAndCollectedOnce)
{
    auto leo = player("leo");
    signInSocially(leo, 1);
    auto mia = player("mia");
    signInSocially(mia, 0);

    // Each lists the other, online: Leo heard of Mia as she came in for the first time.
    mia.waitForText("Leo");
    leo.waitForText("Mia");
    EXPECT_TRUE(shows(mia, "friends.friendsList.areaBtn"));
    EXPECT_TRUE(shows(leo, "friends.friendsList.areaBtn"));

    const int before = gold("Leo");
    mia.click("friends.friendsList.sendBtn");
    mia.click("standInDialogs.appRequestDialog.sendBtn");
    mia.waitFor("the ask button in place of the gift button",
                [](const DrivenClient::Node& node) { return node.path == "friends.friendsList.askBtn"; });

    leo.click("btnComp.mssgBtn");
    leo.waitForText("Mia has sent you a gift. Collect it now!");
    leo.send("shot " + testing::TempDir() + "friends-messages.png");
    leo.click("messageList.collect_Btn");
    leo.waitFor("the gift's row gone",
                [&](const DrivenClient::Node&) { return !shows(leo, "messageList.collect_Btn"); });
    EXPECT_EQ(gold("Leo"), before + 50);
    leo.waitForText("1,050");

    // Asked again, the paid gift is not listed any more.
    leo.click("close_btn");
    leo.waitFor("the message center closed", [&](const DrivenClient::Node&) { return !shows(leo, "messageList"); });
    leo.click("btnComp.mssgBtn");
    leo.waitForPath("messageList");
    EXPECT_FALSE(shows(leo, "messageList.collect_Btn"));
    EXPECT_EQ(gold("Leo"), before + 50);
    leo.click("close_btn");
    leo.waitFor("the message center closed", [&](const DrivenClient::Node&) { return !shows(leo, "messageList"); });

    // Mia asks for a gift in return; Leo's answer closes the ask and pays Mia once.
    const int miaBefore = gold("Mia");
    mia.click("friends.friendsList.askBtn");
    mia.click("standInDialogs.appRequestDialog.sendBtn");
    leo.click("btnComp.mssgBtn");
    leo.waitForText("Mia needs a gift from you. Help him out!");
    leo.click("messageList.sendBtn");
    leo.click("standInDialogs.appRequestDialog.sendBtn");
    leo.waitFor("the ask's row gone", [&](const DrivenClient::Node&) { return !shows(leo, "messageList.sendBtn"); });
    mia.click("btnComp.mssgBtn");
    mia.waitForText("Leo has sent you a gift. Collect it now!");
    mia.click("messageList.collect_Btn");
    mia.waitFor("the gift's row gone",
                [&](const DrivenClient::Node&) { return !shows(mia, "messageList.collect_Btn"); });
    EXPECT_EQ(gold("Mia"), miaBefore + 50);

    EXPECT_THAT(mia.errors(), testing::IsEmpty());
    EXPECT_THAT(leo.errors(), testing::IsEmpty());
    EXPECT_EQ(mia.quit(), 0);
    EXPECT_EQ(leo.quit(), 0);
}

TEST_F(FriendsJourney, AFriendJoinsTheOthersMatchFromTheTooltip)
{
    auto leo = player("leo");
    signInSocially(leo, 1);
    auto mia = player("mia");
    signInSocially(mia, 0);
    mia.waitForText("Leo");
    leo.waitForText("Mia");

    leo.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    // The first match begins with its tutorial.
    leo.click(leo.waitFor("the tutorial's play button",
                          [](const DrivenClient::Node& node) { return node.text == "Let's play!"; })
                  .path);
    leo.waitFor("the match", [&](const DrivenClient::Node&) { return !shows(leo, "friends.friendsList.areaBtn"); });

    // Over Leo's row, the tooltip offers his match.
    const auto row = mia.waitForPath("friends.friendsList.areaBtn");
    mia.send("move " + std::to_string(row.x + row.width / 2) + " " + std::to_string(row.y + row.height / 2));
    const auto join = mia.waitFor("the tooltip's join button",
                                  [](const DrivenClient::Node& node) { return node.path.ends_with("joinBtn"); });
    mia.click(join.path);
    mia.waitFor("Mia in the match",
                [&](const DrivenClient::Node&) { return !shows(mia, "friends.friendsList.areaBtn"); });
    leo.waitForText("Mia");

    EXPECT_THAT(mia.errors(), testing::IsEmpty());
    EXPECT_THAT(leo.errors(), testing::IsEmpty());
    EXPECT_EQ(mia.quit(), 0);
    EXPECT_EQ(leo.quit(), 0);
}

TEST_F(FriendsJourney, AGuestIsOfferedTheSocialLoginForFriends)
{
    auto guest = player("guest");
    guest.waitForPath("guessBtn");
    guest.typeInto("textInput", "dog");
    guest.clickUntil("guessBtn", "continueBtn");
    guest.clickUntil("continueBtn", "notNow_btn");
    guest.clickUntil("notNow_btn", "typeUsername_label");
    guest.click("typeUsername_label");
    guest.type("Annabel");
    guest.click("checks_2");
    guest.click("playBtn");
    guest.waitForPath("slot1.check");
    guest.clickUntil("close_btn", "playOnline_btn");
    guest.click("playOnline_btn");
    guest.waitForPath("friends.guessList.signIn_btn");

    // Sending gifts needs friends: a guest is asked to sign in instead.
    const auto offer = [&] {
        const auto nodes = guest.tree();
        return std::any_of(nodes.begin(), nodes.end(), [](const auto& node) { return node.symbol == "LogIn"; });
    };
    EXPECT_FALSE(offer());
    guest.click("friends.giftsBtn");
    guest.waitFor("the login offer", [](const DrivenClient::Node& node) { return node.symbol == "LogIn"; });

    EXPECT_THAT(guest.errors(), testing::IsEmpty());
    EXPECT_EQ(guest.quit(), 0);
}

} // namespace
