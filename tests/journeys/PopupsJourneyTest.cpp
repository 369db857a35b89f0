#include "journeys/AtRest.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using support::clickAtRest;
using support::DrivenClient;
using Node = DrivenClient::Node;

/// Turns short enough to run out, and the power-ups' advice soon after a turn begins.
constexpr auto SHORT_TURNS = R"(
[levels]
first_xp = 10000
[daily]
tickets = 0
gold = 0
[match]
small_match_rounds = 1
[times]
choose = 8.0
draw = 12.0
after_first_guess = 4.0
hint_advice = 2.0
after_turn = 3.0
between_matches = 10.0
)";

constexpr auto CHAT = "leftTable.chatHolder.chatLabel.text";

struct PopupsJourney : testing::Test {
    DrivenClient player(const std::string& name)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name});
    }

    /// Waits until the popup of the symbol shows, then sees that no two popups lie over each other and keeps a
    /// screenshot of the moment.
    void showsAlone(DrivenClient& client, const std::string& symbol, const std::string& moment)
    {
        const auto shown = [&] {
            const auto popups = client.popups();
            return std::ranges::any_of(popups, [&](const auto& popup) { return popup.symbol == symbol; });
        };
        const auto deadline = support::secondsFromNow(20);
        while (!shown() && std::chrono::steady_clock::now() < deadline)
            ;
        if (!shown()) {
            std::string seen;
            for (const auto& popup : client.popups())
                seen += " " + popup.symbol + (popup.takesTurns ? "" : "(screen)");
            FAIL() << symbol << " did not show; the popups:" << seen;
        }
        EXPECT_THAT(client.overlappingPopups(), testing::IsEmpty()) << moment;
        // The picture once the popup has sprung or faded in, in about eight frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_THAT(client.overlappingPopups(), testing::IsEmpty()) << moment;
        client.send("shot " + testing::TempDir() + "popups-" + moment + ".png");
    }

    support::ServerProcess m_server{SHORT_TURNS};
};

bool showsSymbol(DrivenClient& client, const std::string& symbol)
{
    const auto nodes = client.tree();
    return std::ranges::any_of(nodes, [&](const Node& node) { return node.symbol == symbol; });
}

TEST_F(PopupsJourney, TheLobbysDialogsAndTipsShowOneAtATime)
{
    auto ann = player("ann");
    ann.resize(1024, 768);
    ann.waitForPath("guessBtn");
    ann.typeInto("textInput", "dog");
    ann.click("guessBtn");
    clickAtRest(ann, "continueBtn");
    clickAtRest(ann, "notNow_btn");
    showsAlone(ann, "signIn_2", "1-sign-in-over-the-first-use-card");
    ann.click("typeUsername_label");
    ann.type("Annabel");
    ann.click("checks_2");
    ann.click("playBtn");

    // The first challenge sent: "Challenge posted!" comes while the advice over the home screen is up.
    clickAtRest(ann, "slot2.check");
    ann.click("continue_btn");
    const Node canvas = support::waitAtRest(ann, "canvasNineSliceBitmap");
    ann.drag("canvasNineSliceBitmap", canvas.x + canvas.width / 3, canvas.y + canvas.height / 3);
    clickAtRest(ann, "drawingBar.sendBtn");
    showsAlone(ann, "advicesChallenges", "2-challenge-posted-over-the-advice");
    ann.waitForText("Got it!");
    EXPECT_THAT(ann.overlappingPopups(), testing::IsEmpty());
    clickAtRest(ann, "continueBtn");
    ann.waitForText("Let's go!");
    clickAtRest(ann, "continueBtn");
    ann.waitForPath("playOnline_btn");

    // The shop's colours over the shop, in the shop's tour.
    ann.click("store.storeBtn");
    ann.waitFor("the tour's colours", [](const Node& node) { return node.symbol == "StoreTutorial 02"; });
    ann.click("toolBtn");
    ann.waitFor("the tour's gift", [](const Node& node) { return node.symbol == "StoreTutorial 03"; });
    showsAlone(ann, "toolShop", "3-colours-over-the-shop");
}

TEST_F(PopupsJourney, TheMatchsNoticesAndTipsWaitTheirTurn)
{
    auto ann = player("ann");
    auto bob = player("bob");
    for (DrivenClient* client : {&ann, &bob})
        client->resize(1024, 768);
    support::enterFirstRoom(ann, "Annabel");
    support::enterFirstRoom(bob, "Bob");
    DrivenClient& drawer = support::chooser({&ann, &bob});
    DrivenClient& guesser = &drawer == &ann ? bob : ann;

    const auto wordInChat = [](const Node& node) {
        return node.path == CHAT && node.text.find("Draw this > ") != std::string::npos;
    };
    support::clickUntil(drawer, "easyBtn", "the word in the chat", wordInChat);
    const std::string chat = drawer.waitFor("the word in the chat", wordInChat).text;
    const auto at = chat.find("Draw this > ") + std::string_view("Draw this > ").size();
    const std::string word = chat.substr(at, chat.find('\n', at) - at);
    drawer.waitForPath("Anim_arrow");
    clickAtRest(guesser, "close_btn");

    // Nobody has guessed for a while: the power-ups' advice, then the right guess over it.
    showsAlone(guesser, "Tutorial_3", "4-power-ups-advice");
    guesser.click("leftTable.chatHolder.textInput");
    guesser.type(word);
    guesser.key("Return");
    showsAlone(guesser, "guessAnimation", "5-you-got-it-over-the-advice");
    EXPECT_FALSE(showsSymbol(guesser, "Tutorial_3")) << "the advice waits under the congratulations";

    // The next drawer never draws and nobody guesses: the turn runs out with the arrow still up.
    DrivenClient& next = guesser;
    support::clickUntil(next, "easyBtn", "the word in the chat", wordInChat);
    next.waitForPath("Anim_arrow");
    showsAlone(next, "timeOver", "6-turn-over-over-the-arrow");
    EXPECT_FALSE(next.shows("Anim_arrow")) << "the arrow waits under the notice";
}

} // namespace
