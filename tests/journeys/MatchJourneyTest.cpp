#include "journeys/MatchChat.h"
#include "runtime/paint/Surface.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using journeys::CHAT;
using journeys::say;
using journeys::wordToDraw;
using support::DrivenClient;
using Node = DrivenClient::Node;

/// A match of two turns that lasts seconds, with time enough for a test's clicks, and a short wait for the next. No
/// level is reached and no daily gift is due: the lobby, not the match, shows those.
constexpr auto SHORT_TIMES = R"(
[levels]
first_xp = 10000
[daily]
tickets = 0
gold = 0
[match]
small_match_rounds = 1
[times]
choose = 8.0
draw = 30.0
after_first_guess = 3.0
hint_advice = 1000.0
after_turn = 2.0
between_matches = 10.0
)";

constexpr auto GOLD = "gold.addgoldLabel.text";
constexpr auto TICKETS = "ticket.addTicket_label.text";

struct MatchJourney : testing::Test {
    DrivenClient player(const std::string& name)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name});
    }

    /// What the database holds of a player's gold and tickets, by name.
    std::pair<int, int> balance(const std::string& name) const
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT s.gold, s.tickets FROM players p JOIN player_state s "
                                          "ON s.player = p.id WHERE p.name = ?");
        query.bind(1, name);
        if (!query.executeStep())
            throw std::runtime_error(name + " is not in the database");
        return {query.getColumn(0).getInt(), query.getColumn(1).getInt()};
    }

    support::ServerProcess m_server{SHORT_TIMES};
};

Node waitForTextAt(DrivenClient& client, const std::string& path, const std::string& text)
{
    return client.waitFor(path + " reading \"" + text + "\"",
                          [&](const Node& node) { return node.path == path && node.text == text; });
}

Node waitForTextIn(DrivenClient& client, const std::string& path, const std::string& part)
{
    return client.waitFor(path + " holding \"" + part + "\"", [&](const Node& node) {
        return node.path == path && node.text.find(part) != std::string::npos;
    });
}

/// Dark pixels on the canvas below its title bar, left of the clock, in a screenshot.
int inkOnCanvas(DrivenClient& client, const std::string& file)
{
    const Node canvas = client.waitForPath("drawingArea");
    client.send("shot " + file);
    std::ifstream png(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(png), {}};
    const auto shot = runtime::Surface::decode(bytes, {.bytes = 64 << 20, .side = runtime::Surface::MAX_SIDE});
    int ink = 0;
    for (int y = static_cast<int>(canvas.y) + 160; y < static_cast<int>(canvas.y + canvas.height) - 10; ++y) {
        for (int x = static_cast<int>(canvas.x) + 10; x < static_cast<int>(canvas.x + canvas.width) - 130; ++x) {
            const runtime::Argb pixel = shot->pixel(x, y);
            if (((pixel >> 16) & 0xff) < 80 && ((pixel >> 8) & 0xff) < 80 && (pixel & 0xff) < 80)
                ++ink;
        }
    }
    return ink;
}

/// Whether the client shows one of the advice cards, which no message of a match brings.
bool showsAdvice(DrivenClient& client)
{
    return std::ranges::any_of(client.tree(), [](const Node& node) {
        return node.symbol == "guessUserNext" || node.symbol == "guessUserStart" || node.symbol == "drawUserStart";
    });
}

std::string withThousands(int amount)
{
    std::string digits = std::to_string(amount);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

TEST_F(MatchJourney, ThreePlayersPlayAMatchThroughToTheScoreBoardAndAgain)
{
    DrivenClient annabel = player("Annabel");
    DrivenClient bruno = player("Bruno");
    support::enterFirstRoom(annabel, "Annabel");
    support::enterFirstRoom(bruno, "Bruno");

    // The first turn: one chooses, draws and buys extra time while the other guesses wrong and buys every hint.
    DrivenClient& first = support::chooser({&annabel, &bruno});
    DrivenClient& second = &first == &annabel ? bruno : annabel;
    const std::string firstName = &first == &annabel ? "Annabel" : "Bruno";
    waitForTextAt(second, "drawNext_label.text", firstName + " is next to draw");
    first.click("easyBtn");
    // Each is taught once, on the first round: the drawer by an arrow that goes with the first stroke, the guesser by
    // a help page.
    first.waitForText("It's your turn! Draw your word here: the others see every stroke.");
    second.waitForText("Got it");
    second.click("continueBtn");
    const std::string word = wordToDraw(first);
    ASSERT_FALSE(word.empty());
    EXPECT_FALSE(showsAdvice(first) || showsAdvice(second)) << "an advice card at the start of a turn";

    first.waitForPath("bottonBar.drawingBar.penTool_toggle");
    const Node canvas = first.waitForPath("drawingArea");
    first.drag("drawingArea", canvas.x + 150, canvas.y + 200);
    EXPECT_FALSE(first.shows("Anim_arrow")) << "the drawing tutorial outlives the first stroke";
    first.click("canvasClock.clock.addTimeBtn");
    waitForTextAt(first, GOLD, "950");

    say(second, "zzzz");
    waitForTextIn(first, CHAT, "zzzz");
    for (const std::string hint : {"wordHint.buyBtn", "wordLength.buyBtn", "revealLetter.buyBtn", "buyVowel.vowel_e"})
        second.click("bottonBar.guessingBar." + hint);
    waitForTextAt(second, GOLD, "865");
    second.waitFor("the hint's phrase",
                   [](const Node& node) { return node.path == "hintLabel.text" && !node.text.empty(); });
    // The length and the letters fly into the message bar.
    second.waitFor("the first letter in the message bar", [&](const Node& node) {
        return node.path == "guesWord_label.text" && node.text.starts_with(static_cast<char>(std::toupper(word[0])));
    });
    first.click("bottonBar.drawingBar.hintBtn");
    waitForTextAt(first, GOLD, "850");

    // A third player comes in during the drawing, joins the round and sees what was drawn so far.
    DrivenClient cecile = player("Cecile");
    support::enterFirstRoom(cecile, "Cecile");
    cecile.click("joinBtn");
    cecile.waitForPath("bottonBar.guessingBar.wordHint.buyBtn");
    EXPECT_GT(inkOnCanvas(cecile, testing::TempDir() + "late-join.png"), 200) << "the late joiner's canvas is blank";

    // The right guess cuts the time short, and the turn runs out on the late joiner, who did not find the word.
    say(second, word);
    second.waitFor("the right guess", [](const Node& node) { return node.text.starts_with("You got it!"); });
    waitForTextAt(cecile, "unguessedWord_label.text", "The word was " + word);

    // The second turn: the other player chooses and gives up.
    DrivenClient& next = support::chooser({&annabel, &bruno});
    ASSERT_EQ(&next, &second);
    EXPECT_FALSE(showsAdvice(first) || showsAdvice(cecile)) << "an advice card while the next drawer chooses";
    second.click("mediumBtn");
    second.click("bottonBar.drawingBar.giveupBtn");
    // The turn is over: its clock reads nothing left under the notice of the word.
    waitForTextAt(first, "canvasClock.clock.clockTimerLabel.text", "0");

    // The late joiner's turn comes long before the drawing time would have run out; it leaves, and the match ends.
    support::chooser({&cecile}, 15);
    cecile.click("btnComp.homeBtn");
    cecile.waitForPath("playOnline_btn");
    waitForTextIn(first, CHAT, "Cecile: has left the match");

    for (DrivenClient* client : {&annabel, &bruno}) {
        client->waitForPath("playAgainBtn");
        waitForTextAt(*client, "playerWin_label.text", &second == &bruno ? "Bruno" : "Annabel");
    }
    annabel.send("shot " + testing::TempDir() + "score-board.png");
    for (DrivenClient* client : {&annabel, &bruno}) {
        client->click("playAgainBtn");
        waitForTextIn(*client, "timer.text", " seconds");
    }
    support::chooser({&annabel, &bruno});

    for (auto [client, name] : {std::pair{&annabel, "Annabel"}, {&bruno, "Bruno"}, {&cecile, "Cecile"}}) {
        const auto [gold, tickets] = balance(name);
        waitForTextAt(*client, GOLD, withThousands(gold));
        waitForTextAt(*client, TICKETS, std::to_string(tickets));
        EXPECT_THAT(client->errors(), testing::IsEmpty()) << name;
    }
    for (DrivenClient* client : {&annabel, &bruno, &cecile})
        EXPECT_EQ(client->quit(), 0);
}

TEST_F(MatchJourney, TheRoomsOwnLinesAndTheClockTakenDownShowAndTheWinnersBragIsPostedWithItsAction)
{
    DrivenClient mia = player("Mia");
    DrivenClient leo = player("Leo");
    for (auto [client, account] : {std::pair{&mia, 0}, {&leo, 1}}) {
        support::comeHomeSocially(*client, account);
        support::sitDownInFirstRoom(*client);
    }

    // A line said while the word is chosen is no guess: it is spoken.
    DrivenClient& first = support::chooser({&mia, &leo});
    DrivenClient& second = &first == &mia ? leo : mia;
    say(second, "hello there");
    waitForTextIn(first, CHAT, ": hello there");
    first.click("easyBtn");
    second.waitForText("Got it");
    second.click("continueBtn");
    const std::string word = wordToDraw(first);

    // A guess that gives the word away reaches nobody, and the room says so.
    say(second, "is it " + word + "?");
    waitForTextIn(second, CHAT, "System: Nobody else saw that line: it gives the word away.");

    // Everybody guessed: the clock comes down, and stays down under the notice of the word.
    say(second, word);
    waitForTextIn(first, "unguessedWord_label.text", word);
    EXPECT_FALSE(first.shows("canvasClock.clock.clockTimerLabel.text")) << "the clock of a turn that ended early";
    EXPECT_EQ(waitForTextIn(first, CHAT, ": hello there").text.find("is it "), std::string::npos);

    // The second turn is given up, and the one who guessed wins the match.
    support::chooser({&second});
    second.click("mediumBtn");
    second.click("bottonBar.drawingBar.giveupBtn");
    second.waitForPath("bragBtn");
    second.clickUntil("bragBtn", "standInDialogs.feedDialog.shareBtn");
    waitForTextAt(second, "standInDialogs.feedDialog.actionLabel", "Collect Coins");
    const Node caption = second.waitForPath("standInDialogs.feedDialog.captionLabel");
    EXPECT_FALSE(caption.cut) << caption.text;
    second.click("standInDialogs.feedDialog.shareBtn");

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string post;
    while (post.empty() && std::chrono::steady_clock::now() < deadline) {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT parameters FROM sandbox_posts WHERE path = '/me/feed'");
        if (query.executeStep())
            post = query.getColumn(0).getString();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_THAT(post, testing::HasSubstr("I'm number one!"));
    EXPECT_THAT(post, testing::HasSubstr("Collect Coins"));
    EXPECT_THAT(post, testing::HasSubstr("/actions/brag/?rewardID="));
    for (DrivenClient* client : {&mia, &leo}) {
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        EXPECT_EQ(client->quit(), 0);
    }
}

} // namespace
