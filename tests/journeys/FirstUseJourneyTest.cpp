/*
 * Plays the game as newcomers meet it, with real clients against a server that each test starts
 * afresh. The helpers each carry a client from one screen to the next and leave it where the
 * following one begins: guessing and signing in, sending the first challenge, entering a room,
 * playing a turn. What a player has already been taught must survive a restart, so the first test
 * opens the same profiles twice. The second closes popups early and takes the server away, and
 * checks that a usable screen follows.
 */
#include "journeys/AtRest.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

namespace {

using support::clickAtRest;
using support::clickUntil;
using support::clickUntilText;
using support::DrivenClient;
using Node = DrivenClient::Node;

/// Turns that end soon after a right guess, and no daily gift or level on the way.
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
after_first_guess = 2.0
hint_advice = 1000.0
after_turn = 2.0
between_matches = 10.0
)";

constexpr auto CHAT = "leftTable.chatHolder.chatLabel.text";
constexpr auto PLAY = "rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn";

// Pictures are kept for a person to look at; no test compares them. The name "1-guess" gives
// first-use-1-guess.png in the temporary folder.
void shot(DrivenClient& client, const std::string& name)
{
    client.send("shot " + testing::TempDir() + "first-use-" + name + ".png");
}

struct FirstUseJourney : testing::Test {
    // The profile folder follows from the name, so asking for "Ann" again within a test brings
    // back the same player, while another name starts as a newcomer.
    DrivenClient player(const std::string& name)
    {
        return DrivenClient({"--server=" + m_server.url(), "--profile=" + m_server.folder() + "/" + name});
    }

    support::ServerProcess m_server{SHORT_TIMES};
};

// Looks at one snapshot and does not wait. A false answer means only that the node is not there
// now, so wait for a known screen before relying on it.
bool shows(const std::vector<Node>& nodes, const std::function<bool(const Node&)>& condition)
{
    return std::ranges::any_of(nodes, condition);
}

bool showsPath(DrivenClient& client, const std::string& path)
{
    return shows(client.tree(), [&](const Node& node) { return node.path == path; });
}

bool showsSymbol(DrivenClient& client, const std::string& symbol)
{
    return shows(client.tree(), [&](const Node& node) { return node.symbol == symbol; });
}

/// The dog (a right guess, or three wrong ones), the doodle and the guest login, up to the first challenge.
void guessDoodleAndSignIn(DrivenClient& client, const std::string& name, const std::vector<std::string>& guesses)
{
    // The list is empty when the caller has already given the right answer, as for Ann, who types
    // it on the keyboard.
    for (const auto& guess : guesses) {
        clickAtRest(client, "textInput");
        client.type(guess);
        client.click("guessBtn");
    }
    // The canvas is measured once it has stopped moving, since the drag's distance is worked out
    // from its size.
    const Node canvas = support::waitAtRest(client, "canvasPlaceholder");
    client.drag("canvasPlaceholder", canvas.x + canvas.width / 3, canvas.y + canvas.height / 3);
    shot(client, "1-doodle-" + name);
    clickAtRest(client, "continueBtn");
    support::waitAtRest(client, "notNow_btn");
    shot(client, "1-sign-in-" + name);
    clickUntilText(client, "notNow_btn", "Play as a guest");
    client.click("typeUsername_label");
    client.type(name);
    client.click("checks_2");
    client.click("playBtn");
    // The challenge's first choice marks the end of signing in, and sendFirstChallenge() starts
    // from there.
    client.waitForPath("slot1.check");
}

/// The first challenge drawn and sent, and the two advices over the home screen.
void sendFirstChallenge(DrivenClient& client)
{
    clickAtRest(client, "slot2.check");
    client.click("continue_btn");
    const Node canvas = support::waitAtRest(client, "canvasNineSliceBitmap");
    client.drag("canvasNineSliceBitmap", canvas.x + canvas.width / 3, canvas.y + canvas.height / 3);
    clickAtRest(client, "drawingBar.sendBtn");
    // Both advices are closed by a button at the same path, so their texts tell which one is open.
    // Without the waits, the second click could hit the first advice again.
    client.waitForText("Got it!");
    shot(client, "2-posted");
    // The "Challenge posted!" notice that opens over the advice lets the tap through.
    clickAtRest(client, "continueBtn");
    client.waitForText("Let's go!");
    clickAtRest(client, "continueBtn");
    client.waitForPath("playOnline_btn");
}

void enterFirstRoom(DrivenClient& client)
{
    clickAtRest(client, "playOnline_btn");
    client.waitForText("Prev room");
    client.click(PLAY);
}

/// A turn: the drawer picks the easy word and draws, the guesser finds it.
void playTurn(DrivenClient& drawer, DrivenClient& guesser, bool tutorials)
{
    // Serves twice: as the sign that the click on the word took effect, and to fetch the chat text
    // that holds the word.
    const auto wordInChat = [](const Node& node) {
        return node.path == CHAT && node.text.find("Draw this > ") != std::string::npos;
    };
    clickUntil(drawer, "easyBtn", "the word in the chat", wordInChat);
    const std::string chat = drawer.waitFor("the word in the chat", wordInChat).text;
    // The word runs from behind the marker to the end of its line. In "Draw this > cat\n" the
    // marker is 12 long and the line break is at 15, which leaves three characters. With no line
    // break after it, the rest of the text is taken.
    const auto at = chat.find("Draw this > ") + std::string_view("Draw this > ").size();
    const std::string word = chat.substr(at, chat.find('\n', at) - at);

    // Both helps must be up before the first stroke, because the stroke takes the drawer's arrow
    // away.
    if (tutorials) {
        drawer.waitForPath("Anim_arrow");
        guesser.waitFor("the guessing help", [](const Node& node) { return node.symbol == "Help_2"; });
    }
    const Node canvas = drawer.waitForPath("drawingArea");
    drawer.drag("drawingArea", canvas.x + canvas.width / 3, canvas.y + canvas.height / 3);
    EXPECT_FALSE(showsPath(drawer, "Anim_arrow")) << "the first stroke takes the arrow away";
    // The guesser's help is closed before the answer is typed. Without tutorials there is nothing
    // to close, and the check below makes sure that no help came up.
    if (tutorials)
        clickAtRest(guesser, "close_btn");
    EXPECT_FALSE(showsSymbol(guesser, "Help_2"));
    guesser.click("leftTable.chatHolder.textInput");
    guesser.type(word);
    guesser.key("Return");
    guesser.waitFor("the right guess", [](const Node& node) { return node.text.starts_with("You got it!"); });
}

TEST_F(FirstUseJourney, TwoNewPlayersLearnTheGameOnceAndAreNotTaughtAgain)
{
    {
        // The block ends these two clients before the same profiles are opened again further down.
        DrivenClient ann = player("Ann");
        DrivenClient bob = player("Bob");
        ann.waitForPath("guessBtn");
        shot(ann, "1-guess");
        // The keyboard finds the answer field by itself.
        support::waitAtRest(ann, "guessBtn");
        // No click on the field comes first, so this fails if the field does not have the focus.
        ann.type("dog");
        ann.key("Return");
        guessDoodleAndSignIn(ann, "Ann", {});
        // Three wrong guesses are the other way past the dog, so the two players cover both.
        guessDoodleAndSignIn(bob, "Bob", {"cat", "horse", "wolf"});
        shot(ann, "2-challenge");
        sendFirstChallenge(ann);
        sendFirstChallenge(bob);

        enterFirstRoom(ann);
        ann.waitForText("Let's play!");
        shot(ann, "3-play-help");
        clickAtRest(ann, "continueBtn");
        enterFirstRoom(bob);
        bob.waitForText("Let's play!");
        clickAtRest(bob, "close_btn");

        // Either player may be dealt the first turn, so the roles are settled by comparing
        // addresses and not by name.
        DrivenClient& first = support::chooser({&ann, &bob});
        DrivenClient& second = &first == &ann ? bob : ann;
        playTurn(first, second, true);
        DrivenClient& next = support::chooser({&ann, &bob});
        ASSERT_EQ(&next, &second) << "the turn passes";
        // The tutorials are expected once more because the roles have changed: each player now
        // meets the other half of the help for the first time.
        playTurn(second, first, true);

        // On the way home the first daily gift, and only once it has flown the shop's tour: the store, its colours,
        // the free basic set.
        clickAtRest(ann, "btnComp.homeBtn");
        clickAtRest(ann, "collectBtn");
        ann.waitFor("the tour's first step", [](const Node& node) { return node.symbol == "StoreTutorial 01"; });
        shot(ann, "4-store-tour");
        clickAtRest(ann, "store.storeBtn");
        ann.waitFor("the tour's colours", [](const Node& node) { return node.symbol == "StoreTutorial 02"; });
        clickAtRest(ann, "toolBtn");
        ann.waitFor("the tour's gift", [](const Node& node) { return node.symbol == "StoreTutorial 03"; });
        clickAtRest(ann, "free_btn");
        ann.waitFor("the tour's end", [](const Node& node) { return node.symbol == "StoreTutorial 04"; });
        clickAtRest(ann, "close_btn");
        for (DrivenClient* client : {&ann, &bob}) {
            EXPECT_THAT(client->errors(), testing::IsEmpty());
            // Both clients have to leave properly here, since the second half of the test reads
            // what their profiles and the server have kept.
            EXPECT_EQ(client->quit(), 0);
        }
    }

    // The next start: straight to the home screen, into the room and through a turn, with nothing taught again.
    DrivenClient ann = player("Ann");
    DrivenClient bob = player("Bob");
    for (DrivenClient* client : {&ann, &bob}) {
        // Reaching the home screen without a login shows that the profile was recognised; the
        // checks after it rule out the first guess and the first challenge.
        client->waitForPath("playOnline_btn");
        EXPECT_FALSE(showsPath(*client, "guessBtn"));
        EXPECT_FALSE(showsPath(*client, "slot1.check"));
        enterFirstRoom(*client);
    }
    DrivenClient& first = support::chooser({&ann, &bob});
    DrivenClient& second = &first == &ann ? bob : ann;
    for (DrivenClient* client : {&ann, &bob})
        EXPECT_FALSE(showsSymbol(*client, "Help_4"));
    // With false, the turn neither waits for the arrow nor closes a help, and it fails if the
    // arrow remains after the stroke or the guesser's help is open.
    playTurn(first, second, false);
    for (DrivenClient* client : {&ann, &bob}) {
        EXPECT_FALSE(showsPath(*client, "Anim_arrow"));
        EXPECT_FALSE(showsSymbol(*client, "Help_2"));
    }
    clickAtRest(ann, "btnComp.homeBtn");
    ann.waitForPath("playOnline_btn");
    clickAtRest(ann, "btnComp.helpBtn");
    // The help asked for by hand opens at its first page. Waiting for it gives the tour a chance
    // to show up before its four steps are ruled out.
    ann.waitFor("the help", [](const Node& node) { return node.symbol == "Help_1"; });
    for (const auto* step : {"StoreTutorial 01", "StoreTutorial 02", "StoreTutorial 03", "StoreTutorial 04"})
        EXPECT_FALSE(showsSymbol(ann, step)) << "the shop's tour is over";
    for (DrivenClient* client : {&ann, &bob}) {
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        EXPECT_EQ(client->quit(), 0);
    }
}

TEST_F(FirstUseJourney, ClosedPopupsAndALostServerNeverLeaveAnEmptyScreen)
{
    DrivenClient kim = player("Kim");
    guessDoodleAndSignIn(kim, "Kim", {"dog"});

    // The first challenge closed unsent: the home screen with its top bar.
    clickAtRest(kim, "close_btn");
    kim.waitForPath("playOnline_btn");
    kim.waitForPath("btnComp.homeBtn");
    shot(kim, "5-closed-challenge");

    // A challenge under way when the server goes away: the reconnection brings the home screen back.
    clickAtRest(kim, "playChallenges_btn");
    clickAtRest(kim, "slot1.check");
    kim.click("continue_btn");
    // The send button proves that the drawing screen is open before the server is killed;
    // otherwise the loss could strike on an earlier screen.
    kim.waitForPath("drawingBar.sendBtn");
    m_server.kill();
    std::string reconnect = kim.waitForText("Reconnect").path;
    // The text found is a child of the button to click, so its last step is cut off:
    // "popup.btn.text" becomes "popup.btn".
    reconnect = reconnect.substr(0, reconnect.rfind(".text"));
    // The server is started again before the click, so that the reconnection finds it.
    m_server.restart();
    clickAtRest(kim, reconnect);
    const auto deadline = support::secondsFromNow(30);
    // Both must hold: the drawing screen gone and the home screen shown. One without the other
    // would be a leftover screen or an empty one. The deadline of 30 seconds ends the polling.
    while (showsPath(kim, "drawingBar.sendBtn") || !showsPath(kim, "playOnline_btn")) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the lobby did not come back";
    }
    kim.waitForPath("btnComp.homeBtn");
    EXPECT_FALSE(showsPath(kim, "slot1.check"));

    // The help pages closed half way, and the play help closed instead of continued: the room is entered.
    clickAtRest(kim, "btnComp.helpBtn");
    clickAtRest(kim, "continueBtn");
    // The second page shows that the help was under way when it is closed, not just opened.
    kim.waitFor("the second help page", [](const Node& node) { return node.symbol == "Help_2"; });
    clickAtRest(kim, "close_btn");
    enterFirstRoom(kim);
    kim.waitForText("Let's play!");
    clickAtRest(kim, "close_btn");
    // This text belongs to the room, so closing the play help must have led in and not back.
    kim.waitForText("Invite friends");
    shot(kim, "6-room");
    EXPECT_THAT(kim.errors(), testing::IsEmpty());
    EXPECT_EQ(kim.quit(), 0);
}

} // namespace
