#include "journeys/AtRest.h"
#include "journeys/PlayerGold.h"
#include "support/DrivenClient.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;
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

    support::ServerProcess m_server{SHORT_CHALLENGES};
};

/// A new guest walks the first steps and closes the first challenge unsent, on the way to the home screen.
void comeIn(DrivenClient& client, const std::string& name)
{
    client.waitForPath("guessBtn");
    client.typeInto("textInput", "dog");
    client.clickUntil("guessBtn", "continueBtn");
    client.clickUntil("continueBtn", "notNow_btn");
    client.clickUntil("notNow_btn", "typeUsername_label");
    client.click("typeUsername_label");
    client.type(name);
    client.click("checks_2");
    client.click("playBtn");
    client.waitForPath("slot1.check");
    client.clickUntil("close_btn", "playOnline_btn");
}

/// A row's button: its node also holds the row's picture at the far left, under the row's text, so the click goes
/// to the button at its right end.
void clickRowButton(DrivenClient& client, const std::string& path, const std::string& text)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        if (std::ranges::any_of(nodes, [&](const Node& node) { return node.text == text; }))
            return;
        const auto button = std::ranges::find(nodes, path, &Node::path);
        if (button == nodes.end())
            continue;
        const std::string point =
            std::to_string(button->x + button->width - 40) + " " + std::to_string(button->centerY());
        client.send("press " + point);
        client.send("release " + point);
    }
    client.report(text + " did not follow a click on " + path);
    FAIL() << text << " did not follow a click on " << path;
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

TEST_F(ChallengeJourney, OneDrawsAnotherGuessesBothSeeTheBoardAndEachCollectsOnceItEndedAcrossARestart)
{
    auto ann = player("ann");
    auto bo = player("bo");
    comeIn(ann, "Ann");
    comeIn(bo, "Bo");

    // Ann draws the easy word; as a guest her challenge goes to everyone.
    ann.click("playChallenges_btn");
    clickPastReminder(ann, "slot1.check");
    ann.click("continue_btn");
    const std::string word = ann.waitForPath("drawingArea.roomName_label.text").text;
    ASSERT_FALSE(word.empty());
    const Node canvas = waitAtRest(ann, "drawingArea");
    // A stroke at a player's pace: the canvas follows the pointer from frame to frame.
    ann.send("press " + std::to_string(canvas.centerX()) + " " + std::to_string(canvas.centerY()));
    for (int step = 1; step <= 6; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ann.send("move " + std::to_string(canvas.centerX() + step * 30) + " " +
                 std::to_string(canvas.centerY() + step * 15));
    }
    ann.send("release " + std::to_string(canvas.centerX() + 180) + " " + std::to_string(canvas.centerY() + 90));
    clickPastReminder(ann, "drawingBar.sendBtn");
    ann.waitForText("View");
    // Her first challenge out, the first use's two advices over the home screen follow.
    ann.waitForText("Got it!");
    clickUntilText(ann, "continueBtn", "Let's go!");
    clickPastReminder(ann, "continueBtn");
    const int annAfterPublishing = gold("Ann");

    // Bo takes a public challenge, misses once and then guesses it: the board shows his time.
    bo.click("getChallenge_btn");
    for (const std::string& guess : {"not " + word, word}) {
        bo.typeInto("textInput", guess);
        bo.key("Return");
        bo.waitFor("the guess sent",
                   [&](const Node& node) { return node.path == "textInput.text" && node.text.empty(); });
    }
    bo.waitForText("Ongoing Challenge");
    bo.waitForText("Bo");
    bo.send("shot " + testing::TempDir() + "challenge-board.png");
    clickPastReminder(bo, "close_btn");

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

    // Once the challenge has ended, each collects from the list: the reward reaches the database once.
    waitLongFor(ann, "mssgMenu.challengesList.collect_btn", std::chrono::seconds(90));
    const std::string shownGold = ann.waitForPath(GOLD_LABEL).text;
    clickRowButton(ann, "mssgMenu.challengesList.collect_btn", "Challenge Over!");
    const int annReward = gold("Ann") - annAfterPublishing;
    EXPECT_GT(annReward, 0);
    // The top bar takes the reward once the coin has flown to it.
    ann.waitFor("more gold", [&](const Node& node) { return node.path == GOLD_LABEL && node.text != shownGold; });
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

} // namespace
