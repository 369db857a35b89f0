#include "journeys/AtRest.h"
#include "journeys/CrowdOfGuests.h"
#include "journeys/Looks.h"
#include "journeys/MatchChat.h"
#include "protocol/Limits.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <thread>

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;

/// Balances in the millions from the start, and a match that begins at once.
constexpr auto RICH_PLAYERS = R"(
[new_player]
gold = 12345678
tickets = 2500000
[times]
choose = 30.0
)";

constexpr auto LONG_NAME = "Maximilianaxbartholomewina";

/// What does not show whole on the screen now, by path and text: the long name may end in an ellipsis, and the
/// chat scrolls.
std::vector<std::string> cutTexts(DrivenClient& client)
{
    return journeys::cutTexts(client.tree(), {LONG_NAME}, {"chatLabel.text"});
}

/// The text of the first name on the tool list that shows, or "" while none does.
std::string firstName(DrivenClient& drawer)
{
    for (const Node& node : drawer.tree())
        if (node.path == "slot_1.toolName_label.text")
            return node.text;
    return {};
}

/// What does not show whole on each page of the list that is open.
std::vector<std::string> cutOnEveryPage(DrivenClient& drawer, const std::string& list)
{
    std::vector<std::string> cut;
    for (std::string shown = drawer
                                 .waitFor(list,
                                          [](const Node& node) {
                                              return node.path == "slot_1.toolName_label.text" && node.text != "Name";
                                          })
                                 .text;
         ;) {
        for (const auto& text : cutTexts(drawer))
            cut.push_back(fmt::format("{}: {}", list, text));
        if (!drawer.shows("nextBtn"))
            return cut;
        drawer.click("nextBtn");
        drawer.waitFor("the next page of " + list, [&](const Node& node) {
            return node.path == "slot_1.toolName_label.text" && node.text != shown;
        });
        shown = firstName(drawer);
    }
}

/// Every name of the drawer's lists of brushes, stencils, sizes, backgrounds and colours, page after page.
std::vector<std::string> cutInToolLists(DrivenClient& drawer)
{
    std::vector<std::string> cut;
    for (const std::string tool : {"penTool_toggle", "shapeTool_toggle", "sizeTool_toggle", "bgTool_toggle"}) {
        drawer.click("bottonBar.drawingBar." + tool);
        const auto found = cutOnEveryPage(drawer, tool);
        cut.insert(cut.end(), found.begin(), found.end());
        drawer.click("bottonBar.drawingBar." + tool);
    }
    drawer.click("bottonBar.drawingBar.colorTool_toggle");
    drawer.click("colorSelect_single.addColor_btn");
    const auto found = cutOnEveryPage(drawer, "colours");
    cut.insert(cut.end(), found.begin(), found.end());
    return cut;
}

TEST(LooksJourney, ARichPlayerWithALongNameSeesEveryTextWholeOnASmallWindow)
{
    support::ServerProcess server(RICH_PLAYERS);
    const auto player = [&](const std::string& profile) {
        return DrivenClient({"--server=" + server.url(), "--profile=" + server.folder() + "/" + profile});
    };
    DrivenClient rich = player("rich");
    support::comeHomeAsANewGuest(rich, LONG_NAME);
    rich.resize(800, 600);
    rich.waitFor("the tickets in the millions", [](const Node& node) {
        return node.path == "ticket.addTicket_label.text" && node.text == "2,500,000";
    });
    EXPECT_THAT(cutTexts(rich), testing::IsEmpty()) << "at home";

    rich.click("playOnline_btn");
    rich.waitForText("Prev room");
    EXPECT_THAT(cutTexts(rich), testing::IsEmpty()) << "among the rooms";
    rich.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    rich.waitForText("Let's play!");
    rich.click("continueBtn");

    DrivenClient other = player("other");
    support::enterFirstRoom(other, "Bo");
    DrivenClient& drawer = support::chooser({&rich, &other});
    EXPECT_THAT(cutTexts(drawer), testing::IsEmpty()) << "over the words to choose";
    drawer.click("hardBtn");
    drawer.waitForPath("bottonBar.drawingBar.giveupBtn");
    DrivenClient& guesser = &drawer == &rich ? other : rich;
    guesser.waitForPath("bottonBar.guessingBar.wordHint.buyBtn");
    for (DrivenClient* client : {&rich, &other})
        EXPECT_THAT(cutTexts(*client), testing::IsEmpty()) << (client == &drawer ? "drawing" : "guessing");
    EXPECT_THAT(cutInToolLists(drawer), testing::IsEmpty()) << "the names of the tool lists";

    for (DrivenClient* client : {&rich, &other}) {
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        EXPECT_EQ(client->quit(), 0);
    }
}

/// A match of ten that runs quickly: it waits for all ten, the crowd gives its turns up, no level is reached and no
/// daily gift is due, and the score board stays long enough to be looked at.
constexpr auto FULL_MATCH = R"(
[levels]
first_xp = 10000
[daily]
tickets = 0
gold = 0
[match]
min_players = 10
matchmaking_threshold = 10
[times]
choose = 20.0
draw = 60.0
hint_advice = 1000.0
after_turn = 2.0
between_matches = 60.0
)";

/// As long as the server lets a name be, in letters as wide as any.
std::string longestName(char last)
{
    return std::string(protocol::limits::NAME_BYTES - 1, 'W') + last;
}

/// The first lobby room, where both driven players sit down.
constexpr auto FIRST_ROOM = "0";
constexpr auto CROWD = 8;

/// The players' names, each as long as the server allows, the two driven players' first.
std::vector<std::string> namesOfTen()
{
    std::vector<std::string> names(2 + CROWD);
    for (std::size_t player = 0; player < names.size(); ++player)
        names[player] = longestName(static_cast<char>('0' + player));
    return names;
}

struct TenPlayers : testing::Test {
    DrivenClient player(const std::string& profile)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + profile});
    }

    void look(DrivenClient& client, const std::string& where)
    {
        const auto found = journeys::lookAtEverySize(client, where, m_names, {"chatLabel.text"});
        m_found.insert(m_found.end(), found.begin(), found.end());
    }

    /// The first player, named as long as the server allows, draws the first challenge and comes home, looking
    /// along the way where asked to; gives the word drawn.
    std::string postTheFirstChallenge(DrivenClient& first, const std::function<void(std::string_view)>& looks)
    {
        support::signInAsANewGuest(first, m_names[0]);
        first.waitForPath("slot1.check");
        looks("first-challenge");
        first.click("slot1.check");
        first.click("continue_btn");
        first.waitForPath("drawingBar.sendBtn");
        std::string word = first.waitForPath("roomName_label.text").text;
        looks("challenge-drawing");
        // A stroke sent puts the first challenge up for everyone.
        const Node canvas = support::waitAtRest(first, "canvasNineSliceBitmap");
        first.drag("canvasNineSliceBitmap", canvas.centerX() + 120, canvas.centerY() + 60);
        support::clickAtRest(first, "drawingBar.sendBtn");
        first.waitForText("Got it!");
        support::clickUntilText(first, "continueBtn", "Let's go!");
        support::clickAtRest(first, "continueBtn");
        first.waitForPath("playOnline_btn");
        looks("home");
        return word;
    }

    /// Presses the opener and looks once the popup it opens stands at rest, by the node at `atRest`.
    void openAndLook(DrivenClient& client, const std::string& opener, const std::string& atRest,
                     const std::string& where)
    {
        client.click(opener);
        support::waitAtRest(client, atRest);
        look(client, where);
    }

    /// Looks at each page of the list that is open: `next` turns the page, and `page` ends the path of a text that
    /// changes with it. The walk ends when `next` is gone, does nothing, or brings back a page seen before.
    void lookOnEveryPage(DrivenClient& client, const std::string& where, const std::string& page,
                         const std::string& next)
    {
        const auto textOfPage = [&](const std::vector<Node>& tree) {
            const auto node = std::ranges::find_if(tree, [&](const Node& each) { return each.path.ends_with(page); });
            return node == tree.end() ? std::string() : node->text;
        };
        std::set<std::string> seen;
        for (std::string shown = textOfPage(client.tree()); seen.insert(shown).second;) {
            look(client, fmt::format("{}-{}", where, seen.size()));
            if (!client.shows(next))
                return;
            support::clickAtRest(client, next);
            const auto deadline = support::secondsFromNow(3);
            while (textOfPage(client.tree()) == shown && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (textOfPage(client.tree()) == shown)
                return;
            shown = textOfPage(client.tree());
        }
    }

    support::ServerProcess m_server{FULL_MATCH};
    std::vector<std::string> m_names = namesOfTen();
    std::vector<std::string> m_found;
};

TEST_F(TenPlayers, SeeEveryScreenWholeAtEverySizeWithTheLongestNames)
{
    DrivenClient first = player("first");
    postTheFirstChallenge(first, [&](std::string_view where) { look(first, std::string(where)); });

    // The second player guesses it with two hints.
    DrivenClient second = player("second");
    support::comeHomeAsANewGuest(second, m_names[1]);
    second.click("getChallenge_btn");
    support::clickAtRest(second, "wordLength.buyBtn");
    support::clickAtRest(second, "revealLetter.buyBtn");
    second.waitFor("the first letter under the drawing", [](const Node& node) {
        return node.path == "guesWord_label.text" && !node.text.empty() && node.text[0] != '_';
    });
    look(second, "challenge-guess");
    support::clickAtRest(second, "quitBtn");
    support::clickAtRest(second, "continueBtn");
    second.waitForPath("playOnline_btn");

    first.click("playOnline_btn");
    first.waitForText("Prev room");
    look(first, "rooms");
    first.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    first.waitForText("Let's play!");
    look(first, "before-the-first-match");
    first.click("continueBtn");

    support::sitDownInFirstRoom(second);
    for (DrivenClient* client : {&first, &second})
        client->waitForPath("playersNeeded_label");
    journeys::CrowdOfGuests crowd(m_server.port(), {m_names.begin() + 2, m_names.end()});
    ASSERT_TRUE(crowd.joinTheMatch(FIRST_ROOM));

    std::set<std::string> seen;
    const auto lookOnce = [&](const std::string& where) {
        if (seen.insert(where).second)
            look(first, where);
    };
    const auto deadline = support::secondsFromNow(240);
    while (!first.shows("playAgainBtn")) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the match never ended";
        for (DrivenClient* drawer : {&first, &second}) {
            if (!drawer->shows("easyBtn"))
                continue;
            if (drawer == &first)
                lookOnce("word-choice");
            drawer->click("easyBtn");
            DrivenClient& guesser = drawer == &first ? second : first;
            const std::string word = journeys::wordToDraw(*drawer);
            // A guesser meets the help on its first turn, which has opened by the time the drawer reads the word.
            if (guesser.shows("continueBtn"))
                guesser.click("continueBtn");
            journeys::say(guesser, word);
            if (drawer == &first)
                lookOnce("drawing");
            if (drawer->shows("bottonBar.drawingBar.giveupBtn"))
                drawer->click("bottonBar.drawingBar.giveupBtn");
        }
        if (first.shows("bottonBar.guessingBar.wordHint.buyBtn") && !seen.contains("guessing")) {
            lookOnce("guessing");
            // The heading shows the word's letters as they are bought, below the drawer's name.
            first.click("bottonBar.guessingBar.wordLength.buyBtn");
            first.click("bottonBar.guessingBar.revealLetter.buyBtn");
            first.waitFor("the first letter in the heading", [](const Node& node) {
                return node.path.ends_with("guesWord_label.text") && !node.text.empty() && node.text[0] != '_';
            });
            look(first, "guessing-with-hints");
        }
    }
    look(first, "score-board");
    for (const auto& each : m_found)
        ADD_FAILURE() << each;
    EXPECT_EQ(seen.size(), 3) << "the first player should have chosen, drawn and guessed";
    for (DrivenClient* client : {&first, &second}) {
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        EXPECT_EQ(client->quit(), 0);
    }
}

/// A name on the challenge's board.
void waitForTheGuesser(DrivenClient& client)
{
    client.waitFor("the guesser on the board",
                   [](const Node& node) { return node.path.ends_with("userName_label.text") && !node.text.empty(); });
}

/// The first slot's name in a shop's list, once the list has been filled.
void waitForTheGoods(DrivenClient& client)
{
    client.waitFor("the goods", [](const Node& node) {
        return node.path == "slot_1.toolName_label.text" && !node.text.empty() && node.text != "Name";
    });
}

TEST_F(TenPlayers, SeeTheShopTheProfileTheMessagesAndTheChallengesWholeAtEverySize)
{
    DrivenClient first = player("first");
    const std::string word = postTheFirstChallenge(first, [](std::string_view) {});

    // The second player guesses the first's challenge and sees the board with the guess on it.
    DrivenClient second = player("second");
    support::comeHomeAsANewGuest(second, m_names[1]);
    second.click("getChallenge_btn");
    second.typeInto("textInput", word);
    second.key("Return");
    second.waitForText("Ongoing Challenge");
    waitForTheGuesser(second);
    look(second, "challenge-board-after-the-guess");
    support::clickAtRest(second, "close_btn");

    // The first player's challenge lists the guesser on its board while it runs.
    const std::string row = "mssgMenu.challengesList.view_btn";
    first.waitForPath(row);
    look(first, "your-challenges");
    support::clickRowButton(first, row, "Ongoing Challenge");
    waitForTheGuesser(first);
    look(first, "challenge-scores");
    support::clickAtRest(first, "close_btn");

    openAndLook(first, "btnComp.mssgBtn", "close_btn", "messages");
    support::clickAtRest(first, "close_btn");

    first.click("profile.profile_btn");
    support::waitAtRest(first, "achievementsBtn");
    lookOnEveryPage(first, "profile-achievements", "roomName_label.text", "achievements.roomSelector.roomArrow_r");
    support::clickAtRest(first, "statisticsBtn");
    first.waitFor("the statistics", [](const Node& node) { return node.path.ends_with("level_label.text"); });
    look(first, "profile-statistics");
    support::clickAtRest(first, "close_btn");

    // The first press of the store button takes the shop's tour, which ends with the free basic set.
    openAndLook(first, "store.storeBtn", "toolBtn", "shop-tour");
    support::clickAtRest(first, "toolBtn");
    support::clickAtRest(first, "free_btn");
    support::clickAtRest(first, "close_btn");
    support::clickUntil(first, "store.storeBtn", "the shop's categories",
                        [](const Node& node) { return node.path == "customizeBtn"; });
    look(first, "shop");
    for (const char* category : {"penBtn", "customizeBtn", "canvasBtn", "toolBtn", "stencilsBtn"}) {
        support::clickAtRest(first, category);
        waitForTheGoods(first);
        lookOnEveryPage(first, fmt::format("shop-{}", category), "slot_1.toolName_label.text", "nextBtn");
        support::clickAtRest(first, "closeBtn");
        first.waitForPath("goldBtn");
    }
    support::clickAtRest(first, "goldBtn");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    look(first, "shop-gold");

    for (const auto& each : m_found)
        ADD_FAILURE() << each;
    for (DrivenClient* client : {&first, &second}) {
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        EXPECT_EQ(client->quit(), 0);
    }
}

} // namespace
