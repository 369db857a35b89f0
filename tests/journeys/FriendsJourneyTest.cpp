#include "journeys/AtRest.h"
#include "journeys/PlayerGold.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using support::DrivenClient;

/// One report makes a warning and the second warning a ban, so that two players can see both; two players fill a
/// match, so that a third friend finds it full.
constexpr auto QUICK_BANS = R"(
[match]
max_players = 2
matchmaking_threshold = 2

[reports]
reporters = 1
warnings_to_ban = 2
)";

constexpr auto LEO = "100002";

struct FriendsJourney : testing::Test {
    std::vector<std::string> options(const std::string& name, const std::vector<std::string>& more = {}) const
    {
        std::vector<std::string> all{"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    DrivenClient player(const std::string& name) { return DrivenClient(options(name)); }

    int gold(const std::string& name) const { return support::goldInDatabase(m_server.database(), name); }

    /// What the social network opens the game with when the account follows the latest request that carries data,
    /// once one has reached the network.
    std::vector<std::string> invitationFor(const std::string& account) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
            SQLite::Statement query(database, "SELECT launch FROM sandbox_requests WHERE recipient = ? AND data != '' "
                                              "ORDER BY rowid DESC LIMIT 1");
            query.bind(1, account);
            if (!query.executeStep()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            std::vector<std::string> parameters;
            const auto launch = nlohmann::json::parse(query.getColumn(0).getString());
            for (const auto& [name, value] : launch.items())
                parameters.push_back("--param=" + name + "=" + value.get<std::string>());
            return parameters;
        }
        throw std::runtime_error("no request reached " + account);
    }

    /// Waits until the server holds an open request of the kind from the player of that name.
    void waitForRequest(const std::string& sender, const std::string& kind) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
            SQLite::Statement query(database, "SELECT 1 FROM social_requests r JOIN players p ON p.id = r.sender "
                                              "WHERE p.name = ? AND r.kind = ? AND r.open = 1");
            query.bind(1, sender);
            query.bind(2, kind);
            if (query.executeStep())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        throw std::runtime_error("no " + kind + " from " + sender + " reached the server");
    }

    /// How many rows of the table name the player of that name.
    int rowsOf(const std::string& table, const std::string& name) const
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT count(*) FROM " + table +
                                              " t JOIN players p ON p.id = t.player WHERE p.name = ?");
        query.bind(1, name);
        query.executeStep();
        return query.getColumn(0).getInt();
    }

    support::ServerProcess m_server{QUICK_BANS};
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
    EXPECT_TRUE(shows(mia, "friends.friendsScroll.friendsList.areaBtn"));
    EXPECT_TRUE(shows(leo, "friends.friendsScroll.friendsList.areaBtn"));

    const int before = gold("Leo");
    mia.click("friends.friendsScroll.friendsList.sendBtn");
    mia.click("standInDialogs.appRequestDialog.sendBtn");
    mia.waitFor("the ask button in place of the gift button",
                [](const DrivenClient::Node& node) { return node.path == "friends.friendsScroll.friendsList.askBtn"; });
    // The row changes at the press; the gift reaches the server only once the social network has taken it.
    waitForRequest("Mia", "GIFT");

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
    mia.click("friends.friendsScroll.friendsList.askBtn");
    mia.click("standInDialogs.appRequestDialog.sendBtn");
    waitForRequest("Mia", "ASK");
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

/// Plays the first room; the first match begins with its tutorial.
void enterMatch(DrivenClient& client)
{
    client.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    client.click(client
                     .waitFor("the tutorial's play button",
                              [](const DrivenClient::Node& node) { return node.text == "Let's play!"; })
                     .path);
    client.waitFor("the match", [&](const DrivenClient::Node&) {
        return !shows(client, "friends.friendsScroll.friendsList.areaBtn");
    });
}

/// Points at the first online friend's row and joins the match that its tooltip offers.
void joinFromTooltip(DrivenClient& client)
{
    const auto row = client.waitForPath("friends.friendsScroll.friendsList.areaBtn");
    client.send("move " + std::to_string(row.x + row.width / 2) + " " + std::to_string(row.y + row.height / 2));
    client.click(client
                     .waitFor("the tooltip's join button",
                              [](const DrivenClient::Node& node) { return node.path.ends_with("joinBtn"); })
                     .path);
}

TEST_F(FriendsJourney, AFriendJoinsTheOthersMatchFromTheTooltip)
{
    auto leo = player("leo");
    signInSocially(leo, 1);
    auto mia = player("mia");
    signInSocially(mia, 0);
    mia.waitForText("Leo");
    leo.waitForText("Mia");

    enterMatch(leo);
    // Over Leo's row, the tooltip offers his match.
    joinFromTooltip(mia);
    mia.waitFor("Mia in the match",
                [&](const DrivenClient::Node&) { return !shows(mia, "friends.friendsScroll.friendsList.areaBtn"); });
    leo.waitForText("Mia");

    // Their match is full for Ava, who follows them there: the room says so and leads her back home.
    auto ava = player("ava");
    signInSocially(ava, 2);
    joinFromTooltip(ava);
    ava.waitFor("the full room", [](const DrivenClient::Node& node) { return node.symbol == "fullRoom"; });
    support::waitAtRest(ava, "gobackBtn_large");
    ava.send("shot " + testing::TempDir() + "friends-full-room.png");
    ava.click("gobackBtn_large");
    ava.waitForPath("playOnline_btn");
    EXPECT_FALSE(shows(ava, "gobackBtn_large"));
    const auto table = leo.tree();
    EXPECT_FALSE(std::ranges::any_of(table, [](const DrivenClient::Node& node) {
        return node.path.starts_with("leftTable.friendsHolder.") && node.text == "Ava";
    })) << "Ava sat down in the full room";

    for (DrivenClient* client : {&mia, &leo, &ava})
        EXPECT_THAT(client->errors(), testing::IsEmpty());
    for (DrivenClient* client : {&mia, &leo, &ava})
        EXPECT_EQ(client->quit(), 0);
}

bool showsText(DrivenClient& client, const std::string& text)
{
    const auto nodes = client.tree();
    return std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.text == text; });
}

/// Lets the match go on until `drawer` is offered the words, and has it draw the easy one. The other gives up any turn
/// of its own, and either closes the guessers' help when it shows.
void drawNext(DrivenClient& drawer, DrivenClient& other)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
        for (DrivenClient* client : {&drawer, &other})
            if (showsText(*client, "Got it"))
                client->click("continueBtn");
        if (drawer.shows("easyBtn")) {
            drawer.click("easyBtn");
            return;
        }
        if (other.shows("easyBtn")) {
            other.click("easyBtn");
            other.click("bottonBar.drawingBar.giveupBtn");
        }
    }
    drawer.report("was never offered the words");
    throw std::runtime_error("no turn to draw came");
}

/// Reports the drawing on screen: the warning button, then the confirmation.
void reportDrawing(DrivenClient& client)
{
    client.click("bottonBar.guessingBar.warnBtn");
    client.click(client.waitForPath("report_btn").path);
}

TEST_F(FriendsJourney, AnInvitationBringsAFriendIntoTheMatchAndReportsLeadToAWarningAndABan)
{
    auto mia = std::make_unique<DrivenClient>(options("mia"));
    signInSocially(*mia, 0);
    auto leo = std::make_unique<DrivenClient>(options("leo"));
    signInSocially(*leo, 1);
    mia->waitForText("Leo");

    // Mia waits alone in a match and invites Leo into it.
    enterMatch(*mia);
    mia->click(mia->waitForPath("inviteBtn").path);
    mia->click(mia->waitForText("Leo Castellan").path);
    mia->send("shot " + testing::TempDir() + "friends-invite.png");
    mia->click("sendBtn");
    mia->click("standInDialogs.appRequestDialog.sendBtn");

    // Leo follows the invitation: the game opens on the launch parameters that it carries, straight into the match.
    EXPECT_EQ(leo->quit(), 0);
    leo = std::make_unique<DrivenClient>(options("leo", invitationFor(LEO)));
    leo->waitFor("Mia's row in the match", [](const DrivenClient::Node& node) {
        return node.path.starts_with("leftTable.friendsHolder.") && node.text == "Mia";
    });
    mia->waitFor("Leo's row in the match", [](const DrivenClient::Node& node) {
        return node.path.starts_with("leftTable.friendsHolder.") && node.text == "Leo";
    });

    // Leo reports Mia's drawing: one report makes a warning here, which Mia sees when her lobby next starts.
    drawNext(*mia, *leo);
    const auto canvas = mia->waitForPath("drawingArea");
    mia->drag("drawingArea", canvas.x + 150, canvas.y + 200);
    leo->waitForText("Got it");
    leo->click("continueBtn");
    reportDrawing(*leo);
    // The match hears of the warning at once: both see whom it names, Leo once his report's thanks has gone.
    const auto warning = [](const DrivenClient::Node& node) {
        return node.path == "userName_label.text" && node.text == "Mia";
    };
    mia->waitFor("the warning in the match", warning);
    mia->send("shot " + testing::TempDir() + "friends-match-warning.png");
    const auto thanks = leo->waitFor("the report's thanks", [](const DrivenClient::Node& node) {
        return node.path == "continueBtn.text" && node.text == "Continue";
    });
    EXPECT_FALSE(leo->shows("userName_label")) << "the warning waits its turn";
    const auto at = std::to_string(thanks.centerX()) + " " + std::to_string(thanks.centerY());
    leo->send("press " + at);
    leo->send("release " + at);
    leo->waitFor("the warning in the match", warning);
    leo->click("continueBtn");
    EXPECT_FALSE(leo->shows("userName_label")) << "the warning outlives its button";
    EXPECT_EQ(rowsOf("warnings", "Mia"), 1);
    EXPECT_EQ(mia->quit(), 0);
    mia = std::make_unique<DrivenClient>(options("mia"));
    mia->waitFor("the warning", [](const DrivenClient::Node& node) { return node.symbol == "bewarePlayer"; });
    support::waitAtRest(*mia, "close_btn");
    mia->send("shot " + testing::TempDir() + "friends-warning.png");
    mia->click("close_btn");

    // Back in Leo's match, her next drawing's report makes the second warning, which bans her: she is put out at
    // once, which ends the match and the popups with it, and her lobby starts over into the ban notice.
    mia->click(mia->waitForPath("playOnline_btn").path);
    joinFromTooltip(*mia);
    drawNext(*mia, *leo);
    reportDrawing(*leo);
    mia->waitForText("Connection lost");
    mia->click("standInDialogs.alert.okBtn");
    mia->waitFor("the ban notice", [](const DrivenClient::Node& node) { return node.symbol == "Banned"; });
    mia->send("shot " + testing::TempDir() + "friends-banned.png");
    EXPECT_EQ(rowsOf("warnings", "Mia"), 2);
    EXPECT_EQ(rowsOf("bans", "Mia"), 1);

    // Leo learns at his next start that the player he reported was banned.
    EXPECT_EQ(leo->quit(), 0);
    leo = std::make_unique<DrivenClient>(options("leo"));
    leo->waitFor("the banned player's notice",
                 [](const DrivenClient::Node& node) { return node.symbol == "playerBanned"; });
    leo->waitFor("Mia named in the notice", [](const DrivenClient::Node& node) {
        return node.path.starts_with("playerName") && node.text == "Mia";
    });
    support::waitAtRest(*leo, "continueBtn");
    leo->send("shot " + testing::TempDir() + "friends-report-processed.png");

    EXPECT_THAT(mia->errors(), testing::IsEmpty());
    EXPECT_THAT(leo->errors(), testing::IsEmpty());
    EXPECT_EQ(mia->quit(), 0);
    EXPECT_EQ(leo->quit(), 0);
}

TEST_F(FriendsJourney, AGuestIsOfferedTheSocialLoginForFriends)
{
    auto guest = player("guest");
    support::comeHomeAsANewGuest(guest, "Annabel");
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

    // Closed, it leaves the guest where they were, and comes back on the next try.
    support::clickAtRest(guest, "close_btn");
    // The offer's overlay lies over the panel until the offer has gone.
    guest.click("friends.giftsBtn");
    guest.waitFor("the login offer again", [](const DrivenClient::Node& node) { return node.symbol == "LogIn"; });
    support::waitAtRest(guest, "fbBtn");
    guest.send("shot " + testing::TempDir() + "friends-login-offer.png");

    EXPECT_THAT(guest.errors(), testing::IsEmpty());
    EXPECT_EQ(guest.quit(), 0);
}

} // namespace
