#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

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

std::string lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char each) { return std::tolower(each); });
    return text;
}

/// What does not show whole on the screen now, by path and text. A long name may end in an ellipsis, with what is
/// said around it, and the chat scrolls; nothing else may be cut.
std::vector<std::string> cutTexts(DrivenClient& client)
{
    std::vector<std::string> cut;
    for (const Node& node : client.tree()) {
        const bool mayBeCut =
            lower(node.text).find(lower(LONG_NAME)) != std::string::npos || node.path.ends_with("chatLabel.text");
        if (node.cut && !mayBeCut)
            cut.push_back(node.path + " \"" + node.text + "\"");
    }
    return cut;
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

} // namespace
