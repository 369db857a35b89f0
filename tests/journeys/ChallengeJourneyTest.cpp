#include "journeys/AtRest.h"
#include "journeys/PlayerGold.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cctype>
#include <chrono>
#include <thread>

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;
using support::clickRowButton;
using support::clickUntilText;
using support::waitAtRest;

/// Clicks the node at rest. The reminder of a challenge's end comes up over the screen when it ends, whatever the
/// player is doing; it is put off first.
void clickPastReminder(DrivenClient& client, const std::string& path)
{
    try {
        support::clickAtRest(client, path);
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find("lies under notification") == std::string_view::npos)
            throw;
        client.click("standInDialogs.notification.closeBtn");
        support::clickAtRest(client, path);
    }
}

/// The shortest challenge the rules allow, so that one ends while the test waits.
constexpr auto SHORT_CHALLENGES = "[challenges]\nduration = 60.0\n";
constexpr auto GOLD_LABEL = "gold.addgoldLabel.text";

struct ChallengeJourney : testing::Test {
    DrivenClient player(const std::string& name)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name});
    }

    int gold(const std::string& name) const { return support::goldInDatabase(m_server.database(), name); }

    /// The guesses that the server counted of a player in the challenges of a creator, by their backend ids.
    int attempts(const std::string& creator, const std::string& player) const
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT sum(p.attempts) FROM challenge_players p JOIN challenges c ON "
                                          "c.id = p.challenge WHERE c.creator = ? AND p.player = ?");
        query.bind(1, creator);
        query.bind(2, player);
        query.executeStep();
        return query.getColumn(0).getInt();
    }

    support::ServerProcess m_server{SHORT_CHALLENGES};
};

/// Opens the drawing from the home screen, takes the easy word and draws a stroke at a player's pace, the canvas
/// following the pointer from frame to frame; presses send and gives the word.
std::string drawAChallenge(DrivenClient& client)
{
    client.click("playChallenges_btn");
    clickPastReminder(client, "slot1.check");
    client.click("continue_btn");
    std::string word = client.waitForPath("roomName_label.text").text;
    const Node canvas = waitAtRest(client, "canvasNineSliceBitmap");
    client.send("press " + std::to_string(canvas.centerX()) + " " + std::to_string(canvas.centerY()));
    for (int step = 1; step <= 6; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        client.send("move " + std::to_string(canvas.centerX() + step * 30) + " " +
                    std::to_string(canvas.centerY() + step * 15));
    }
    client.send("release " + std::to_string(canvas.centerX() + 180) + " " + std::to_string(canvas.centerY() + 90));
    clickPastReminder(client, "drawingBar.sendBtn");
    return word;
}

/// A player's first challenge out, the first use's two advices over the home screen follow.
void passTheHomeAdvices(DrivenClient& client)
{
    client.waitForText("Got it!");
    clickUntilText(client, "continueBtn", "Let's go!");
    clickPastReminder(client, "continueBtn");
}

/// Types the guess and sends it with Enter; the input empties as it goes, or the screen closes with the last one.
void guess(DrivenClient& client, const std::string& text)
{
    client.typeInto("textInput", text);
    client.key("Return");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        const auto input = std::ranges::find(nodes, "textInput.text", &Node::path);
        if (input == nodes.end() || input->text.empty())
            return;
    }
    client.report("the guess " + text + " was not sent");
    FAIL() << "the guess " << text << " was not sent";
}

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// Gold as the top bar writes it, the thousands set apart.
std::string shown(int gold)
{
    const std::string digits = std::to_string(gold);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0)
            text += ',';
        text += digits[at];
    }
    return text;
}

bool shows(DrivenClient& client, const std::string& path)
{
    const auto nodes = client.tree();
    return std::ranges::any_of(nodes, [&](const Node& node) { return node.path == path; });
}

/// Waits until a node is shown, or no longer shown, for longer than a screen takes to come: until the server has
/// ended a challenge.
void waitLongFor(DrivenClient& client, const std::string& path, std::chrono::seconds limit, bool shown = true)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (shows(client, path) != shown) {
        if (std::chrono::steady_clock::now() > deadline) {
            client.report(path + (shown ? " did not appear" : " did not go"));
            FAIL() << path << (shown ? " did not appear" : " did not go");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

TEST_F(ChallengeJourney, ChallengesForAllAndForAFriendAreWonWithHintsOrLostAndPaidOnceAcrossARestart)
{
    auto ann = player("ann");
    auto bo = player("bo");
    support::comeHomeAsANewGuest(ann, "Ann");
    support::comeHomeAsANewGuest(bo, "Bo");

    // Ann draws the easy word; as a guest her challenge goes to everyone.
    const std::string word = drawAChallenge(ann);
    ASSERT_FALSE(word.empty());
    ann.waitForText("View");
    passTheHomeAdvices(ann);
    const int annAfterPublishing = gold("Ann");

    // Bo takes a public challenge and buys the word's length and its first letter, the first with a double click,
    // which pays once. The bar spells what they revealed, and the top bar follows the balance.
    bo.click("getChallenge_btn");
    waitAtRest(bo, "wordLength.buyBtn");
    const int boAtTheStart = gold("Bo");
    const Node length = bo.waitForPath("wordLength.buyBtn");
    const std::string lengthAt = std::to_string(length.centerX()) + " " + std::to_string(length.centerY());
    for (int click = 0; click < 2; ++click) {
        bo.send("press " + lengthAt);
        bo.send("release " + lengthAt);
    }
    bo.click("revealLetter.buyBtn");
    std::string revealed(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    revealed += " ";
    for (std::size_t letter = 1; letter < word.size(); ++letter)
        revealed += "_ ";
    bo.waitFor("the length and the first letter",
               [&](const Node& node) { return node.path == "guesWord_label.text" && node.text == revealed; });
    const int hints = boAtTheStart - gold("Bo");
    EXPECT_EQ(hints, 20 + 40) << "each hint is paid once";
    bo.waitFor("the balance after the hints", [&](const Node& node) {
        return node.path == GOLD_LABEL && node.text == std::to_string(boAtTheStart - hints);
    });

    // He misses once and then guesses it: the board shows his time.
    for (const std::string& each : {"not " + word, word})
        guess(bo, each);
    bo.waitForText("Ongoing Challenge");
    bo.waitForText("Bo");
    bo.send("shot " + testing::TempDir() + "challenge-board.png");
    clickPastReminder(bo, "close_btn");
    // One he played is not offered again, and nothing is charged for asking.
    const int boAfterWinning = gold("Bo");
    bo.clickUntil("getChallenge_btn", "noPublicChallengesAvailable");
    EXPECT_EQ(gold("Bo"), boAfterWinning);

    // The notice of the published challenge covers the home screen for a moment.
    waitLongFor(ann, "challengePublished", std::chrono::seconds(10), false);
    clickRowButton(ann, "mssgMenu.challengesList.view_btn", "Ongoing Challenge");
    ann.waitForText("Bo");
    clickPastReminder(ann, "close_btn");

    // The server goes down and comes back: the challenge, its picture and its clock are kept.
    m_server.kill();
    for (DrivenClient* each : {&ann, &bo})
        each->waitForText("Connection lost");
    m_server.restart();
    for (DrivenClient* each : {&ann, &bo}) {
        const Node reconnect = each->waitForText("Reconnect");
        const std::string point = std::to_string(reconnect.centerX()) + " " + std::to_string(reconnect.centerY());
        each->send("press " + point);
        each->send("release " + point);
        each->waitForPath("playOnline_btn");
    }

    // Meanwhile Mia draws for her friends. Leo finds her challenge among his, guesses wrong twice, leaves, comes back
    // and runs out of attempts on the third: he is done with it and may only look.
    {
        auto mia = player("mia");
        auto leo = player("leo");
        support::comeHomeSocially(mia, 0);
        support::comeHomeSocially(leo, 1);
        const std::string miasWord = drawAChallenge(mia);
        clickPastReminder(mia, "sendBtn");
        mia.click("standInDialogs.appRequestDialog.sendBtn");
        mia.waitForText("View");
        passTheHomeAdvices(mia);
        EXPECT_THAT(mia.errors(), testing::IsEmpty());
        EXPECT_EQ(mia.quit(), 0);

        leo.waitForText("Mia challenged you to guess a drawing!");
        clickRowButton(leo, "mssgMenu.challengesList.guess_btn", "guessBtn");
        for (int attempt = 1; attempt <= 2; ++attempt)
            guess(leo, "not " + miasWord);
        clickPastReminder(leo, "quitBtn");
        clickPastReminder(leo, "continueBtn");
        leo.waitForText("You participe in Mia's challenge");
        clickRowButton(leo, "mssgMenu.challengesList.guess_btn", "guessBtn");
        for (int attempt = 3; attempt <= 5; ++attempt)
            guess(leo, "not " + miasWord);
        leo.waitForText("You participated in Mia's challenge");
        EXPECT_FALSE(shows(leo, "guessBtn")) << "no guess after the last attempt";
        EXPECT_FALSE(shows(leo, "mssgMenu.challengesList.guess_btn"));
        EXPECT_EQ(attempts("fb100001", "fb100002"), 5);
        // Having finished, he sees the word on the board, with no time of his own.
        clickRowButton(leo, "mssgMenu.challengesList.view_btn", "The word is \"" + upperCase(miasWord) + "\"");
        leo.waitForText("-----");
        clickPastReminder(leo, "close_btn");
        EXPECT_THAT(leo.errors(), testing::IsEmpty());
        EXPECT_EQ(leo.quit(), 0);
    }

    // Once the challenge has ended, each collects from the list: the reward reaches the database once.
    waitLongFor(ann, "mssgMenu.challengesList.collect_btn", std::chrono::seconds(90));
    const std::string shownGold = ann.waitForPath(GOLD_LABEL).text;
    clickRowButton(ann, "mssgMenu.challengesList.collect_btn", "Challenge Over!");
    const int annReward = gold("Ann") - annAfterPublishing;
    EXPECT_GT(annReward, 0);
    // The top bar takes the reward once the coin has flown to it.
    ann.waitFor("more gold", [&](const Node& node) { return node.path == GOLD_LABEL && node.text != shownGold; });
    // The reminder of the challenge's end waits while the board counts the reward in.
    EXPECT_THAT(ann.overlappingPopups(), testing::IsEmpty());
    ann.send("shot " + testing::TempDir() + "challenge-collected.png");
    clickPastReminder(ann, "close_btn");
    ann.waitForPath("newChallenge_btn");
    clickPastReminder(ann, "close_btn");
    EXPECT_FALSE(shows(ann, "mssgMenu.challengesList.collect_btn")) << "a collected row keeps no button";

    waitLongFor(bo, "mssgMenu.challengesList.collect_btn", std::chrono::seconds(20));
    const int boBefore = gold("Bo");
    clickRowButton(bo, "mssgMenu.challengesList.collect_btn", "Challenge Over!");
    EXPECT_GT(gold("Bo"), boBefore);
    clickPastReminder(bo, "close_btn");
    EXPECT_EQ(gold("Ann") - annAfterPublishing, annReward) << "the creator is paid once";

    EXPECT_THAT(ann.errors(), testing::IsEmpty());
    EXPECT_THAT(bo.errors(), testing::IsEmpty());
    EXPECT_EQ(ann.quit(), 0);
    EXPECT_EQ(bo.quit(), 0);
}

TEST_F(ChallengeJourney, AReportedDrawingLeavesTheReportersListOnceTheServerHasIt)
{
    auto ann = player("ann");
    auto bo = player("bo");
    support::comeHomeAsANewGuest(ann, "Ann");
    support::comeHomeAsANewGuest(bo, "Bo");
    drawAChallenge(ann);
    ann.waitForText("View");

    // Bo takes it, and from the question whether to leave reports the drawing instead.
    bo.click("getChallenge_btn");
    waitAtRest(bo, "guessBtn");
    bo.waitForPath("mssgMenu.challengesList.guess_btn");
    clickPastReminder(bo, "quitBtn");
    clickPastReminder(bo, "reportPlayer_btn");
    clickPastReminder(bo, "report_btn");
    constexpr auto SENT = "Your report was sent. We will look at the drawing soon.";
    bo.waitForText(SENT);
    bo.send("shot " + testing::TempDir() + "challenge-reported.png");
    EXPECT_FALSE(shows(bo, "guessBtn"));
    // The reported drawing is off the list.
    waitLongFor(bo, "mssgMenu.challengesList.guess_btn", std::chrono::seconds(10), false);
    clickPastReminder(bo, "continueBtn");
    waitLongFor(bo, "continueBtn", std::chrono::seconds(10), false);

    EXPECT_THAT(ann.errors(), testing::IsEmpty());
    EXPECT_THAT(bo.errors(), testing::IsEmpty());
    EXPECT_EQ(ann.quit(), 0);
    EXPECT_EQ(bo.quit(), 0);
}

TEST_F(ChallengeJourney, AColourSetBoughtWhileDrawingAChallengeLeavesTheNewBalanceInTheTopBar)
{
    auto ann = player("ann");
    support::comeHomeAsANewGuest(ann, "Ann");
    const int before = gold("Ann");
    ann.waitFor("the balance", [&](const Node& node) { return node.path == GOLD_LABEL && node.text == shown(before); });

    ann.click("playChallenges_btn");
    clickPastReminder(ann, "slot1.check");
    ann.click("continue_btn");
    clickPastReminder(ann, "drawingBar.colorTool_toggle");
    clickPastReminder(ann, "colorSelect_single.addColor_btn");
    clickPastReminder(ann, "slot_1.buyBtn");
    ann.waitFor("the set's palette", [](const Node& node) { return node.path.ends_with("palettes.p1.colorSquare_4"); });
    const int after = gold("Ann");
    ASSERT_LT(after, before) << "the set was paid for";
    ann.waitFor("the balance after the purchase",
                [&](const Node& node) { return node.path == GOLD_LABEL && node.text == shown(after); });
    ann.send("shot " + testing::TempDir() + "challenge-colours.png");
    EXPECT_THAT(ann.errors(), testing::IsEmpty());
    EXPECT_EQ(ann.quit(), 0);
}

} // namespace
