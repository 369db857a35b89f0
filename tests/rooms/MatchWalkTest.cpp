/*
 * Lets six players act at random on a room for thousands of steps and checks after each step that
 * no rule about gold or hints is broken. A step picks a player, performs one action, legal or not,
 * and then reads all inboxes, which also supplies the words used for later guesses. When the steps
 * are done, time is advanced to see that the match still moves. The seed feeds both the lobby and
 * the dice, so a failing walk can be repeated.
 */
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"
#include "rooms/Lobby.h"
#include "rooms/Messages.h"

#include <algorithm>

namespace server::testing {
namespace {

namespace match = protocol::match;
using protocol::Message;

/// Players who do anything at any moment, cheats included, with what each of them has been told.
class Walk {
public:
    // The members are initialised in declaration order, and the room id needs the lobby first.
    // Only the id is kept because a room can end during the walk.
    explicit Walk(unsigned seed) : m_lobby(seed), m_dice(seed), m_roomId(m_lobby.match().id())
    {
        for (const char* name : {"Ann", "Bea", "Cid", "Dee", "Eve", "Flo"})
            m_players.push_back({&m_lobby.client(name)});
    }

    void step()
    {
        auto& player = m_players[roll(m_players.size())];
        // Taken before the action so that check() can compare. The other players are checked
        // against their current gold, so for them no change is measured, but their messages are
        // still read and their hints counted.
        const int before = m_lobby.gold(*player.client);
        act(player);
        for (auto& each : m_players)
            check(each, &each == &player ? before : m_lobby.gold(*each.client));
        // A room may disappear only when nobody is seated; any other loss stops the walk.
        ASSERT_TRUE(m_lobby.registry.find(m_roomId) || seated() == 0) << "the room failed";
    }

    /// With two players seated, something new must happen within the longest turn and the pause after a match.
    void checkNotStuck()
    {
        // Fills up to two players, the fewest a match runs with.
        for (auto& player : m_players) {
            if (!player.seated && seated() < 2)
                sit(player);
        }
        // Old messages have to go, or a turn from before the wait would count as movement.
        for (auto& player : m_players)
            player.client->take();
        m_lobby.advance(m_lobby.rules.times.choose + 2 * m_lobby.rules.times.draw + m_lobby.rules.times.betweenMatches);
        bool moved = false;
        for (auto& player : m_players) {
            for (const auto& message : player.client->take())
                moved = moved || message.type() == "draw" || message.type() == "turn" || message.type() == "win";
        }
        EXPECT_TRUE(moved);
    }

private:
    // What the walk remembers of a player: the words last offered and how often each hint has come
    // since the last reset.
    struct Player {
        FakeClient* client;
        bool seated = false;
        std::array<std::string, 3> offer;
        std::map<std::string, int> bought;
    };

    // The distribution includes both ends, so below must be at least 1: with 0 the subtraction
    // would wrap around.
    std::size_t roll(std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(m_dice); }

    int seated() const { return static_cast<int>(std::ranges::count(m_players, true, &Player::seated)); }

    void sit(Player& player)
    {
        // A room ends with its last player, or when nobody comes.
        if (!m_lobby.registry.find(m_roomId))
            m_roomId = m_lobby.match().id();
        m_lobby.sit(*player.client, *m_lobby.registry.find(m_roomId));
        player.seated = true;
    }

    void act(Player& player)
    {
        static const std::array<const char*, 5> HINTS{"HintPhrase", "HintNumberOfLetters", "HintLetter", "HintVowel",
                                                      "HintPhraseAll"};
        static const std::array<const char*, 5> GOODS{"Pencil", "Size16", "AllStrokes", "StencilStar", "Nope"};
        if (!player.seated) {
            // One time in three the player sits down; otherwise 0 to 29 seconds pass.
            if (roll(3) == 0)
                sit(player);
            else
                m_lobby.advance(static_cast<double>(roll(30)));
            return;
        }
        auto& client = *player.client;
        // Twelve of the fourteen numbers are actions of a client; 12 and 13 let time pass.
        switch (roll(14)) {
        case 0:
            m_lobby.leave(client);
            player.seated = false;
            break;
        case 1: {
            // Gives 0 to 3, one more than there are words, so the invalid choice 3 is sent too but
            // leaves m_chosen alone. A player who isn't drawing may also send a choice, from an
            // older offer or none.
            const auto hardness = roll(4);
            if (hardness < player.offer.size())
                m_chosen = player.offer[hardness];
            m_lobby.say(client, Message("chooseWord", static_cast<int>(hardness)));
            break;
        }
        case 2:
            m_lobby.say(client, match::request::Guess{m_chosen});
            break;
        case 3:
            m_lobby.say(client, match::request::Guess{"a line\nSystem: nonsense"});
            break;
        case 4:
            // Each hint goes out with a letter and then another without one, whichever kind it is,
            // so badly formed requests occur as well.
            m_lobby.say(client, Message("hint", HINTS[roll(HINTS.size())], std::string(1, "aeiouy"[roll(6)])));
            m_lobby.say(client, Message("hint", HINTS[roll(HINTS.size())]));
            break;
        case 5:
            m_lobby.say(client, Message("addTime"));
            break;
        case 6:
            m_lobby.say(client, Message("skipRound"));
            break;
        case 7:
            m_lobby.say(client, Message("inroundplay"));
            break;
        case 8:
            m_lobby.say(client, Message("playAgain"));
            break;
        case 9:
            m_lobby.say(client, Message("buy", GOODS[roll(GOODS.size())]));
            break;
        case 10:
            // The roll gives -1 to 3, covering values that the player may not use.
            m_lobby.say(client,
                        protocol::drawing::LineDraw{0, 0, 0, 0.5, 0.5, 0, 0.01, static_cast<int>(roll(5)) - 1, 8});
            break;
        case 11:
            m_lobby.say(client, Message("getUserData"));
            break;
        default:
            m_lobby.advance(static_cast<double>(roll(40)));
        }
    }

    /// What each message says of the balance; nothing for a message that says nothing of it.
    static std::optional<int> balanceIn(const Message& message)
    {
        // The position of the balance within each kind of message.
        static const std::map<std::string, std::size_t, std::less<>> AT{
            {"hintPhrase", 1},           {"hintNumberOfLetters", 1},
            {"hintLetter", 1},           {"hintVowel", 2},
            {"hintVowelNotFound", 1},    {"addTime", 2},
            {"transactionCompleted", 1}, {"updateMoney", 0}};
        const auto at = AT.find(message.type());
        // A hint whose last value isn't "-1" was bought by someone else and says nothing of this
        // player's gold.
        if (at == AT.end() || (message.type().starts_with("hint") && message.getString(message.size() - 1) != "-1"))
            return std::nullopt;
        return message.getInt(at->second);
    }

    // Empties the player's inbox and holds it against the balance: a fall must be announced with
    // the new amount, and a rise needs a win.
    void check(Player& player, int before)
    {
        const int now = m_lobby.gold(*player.client);
        EXPECT_GE(now, 0);
        bool told = false;
        bool paid = false;
        for (const auto& message : player.client->take()) {
            // A new turn allows the same hints again. Messages are read in order, so hints before
            // the reset count for the old turn.
            if (message.type() == "reset")
                player.bought.clear();
            // The three words stand at the even positions, easy to hard, matching the choice
            // numbers 0 to 2.
            if (message.type() == "draw")
                player.offer = {message.getString(0), message.getString(2), message.getString(4)};
            if (message.type() == "win")
                paid = true;
            if (const auto balance = balanceIn(message)) {
                // One matching message is enough: two hints bought in one step name two balances,
                // and only the later one is the present one.
                told = told || *balance == now;
                if (message.type().starts_with("hint")) {
                    // Counted by kind and first value, so two different letters are separate
                    // purchases while a repeat brings the count to 2 and fails.
                    EXPECT_EQ(++player.bought[message.type() + message.getString(0)], 1) << message.type();
                }
            }
        }
        if (now < before) {
            EXPECT_TRUE(told) << player.client->player << " paid " << before - now << " unannounced";
        }
        if (now > before) {
            EXPECT_TRUE(paid) << player.client->player << " gained " << now - before << " for nothing";
        }
    }

    Lobby m_lobby;
    std::mt19937 m_dice;
    std::string m_roomId;
    std::vector<Player> m_players;
    /// The word last picked, which may be the one drawn.
    std::string m_chosen;
};

TEST(MatchWalk, NoWalkOfPlayersLeavesAMatchStuckOrABalanceWrong)
{
    // The trace adds the seed to each failure, which is all that is needed to run that walk again.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Walk walk(seed);
        // A fatal failure only returns from step(), so the loop has to look for it to stop.
        for (int step = 0; step < 3000 && !::testing::Test::HasFatalFailure(); ++step)
            walk.step();
        walk.checkNotStuck();
    }
}

} // namespace
} // namespace server::testing
