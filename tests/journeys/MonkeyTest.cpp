#include "support/DrivenClient.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace {

using support::DrivenClient;
using Node = DrivenClient::Node;

/// A number from the environment, or the fallback.
std::uint64_t setting(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : fallback;
}

const std::vector<std::string> KEYS = {"Return", "Enter",  "Backspace",  "Del",       "Esc",    "Tab",
                                       "Left",   "Right",  "Up",         "Down",      "Home",   "End",
                                       "PgUp",   "PgDown", "Space",      "Ctrl+A",    "Ctrl+C", "Ctrl+V",
                                       "Ctrl+X", "Ctrl+Z", "Shift+Left", "Shift+Tab", "F1",     "Alt+F4"};

const std::vector<std::string> TEXTS = {"dog",
                                        "cat",
                                        "Annabel",
                                        "Zoë Ångström",
                                        "straße",
                                        "日本語のテキスト",
                                        "🙂🎨🐕",
                                        "مرحبا بالعالم",
                                        "<b>bold</b>&amp;",
                                        "%s %d {} %n",
                                        "'; DROP TABLE players; --",
                                        "\\\\ \" '",
                                        "   ",
                                        "0",
                                        "-1",
                                        "99999999999999"};

/// The characters of random text: ASCII, accented, other scripts and characters beyond sixteen bits.
const std::vector<std::string> CHARACTERS = {"a",  "Z",  "7", " ",    ".", "!",  "é", "ß", "ж", "Ω",
                                             "中", "ツ", "ا", "🙂", "𝄞", "\t", "~", "@", "#", "ñ"};

const std::vector<std::pair<int, int>> SIZES = {{1024, 768}, {800, 600}, {2560, 1440}};

/// A node that is one of the ways back to the lobby: a dialog's answer, a popup's close, the home button.
bool leadsBack(const Node& node)
{
    static const std::vector<std::string> names = {
        "okBtn",   "continueBtn", "collectBtn",   "collect_btn", "notNow_btn", "closeBtn",  "close_btn",     "close",
        "homeBtn", "gobackBtn",   "backMenu_btn", "return_btn",  "quitBtn",    "cancelBtn", "playOnline_btn"};
    const std::string leaf = node.path.substr(node.path.rfind('.') + 1);
    return node.input && node.width > 0 && node.height > 0 && std::ranges::find(names, leaf) != names.end();
}

/// Random presses, drags, typing, keys and resizes on a few clients of one real server, which is killed and started
/// again now and then. After each batch every client must answer and have raised nothing, and at the end each must
/// find its way back to the lobby: the list of rooms, reached by the ways a player takes back (a dialog's answer, a
/// popup's close, the home button, the first use walked through).
class Monkey {
public:
    Monkey(std::uint64_t seed, std::uint64_t actions) : m_seed(seed), m_actions(actions), m_random(seed) {}

    void run()
    {
        const int clients = 2 + static_cast<int>(below(2));
        for (int index = 0; index < clients; ++index) {
            m_players.push_back({.name = "Monkey" + std::to_string(index)});
            m_players.back().profile = m_server.folder() + "/" + m_players.back().name;
            start(m_players.back());
            // Most go wild from a returning profile, having walked the first use once; some from a fresh one.
            if (below(4) != 0)
                reachLobby(m_players.back());
        }
        for (m_step = 0; m_step < m_actions; ++m_step) {
            act();
            if (m_step % 25 == 24)
                check();
            // Now and then one client finds its way back in the middle of the run too.
            if (m_step % 1'000 == 999) {
                serverUp();
                reachLobby(m_players[below(m_players.size())]);
            }
            if (m_step % 10'000 == 9'999)
                std::cerr << "monkey: " << m_step + 1 << " actions played\n";
        }
        serverUp();
        check();
        for (Player& player : m_players)
            reachLobby(player);
        for (Player& player : m_players)
            if (const int exitCode = player.client->quit(); exitCode != 0)
                throw std::runtime_error(player.name + " ended with " + std::to_string(exitCode));
        std::cerr << "monkey: " << m_actions << " actions on " << m_players.size() << " clients, the server killed "
                  << m_serverKills << " times, a client restarted " << m_clientRestarts << " times, " << m_seen.size()
                  << " named nodes seen, back in the lobby " << m_lobbyReturns << " times\n";
    }

    /// What to reproduce a failure with.
    std::string story()
    {
        std::ostringstream out;
        out << "seed " << m_seed << ", step " << m_step << " of " << m_actions << "; the last actions:\n";
        for (const std::string& line : m_log)
            out << "  " << line << '\n';
        for (const Player& player : m_players)
            if (const auto exitCode = player.client ? player.client->exited() : std::nullopt)
                out << player.name << " has ended with " << *exitCode << '\n';
        return out.str();
    }

private:
    struct Player {
        std::string name;
        std::string profile;
        std::unique_ptr<DrivenClient> client;
        std::vector<Node> nodes;
        int width = 1024;
        int height = 768;
    };

    std::uint64_t below(std::uint64_t bound)
    {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(m_random);
    }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    template <class T>
    const T& pick(const std::vector<T>& values)
    {
        return values[below(values.size())];
    }

    void note(const std::string& line)
    {
        m_log.push_back(std::to_string(m_step) + " " + line);
        if (m_log.size() > 60)
            m_log.pop_front();
    }

    std::string send(Player& player, const std::string& command)
    {
        note(player.name + ": " + command);
        player.client->send(command);
        return command;
    }

    void start(Player& player)
    {
        player.client = std::make_unique<DrivenClient>(
            std::vector<std::string>{"--server=" + m_server.url(), "--profile=" + player.profile});
        player.width = 1024;
        player.height = 768;
        player.nodes.clear();
        note(player.name + ": started on " + player.profile);
    }

    std::string point(const Player& player)
    {
        return std::to_string(between(0, player.width)) + " " + std::to_string(between(0, player.height));
    }

    /// A point within a node that takes input, most often a button or a text field, so that deep screens are
    /// reached; any point when the client shows none.
    std::string pointOnNode(Player& player)
    {
        if (player.nodes.empty() || below(8) == 0)
            look(player);
        std::vector<const Node*> targets;
        for (const Node& node : player.nodes)
            if (node.input && node.width > 0 && node.height > 0)
                targets.push_back(&node);
        if (targets.empty())
            return point(player);
        const Node& node = *pick(targets);
        return std::to_string(node.x + between(0.1, 0.9) * node.width) + " " +
               std::to_string(node.y + between(0.1, 0.9) * node.height);
    }

    void look(Player& player)
    {
        player.nodes = player.client->tree();
        for (const Node& node : player.nodes)
            m_seen.insert(node.path);
    }

    std::string text()
    {
        if (below(3) == 0)
            return pick(TEXTS);
        const std::uint64_t length = below(8) == 0 ? 100 + below(400) : 1 + below(20);
        std::string text;
        for (std::uint64_t index = 0; index < length; ++index)
            text += pick(CHARACTERS);
        return text;
    }

    void act()
    {
        if (m_serverDownFor > 0 && --m_serverDownFor == 0) {
            m_server.restart();
            note("server: restarted");
        }
        Player& player = m_players[below(m_players.size())];
        const std::uint64_t roll = below(1000);
        if (roll < 400) {
            const std::string at = pointOnNode(player);
            send(player, "press " + at);
            send(player, "release " + at);
            player.nodes.clear();
        } else if (roll < 500) {
            send(player, "press " + (below(2) == 0 ? pointOnNode(player) : point(player)));
            for (std::uint64_t step = below(8); step > 0; --step)
                send(player, "move " + point(player));
            send(player, "release " + point(player));
            player.nodes.clear();
        } else if (roll < 600) {
            send(player, (below(2) == 0 ? "press " : "release ") + point(player));
        } else if (roll < 700) {
            send(player, "type " + text());
        } else if (roll < 800) {
            send(player, "key " + pick(KEYS));
        } else if (roll < 830) {
            resize(player);
        } else if (roll < 950) {
            // Time for the game to move on: a popup to spring, a turn to pass.
            look(player);
            note(player.name + ": tree");
        } else if (roll < 970) {
            std::this_thread::sleep_for(std::chrono::milliseconds(below(200)));
            note("waited");
        } else if (roll < 990) {
            joinRoom(player);
        } else if (roll < 995) {
            restartServer();
        } else {
            restartClient(player);
        }
    }

    void resize(Player& player)
    {
        if (below(3) == 0) {
            player.width = static_cast<int>(200 + below(2400));
            player.height = static_cast<int>(150 + below(1450));
        } else {
            std::tie(player.width, player.height) = pick(SIZES);
        }
        send(player, "resize " + std::to_string(player.width) + " " + std::to_string(player.height));
        player.nodes.clear();
    }

    void click(Player& player, const Node& node)
    {
        const std::string at = std::to_string(node.centerX()) + " " + std::to_string(node.centerY());
        send(player, "press " + at);
        send(player, "release " + at);
    }

    /// Sits down in the room in the middle of the list, as one who wants a match does, so that the clients meet in
    /// matches.
    void joinRoom(Player& player)
    {
        serverUp();
        reachLobby(player);
        const auto nodes = player.client->tree();
        const auto room = std::ranges::find_if(nodes.rbegin(), nodes.rend(), [](const Node& node) {
            return node.input && node.path.starts_with("rooms.centerRoom.") && node.path.ends_with(".playBtn");
        });
        if (room != nodes.rend())
            click(player, *room);
        player.nodes.clear();
    }

    void serverUp()
    {
        if (m_serverDownFor == 0)
            return;
        m_serverDownFor = 0;
        m_server.restart();
        note("server: restarted before a way back to the lobby");
    }

    void restartServer()
    {
        if (!m_server.running())
            return;
        m_server.kill();
        ++m_serverKills;
        m_serverDownFor = 1 + below(60);
        note("server: killed for " + std::to_string(m_serverDownFor) + " actions");
    }

    void restartClient(Player& player)
    {
        ++m_clientRestarts;
        if (below(2) == 0) {
            note(player.name + ": quit");
            if (const int exitCode = player.client->quit(); exitCode != 0)
                throw std::runtime_error(player.name + " ended with " + std::to_string(exitCode));
        } else {
            note(player.name + ": killed");
        }
        player.client.reset();
        if (below(5) == 0) {
            std::filesystem::remove_all(player.profile);
            note(player.name + ": fresh profile");
        }
        start(player);
    }

    /// Every client answers and has raised nothing; the server runs unless it was killed.
    void check()
    {
        for (Player& player : m_players) {
            const auto errors = player.client->errors();
            if (!errors.empty())
                throw std::runtime_error(player.name + " raised " + testing::PrintToString(errors));
        }
        if (m_serverDownFor == 0 && !m_server.running())
            throw std::runtime_error("The server ended by itself");
    }

    /// Takes the ways back that a player takes until the client shows the list of rooms.
    void reachLobby(Player& player)
    {
        const auto deadline = support::secondsFromNow(90);
        std::string clicked;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto nodes = player.client->tree();
            const auto shows = [&](const std::string& path) {
                return std::ranges::any_of(nodes, [&](const Node& node) { return node.path == path && node.input; });
            };
            const auto clickOn = [&](const Node& node) { click(player, node); };
            // Popups reuse names: of two nodes at one path, the front one is the one to click.
            const auto click = [&](const std::string& path) {
                clickOn(*std::ranges::find(nodes.rbegin(), nodes.rend(), path, &Node::path));
            };
            if (shows("rooms.prevBtn")) {
                note(player.name + ": in the lobby");
                ++m_lobbyReturns;
                return;
            }
            // The platform's dialogs lie over everything, the first use too: a sign-in form can wait under a purchase.
            const auto dialog = std::ranges::find_if(nodes.rbegin(), nodes.rend(), [](const Node& node) {
                return node.path.starts_with("standInDialogs.") && leadsBack(node);
            });
            if (dialog != nodes.rend()) {
                clickOn(*dialog);
            } else if (shows("guessBtn") && shows("textInput")) {
                // The first use: the dog to guess, then the guest's sign-in form.
                click("textInput");
                send(player, "key Ctrl+A");
                send(player, "type dog");
                click("guessBtn");
            } else if (shows("playBtn")) {
                if (shows("typeUsername_label")) {
                    click("typeUsername_label");
                    send(player, "key Ctrl+A");
                    send(player, "type " + player.name);
                }
                if (shows("checks_2"))
                    click("checks_2");
                click("playBtn");
            } else if (const auto tour = std::ranges::find_if(
                           nodes.rbegin(), nodes.rend(),
                           [](const Node& node) { return node.symbol.starts_with("StoreTutorial"); });
                       tour != nodes.rend()) {
                // The shop's tour waits for its own copy of the button that it points at, before all else.
                const auto button = std::find_if(tour.base(), nodes.end(), [](const Node& node) {
                    return node.input && node.width > 0 && node.symbol.empty() && !node.path.empty();
                });
                if (button != nodes.end())
                    clickOn(*button);
            } else if (const auto back = std::ranges::find_if(nodes.rbegin(), nodes.rend(), leadsBack);
                       back != nodes.rend()) {
                // A player who clicked and saw nothing yet waits for the click's effect before clicking again.
                if (back->path == clicked)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                clicked = back->path;
                clickOn(*back);
            } else {
                send(player, "key Esc");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        player.client->report(player.name + " found no way back to the lobby");
        throw std::runtime_error(player.name + " found no way back to the lobby");
    }

    std::uint64_t m_seed;
    std::uint64_t m_actions;
    std::mt19937_64 m_random;
    support::ServerProcess m_server;
    std::vector<Player> m_players;
    std::deque<std::string> m_log;
    std::uint64_t m_step = 0;
    std::uint64_t m_serverDownFor = 0;
    int m_serverKills = 0;
    int m_clientRestarts = 0;
    int m_lobbyReturns = 0;
    std::set<std::string> m_seen;
};

// PLUMAROO_MONKEY_SEED and PLUMAROO_MONKEY_ACTIONS choose another run; the seed of a failing run is printed.
TEST(Monkey, RandomInputOnSeveralClientsWithTheServerKilledRaisesNothingAndEndsInTheLobby)
{
    const std::uint64_t seed = setting("PLUMAROO_MONKEY_SEED", 4);
    Monkey monkey(seed, setting("PLUMAROO_MONKEY_ACTIONS", 400));
    std::cerr << "monkey seed " << seed << '\n';
    try {
        monkey.run();
    } catch (const std::exception& error) {
        FAIL() << error.what() << '\n' << monkey.story();
    }
}

} // namespace
