/*
 * Plays whole matches between two off-screen clients through the game's buttons and chat, and
 * reads the CPU time and memory of the client processes from outside. The idle figure comes first,
 * while no match is running; then the matches follow one another in the same two processes, so
 * that memory kept from match to match shows. The helpers find out whose turn it is and how far it
 * has come from the clients' node trees, and wait for a node before they go on. A step that does
 * not come about ends the bench with an exception.
 */
#include "bench/PlayBench.h"

#include "bench/ProcessFigures.h"
#include "journeys/AtRest.h"
#include "support/DrivenClient.h"
#include "support/Newcomer.h"
#include "support/ServerProcess.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace tools {

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;
using Clock = std::chrono::steady_clock;

/// Matches of two turns in a few seconds: the right guess ends the first turn, the second drawer gives up, and the
/// score board opens just before the next match begins. Every pause is as short as the client's animations allow;
/// no level, daily gift or hint advice comes between.
constexpr auto QUICK_MATCHES = R"(
[levels]
first_xp = 1000000
[daily]
tickets = 0
gold = 0
[match]
small_match_rounds = 1
[times]
choose = 8.0
draw = 30.0
hint_advice = 1000.0
all_guessed = 1.5
after_turn = 0.5
between_matches = 3.5
)";

constexpr int MATCHES = 20;
// Memory read after this match is the base of the growth figure, so what the clients load in the
// matches up to here does not count as growth.
constexpr int FIRST_MEASURED = 2;
// Waited out before the first CPU reading, so that work left over from opening the home screen
// stays out of the idle figure.
constexpr auto SETTLING = std::chrono::seconds(2);
constexpr auto IDLE_TIME = std::chrono::seconds(6);
constexpr auto CHAT = "leftTable.chatHolder.chatLabel.text";
constexpr std::string_view DRAW_THIS = "Draw this > ";

struct Player {
    DrivenClient client;
    // Set at this player's first guess and kept over all matches, as the guessing help is awaited
    // once for each player.
    bool taughtToGuess = false;
};

/// What the chat says to draw last.
std::string lastWordToDraw(const std::string& chat)
{
    // The chat may still hold the prompts of earlier turns, so the search runs from the end.
    const auto at = chat.rfind(DRAW_THIS);
    if (at == std::string::npos)
        return {};
    const auto from = at + DRAW_THIS.size();
    // In "Draw this > cat\nhi" the word starts at 12 and the line ends at 15, which leaves 3
    // letters. Without a line break the count is huge and substr takes the rest.
    return chat.substr(from, chat.find('\n', from) - from);
}

// Counts the prompts in the chat as it stands now, or 0 when the tree has no chat. A rising count
// shows a new prompt even when the same word comes twice.
std::size_t timesToDraw(DrivenClient& client)
{
    for (const Node& node : client.tree()) {
        if (node.path != CHAT)
            continue;
        std::size_t count = 0;
        for (auto at = node.text.find(DRAW_THIS); at != std::string::npos; at = node.text.find(DRAW_THIS, at + 1))
            ++count;
        return count;
    }
    return 0;
}

/// The player who is offered the words.
Player& chooser(std::array<Player, 2>& players)
{
    // Either client may be the drawer, so both are asked in turn until one shows the button or the
    // time is up.
    const auto deadline = support::secondsFromNow(30);
    while (Clock::now() < deadline) {
        for (Player& player : players)
            if (player.client.shows("easyBtn"))
                return player;
    }
    throw std::runtime_error("nobody was offered the words");
}

/// The drawer picks the easy word and draws two strokes; the guesser finds the word.
void playGuessedTurn(Player& drawer, Player& guesser)
{
    // Counted before the click; otherwise a prompt from an earlier turn could pass for this one
    // and the guesser would type an old word.
    const std::size_t before = timesToDraw(drawer.client);
    support::clickUntil(drawer.client, "easyBtn", "the word in the chat",
                        [&](const Node& node) { return node.path == CHAT && timesToDraw(drawer.client) > before; });
    const std::string word = lastWordToDraw(drawer.client.waitForPath(CHAT).text);
    if (word.empty())
        throw std::runtime_error("the drawer was given no word");
    // The strokes are placed by shares of the area's size: at 600 by 300 they use the offsets
    // (200, 100) and (400, 150).
    const Node canvas = drawer.client.waitForPath("drawingArea");
    drawer.client.drag("drawingArea", canvas.x + canvas.width / 3, canvas.y + canvas.height / 3);
    drawer.client.drag("drawingArea", canvas.x + canvas.width * 2 / 3, canvas.y + canvas.height / 2);
    // exchange returns the old value and sets the flag, so this block runs at a player's first
    // guess and is skipped at later ones.
    if (!std::exchange(guesser.taughtToGuess, true)) {
        guesser.client.waitFor("the guessing help", [](const Node& node) { return node.symbol == "Help_2"; });
        support::clickAtRest(guesser.client, "close_btn");
    }
    guesser.client.click("leftTable.chatHolder.textInput");
    guesser.client.type(word);
    guesser.client.key("Return");
    guesser.client.waitFor("the right guess", [](const Node& node) { return node.text.starts_with("You got it!"); });
}

/// The drawer picks a word and gives up at once.
void playSkippedTurn(Player& drawer)
{
    support::clickUntil(drawer.client, "easyBtn", "the drawing tools",
                        [](const Node& node) { return node.path == "bottonBar.drawingBar.giveupBtn"; });
    support::clickAtRest(drawer.client, "bottonBar.drawingBar.giveupBtn");
    // Waiting for the unguessed word keeps the caller from going on, and from reading memory,
    // before the turn has ended.
    drawer.client.waitForPath("unguessedWord_label.text");
}

void playMatch(std::array<Player, 2>& players)
{
    Player& first = chooser(players);
    // chooser returns a reference into the array, so comparing addresses tells which of the two is
    // the guesser.
    Player& second = &first == players.data() ? players[1] : players[0];
    playGuessedTurn(first, second);
    playSkippedTurn(chooser(players));
}

double residentMegabytes(const std::array<Player, 2>& players)
{
    double largest = 0;
    for (const Player& player : players)
        largest = std::max(largest, bench::residentKilobytes(player.client.pid()) / 1024);
    return largest;
}

// Returns CPU time as a percentage of one core: 0.12 seconds used in 6 seconds make 2. Several
// busy threads could bring it above 100.
double idleCpuPercent(DrivenClient& client)
{
    client.waitForPath("playOnline_btn");
    std::this_thread::sleep_for(SETTLING);
    const double before = bench::cpuSeconds(client.pid());
    const auto began = Clock::now();
    std::this_thread::sleep_for(IDLE_TIME);
    const double used = bench::cpuSeconds(client.pid()) - before;
    // Divides by the time that really passed, since a sleep may last longer than asked.
    return 100 * used / std::chrono::duration<double>(Clock::now() - began).count();
}

} // namespace

void benchPlay(const Report& report)
{
    // Declared before the players and so destroyed after them: the server outlives its clients
    // even when an exception ends the bench.
    support::ServerProcess server(QUICK_MATCHES);
    const auto options = [&](const std::string& name) {
        return std::vector<std::string>{"--server=" + server.url(), "--profile=" + server.folder() + "/" + name};
    };
    std::array<Player, 2> players{Player{DrivenClient(options("Ann"))}, Player{DrivenClient(options("Bob"))}};
    support::comeHomeAsANewGuest(players[0].client, "Ann");
    report("idle_cpu_percent", idleCpuPercent(players[0].client));

    support::enterFirstRoom(players[1].client, "Bob");
    players[0].client.click("playOnline_btn");
    players[0].client.waitForText("Prev room");
    players[0].client.click("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn");
    support::clickAtRest(players[0].client, "continueBtn");

    double early = 0;
    for (int match = 1; match <= MATCHES; ++match) {
        playMatch(players);
        if (match == FIRST_MEASURED) {
            early = residentMegabytes(players);
            report("client_rss_mb", early);
        }
    }
    // A ratio, so 1 means no growth, and 200 MB before and 220 MB after give 1.1. Each reading
    // takes whichever client is larger at that moment.
    report("client_rss_growth", residentMegabytes(players) / early);
    for (Player& player : players) {
        if (const auto errors = player.client.errors(); !errors.empty())
            throw std::runtime_error("a client raised: " + errors.front());
        player.client.quit();
    }
}

} // namespace tools
