#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;

constexpr auto GOLD = "gold.addgoldLabel.text";

struct EconomyJourney : testing::Test {
    DrivenClient client()
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/client"});
    }

    /// One value of the only player's stored state.
    int stored(const std::string& column) const
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT " + column + " FROM player_state");
        if (!query.executeStep())
            throw std::runtime_error("nobody is in the database");
        return query.getColumn(0).getInt();
    }
    /// Waits a little for what the server stores after its answer has gone out.
    bool eventually(const std::function<bool()>& condition) const
    {
        const auto deadline = support::secondsFromNow(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }
    int count(const std::string& sql) const
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, sql);
        query.executeStep();
        return query.getColumn(0).getInt();
    }

    support::ServerProcess m_server;
};

bool shows(DrivenClient& client, const std::function<bool(const Node&)>& condition)
{
    const auto nodes = client.tree();
    return std::ranges::any_of(nodes, condition);
}

/// Clicks the node at this path until the click shows its effect: a popup's buttons move while it springs open.
void clickUntil(DrivenClient& client, const std::string& path, const std::function<bool(const Node&)>& done)
{
    const auto deadline = support::secondsFromNow(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        if (std::ranges::any_of(nodes, done))
            return;
        const auto node = std::ranges::find(nodes, path, &Node::path);
        if (node == nodes.end())
            continue;
        const std::string point = std::to_string(node->centerX()) + " " + std::to_string(node->centerY());
        client.send("press " + point);
        client.send("release " + point);
    }
    client.report("nothing followed a click on " + path);
    throw std::runtime_error("nothing followed a click on " + path);
}

std::function<bool(const Node&)> path(const std::string& wanted)
{
    return [wanted](const Node& node) { return node.path == wanted; };
}

std::function<bool(const Node&)> text(const std::string& wanted)
{
    return [wanted](const Node& node) { return node.text == wanted; };
}

std::function<bool(const Node&)> symbol(const std::string& wanted)
{
    return [wanted](const Node& node) { return node.symbol == wanted; };
}

void waitForTextAt(DrivenClient& client, const std::string& at, const std::string& wanted)
{
    client.waitFor(at + " reading \"" + wanted + "\"",
                   [&](const Node& node) { return node.path == at && node.text == wanted; });
}

/// Clicks the frontmost node at this path.
void clickFront(DrivenClient& client, const std::string& at)
{
    client.waitForPath(at);
    const auto nodes = client.tree();
    const auto node = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node& each) { return each.path == at; });
    client.send("press " + std::to_string(node->centerX()) + " " + std::to_string(node->centerY()));
    client.send("release " + std::to_string(node->centerX()) + " " + std::to_string(node->centerY()));
}

/// Clicks the node at this path until the node is gone.
void clickAway(DrivenClient& client, const std::string& at)
{
    const auto deadline = support::secondsFromNow(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto nodes = client.tree();
        const auto node = std::ranges::find(nodes, at, &Node::path);
        if (node == nodes.end())
            return;
        const std::string point = std::to_string(node->centerX()) + " " + std::to_string(node->centerY());
        client.send("press " + point);
        client.send("release " + point);
    }
    client.report(at + " stayed");
    throw std::runtime_error(at + " stayed");
}

TEST_F(EconomyJourney, AGuestTakesTheShopsTourBuysAnAvatarAndCollectsAnAchievementBoughtWithGold)
{
    auto game = client();
    support::comeHomeAsANewGuest(game, "Annabel");
    waitForTextAt(game, GOLD, "1,000");

    // The first press of the store button starts the tour at the colours, which ends with the free basic set.
    game.click("store.storeBtn");
    game.waitFor("the tour's colours", symbol("StoreTutorial 02"));
    game.click("toolBtn");
    game.waitFor("the tour's gift", symbol("StoreTutorial 03"));
    game.click("free_btn");
    game.waitFor("the tour's end", symbol("StoreTutorial 04"));
    game.click("close_btn");
    clickUntil(game, "store.storeBtn", path("customizeBtn"));
    EXPECT_FALSE(shows(game, symbol("StoreTutorial 02"))) << "the tour runs once";
    EXPECT_EQ(stored("store_tour"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM goods WHERE item = 'ColorsBasic'"), 1);

    // An avatar, bought in the stand-in store, can be used at once.
    clickUntil(game, "customizeBtn", path("slot_1.buyBtn"));
    clickUntil(game, "slot_1.buyBtn", path("standInDialogs.purchaseDialog.buyBtn"));
    game.click("standInDialogs.purchaseDialog.buyBtn");
    waitForTextAt(game, "slot_1.selectBtn.text", "Use");
    EXPECT_EQ(count("SELECT count(*) FROM goods WHERE item = 'AvatarFox'"), 1);
    waitForTextAt(game, GOLD, "1,000");
    clickFront(game, "closeBtn");
    game.waitFor("the shop's categories again", [&](const Node&) { return !shows(game, path("slot_1.buyBtn")); });
    const auto deadline = support::secondsFromNow(20);
    while (shows(game, path("customizeBtn")) && std::chrono::steady_clock::now() < deadline)
        clickFront(game, "closeBtn");

    // Both goals of the first achievement, bought for gold, win it; its reward is collected once.
    clickUntil(game, "profile.profile_btn", text("Newbie"));
    const Node newbie = game.waitForText("Newbie");
    game.send("press " + std::to_string(newbie.centerX()) + " " + std::to_string(newbie.centerY()));
    game.send("release " + std::to_string(newbie.centerX()) + " " + std::to_string(newbie.centerY()));
    game.waitForText("Complete Tutorial");
    clickUntil(game, "slotGoal_1.buyBtn", [](const Node& node) { return node.path == GOLD && node.text == "800"; });
    EXPECT_FALSE(shows(game, path("slotGoal_1.buyBtn"))) << "the goal bought shows done";
    game.click("slotGoal_2.buyBtn");
    game.waitFor("the achievement won", symbol("achWon"));
    EXPECT_FALSE(shows(game, path("slotGoal_2.buyBtn"))) << "the details close on the achievement won";
    waitForTextAt(game, "coinsResult_label.text", "100");
    EXPECT_EQ(stored("gold"), 500);
    // The bar counts down to what is left before the reward counts it up again.
    waitForTextAt(game, GOLD, "500");
    // Experience gained elsewhere since the list of rewards was made: the bar ends where the server finds it.
    SQLite::Database(m_server.database(), SQLite::OPEN_READWRITE).exec("UPDATE player_state SET xp = xp + 60");
    clickAway(game, "collect_btn");
    waitForTextAt(game, GOLD, "600");
    waitForTextAt(game, "xp.xp_label.text", std::to_string(stored("xp")) + "%");
    // The collection has no answer: the client counts the gold itself.
    EXPECT_TRUE(eventually([&] {
        return count("SELECT count(*) FROM achievements_won WHERE achievement = 'learningRopes' AND collected = 1") ==
               1;
    }));
    EXPECT_EQ(stored("gold"), 600);
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    EXPECT_EQ(game.quit(), 0);

    // After a restart the bar shows what the database holds, and no reward comes again.
    auto again = client();
    again.waitForPath("playOnline_btn");
    waitForTextAt(again, GOLD, "600");
    waitForTextAt(again, "ticket.addTicket_label.text", std::to_string(stored("tickets")));
    EXPECT_FALSE(shows(again, symbol("achWon")));
    EXPECT_EQ(stored("gold"), 600);
    EXPECT_THAT(again.errors(), testing::IsEmpty());
    EXPECT_EQ(again.quit(), 0);
}

} // namespace
