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

/// Clicks the node once its popup has come to rest: a popup's buttons move while it springs open, on frames 2 to 9
/// of its symbol, and it may still show frame 1 before the spring begins. Any other popup is at rest once it has
/// stood still for a moment.
void clickAtRest(DrivenClient& client, const std::string& path)
{
    const auto deadline = support::secondsFromNow(20);
    auto still = std::chrono::steady_clock::now();
    DrivenClient::Node last;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const auto& each) { return each.path == path; });
        if (node == nodes.end())
            continue;
        const auto root = std::find_if(std::make_reverse_iterator(node), nodes.rend(),
                                       [](const auto& each) { return each.path.empty() && !each.symbol.empty(); });
        const auto now = std::chrono::steady_clock::now();
        if (node->x != last.x || node->y != last.y || node->width != last.width)
            still = now;
        last = *node;
        const bool sprung = root != nodes.rend() && root->frame >= 9;
        if (sprung || now - still > std::chrono::milliseconds(400)) {
            client.click(path);
            return;
        }
    }
    client.waitForPath(path);
    client.report(path + " never came to rest");
    throw std::runtime_error(path + " never came to rest");
}

/// Clicks the node at rest until the text appears: a notice that springs up over it may take the first click.
void clickUntilText(DrivenClient& client, const std::string& path, const std::string& text)
{
    const auto deadline = support::secondsFromNow(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        if (std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.text == text; }))
            return;
        if (std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.path == path; }))
            clickAtRest(client, path);
    }
    client.waitForText(text);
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
