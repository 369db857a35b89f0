#include "WireClient.h"

#include "protocol/messages/Challenges.h"
#include "rooms/Pictures.h"
#include "server/host/Crypto.h"
#include "server/host/Server.h"
#include "server/rules/Rules.h"
#include "support/ServerProcess.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

namespace server {
namespace {

using protocol::FrameKind;
using protocol::Message;
using Clock = std::chrono::steady_clock;
namespace challenges = protocol::challenges;

/// A day, as the game has it: the test runs the clock out itself, while the server is down.
constexpr const char* RULES = "[challenges]\nduration = 86400.0\n";
constexpr std::chrono::milliseconds LONGEST_LIFE{400};
constexpr std::chrono::seconds ANSWER_TIME{10};
const protocol::Pairs JOIN_DATA{{"version", "40"}, {"name", "Kit"}, {"gender", "female"}};

int setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

/// What a challenge pays or costs a player, as the test worked it out from the answers it got or as the
/// database holds it.
struct Purse {
    int gold = 0;
    int xp = 0;
    bool operator==(const Purse&) const = default;
};

struct Guest {
    std::string device;
    std::string id;
    Purse held;
    std::unique_ptr<WireClient> client;
};

/// A challenge's way from the drawing to the collections, one step at a time; asking for a collection again must
/// pay nothing more.
enum class Stage { Publish, Join, Guess, Ended, CollectCreator, CollectGuesser, AskAgain, AskGuesserAgain, Done };

struct Round {
    Guest creator;
    Guest guesser;
    std::string challenge;
    std::string word;
    Stage stage = Stage::Publish;
    /// The guess was right and the server has counted it: the challenge may end.
    bool guessed = false;
    bool ended = false;
    /// The step whose answer never came.
    std::optional<Stage> unsure;
};

/// A creator publishes a challenge for everyone, a stranger pays to join it and guesses the word, the challenge
/// ends, and both collect, while the server is killed at random moments and started again on its folder. After each
/// start every purse must hold what the answers said, and of a step whose answer never came, all of it or none.
class ChallengeKillRun {
public:
    explicit ChallengeKillRun(unsigned seed)
        : m_random(seed),
          m_rules(Rules::load(Server::defaultShareFolder() + "/rules.toml", m_server.folder() + "/rules.toml"))
    {
    }

    void liveAndDie()
    {
        // Drawn here, as the steps draw from the same source while the killer waits.
        const std::chrono::milliseconds lifetime(m_lifetimes(m_random));
        std::jthread killer([this, lifetime] {
            std::this_thread::sleep_for(lifetime);
            m_server.kill();
        });
        play([] { return false; });
        killer.join();
        endGuessedChallenges();
        m_server.restart();
        check(fmt::format("after kill {}", ++m_kills));
    }

    /// Plays on without a kill until every round is done, then the books must hold.
    void finish()
    {
        m_opening = false;
        int steps = 0;
        while (std::ranges::any_of(m_rounds, [](const Round& round) { return round.stage != Stage::Done; }) &&
               ++steps < 40) {
            play([&] { return true; });
            endGuessedChallenges();
            m_server.kill();
            m_server.restart();
            check("at the end");
        }
        EXPECT_TRUE(std::ranges::all_of(m_rounds, [](const Round& round) { return round.stage == Stage::Done; }));
    }

    std::string summary() const
    {
        static const std::map<Stage, const char*> NAMES{{Stage::Publish, "publish"},
                                                        {Stage::Join, "join"},
                                                        {Stage::Guess, "guess"},
                                                        {Stage::CollectCreator, "creator's collection"},
                                                        {Stage::CollectGuesser, "winner's collection"},
                                                        {Stage::AskAgain, "creator's collection again"},
                                                        {Stage::AskGuesserAgain, "winner's collection again"}};
        std::vector<std::string> cut;
        for (const auto& [stage, counts] : m_cut)
            cut.push_back(fmt::format("{} {} ({} done)", NAMES.at(stage), counts.first, counts.second));
        const auto done = std::ranges::count(m_rounds, Stage::Done, &Round::stage);
        return fmt::format("{} kills; cut short: {}; {} challenges published, guessed, paid and asked again", m_kills,
                           fmt::join(cut, ", "), done);
    }

private:
    /// One pass over the rounds and their next steps until the server dies or `once` says so.
    void play(const std::function<bool()>& once)
    {
        for (Round& round : m_rounds)
            for (Guest* guest : {&round.creator, &round.guesser})
                guest->client.reset();
        while (true) {
            // A new round opens once no other waits for its stranger, so that the stranger joins this one.
            if (m_opening && std::ranges::none_of(m_rounds, [](const Round& round) {
                    return round.stage == Stage::Publish || round.stage == Stage::Join;
                }))
                open();
            for (Round& round : m_rounds)
                if (!step(round))
                    return;
            if (once())
                return;
        }
    }

    void open()
    {
        Round& round = m_rounds.emplace_back();
        round.creator.device = fmt::format("c{:039}", m_rounds.size());
        round.guesser.device = fmt::format("g{:039}", m_rounds.size());
        round.creator.held = round.guesser.held = {m_rules.newPlayer.gold, 0};
    }

    /// Takes the round's next step; false once the server is gone.
    bool step(Round& round)
    {
        const auto& rules = m_rules.challenges;
        switch (round.stage) {
        case Stage::Publish:
            return ask(round, round.creator, "DrawingRoomV010300", {},
                       Message("sendChallenge", "", "", 0, server::testing::jpeg(706, 492), "Kit"),
                       challenges::ChallengeSent::TYPE, {rules.publishGold, 0}, Stage::Join);
        case Stage::Join:
            return ask(round, round.guesser, "ChallengesRoomV010300", {}, Message("addToChallenge", "Kit", "female"),
                       challenges::AddedToChallenge::TYPE, {-rules.publicPrice, 0}, Stage::Guess);
        case Stage::Guess:
            return guess(round);
        case Stage::Ended:
            return true;
        case Stage::CollectCreator:
            return ask(round, round.creator, "ChallengeRoomV010300", collecting(round), {},
                       challenges::ChallengeData::TYPE, {rules.creatorGold, rules.creatorXp}, Stage::CollectGuesser);
        case Stage::CollectGuesser:
            return ask(round, round.guesser, "ChallengeRoomV010300", collecting(round), {},
                       challenges::ChallengeData::TYPE, {rules.gold[0] * rules.hardness[0], rules.xp[0]},
                       Stage::AskAgain);
        case Stage::AskAgain:
            return ask(round, round.creator, "ChallengeRoomV010300", collecting(round), {},
                       challenges::ChallengeData::TYPE, {}, Stage::AskGuesserAgain);
        case Stage::AskGuesserAgain:
            return ask(round, round.guesser, "ChallengeRoomV010300", collecting(round), {},
                       challenges::ChallengeData::TYPE, {}, Stage::Done);
        case Stage::Done:
            return true;
        }
        return true;
    }

    static protocol::Pairs collecting(const Round& round)
    {
        auto data = JOIN_DATA;
        data["challengeID"] = round.challenge;
        data["action"] = "collectRequest";
        return data;
    }

    /// Logs the guest in on a connection of its own, once for each life of the server.
    bool connect(Guest& guest)
    {
        if (guest.client && !guest.client->broken())
            return true;
        guest.client = std::make_unique<WireClient>(m_server.port());
        if (!guest.client->logInAsGuest(guest.device))
            return false;
        if (guest.id.empty()) {
            SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
            SQLite::Statement row(database, "SELECT id FROM players WHERE device_hash = ?");
            row.bind(1, hashOf(guest.device));
            if (!row.executeStep())
                return false;
            guest.id = row.getColumn(0).getString();
        }
        return true;
    }

    /// Joins the room, sends the message if there is one and waits for the answer of this type, which books the
    /// change and moves the round on. An answer that never came leaves the step unsure. False once the server is
    /// gone.
    bool ask(Round& round, Guest& guest, const std::string& type, const protocol::Pairs& joinData,
             const std::optional<Message>& message, std::string_view answer, Purse change, Stage next)
    {
        if (!connect(guest))
            return unsure(round);
        const auto from = guest.client->heard().size();
        const auto channel = guest.client->join({.kind = FrameKind::CreateJoinRoom,
                                                 .type = type,
                                                 .visible = true,
                                                 .joinData = joinData.empty() ? JOIN_DATA : joinData});
        if (!channel)
            return unsure(round);
        if (message)
            guest.client->sendMessage(*channel, *message);
        const Message* heard = nullptr;
        WireClient* clients[] = {guest.client.get()};
        WireClient::pump(clients, Clock::now() + ANSWER_TIME,
                         [&] { return (heard = find(guest, *channel, answer, from)); });
        if (!heard)
            return unsure(round);
        if (answer == challenges::AddedToChallenge::TYPE) {
            const auto added = protocol::parse<challenges::AddedToChallenge>(*heard);
            EXPECT_TRUE(added && added->challengeId == round.challenge) << "the stranger joins this round's challenge";
        }
        guest.held.gold += change.gold;
        guest.held.xp += change.xp;
        guest.client->send({.kind = FrameKind::Leave, .channel = *channel});
        if (round.stage == Stage::Publish)
            readChallenge(round);
        round.stage = next;
        return true;
    }

    /// Enters the guessing room of the round's challenge and guesses its word.
    bool guess(Round& round)
    {
        Guest& guest = round.guesser;
        if (!connect(guest))
            return unsure(round);
        auto data = JOIN_DATA;
        data["challengeID"] = round.challenge;
        const auto from = guest.client->heard().size();
        const auto channel =
            guest.client->join({.kind = FrameKind::CreateJoinRoom, .type = "GuessingRoomV010300", .joinData = data});
        if (!channel)
            return unsure(round);
        guest.client->sendMessage(*channel, Message("initChallenge"));
        guest.client->sendMessage(*channel, Message("guess", round.word));
        const Message* ended = nullptr;
        WireClient* clients[] = {guest.client.get()};
        WireClient::pump(clients, Clock::now() + ANSWER_TIME,
                         [&] { return (ended = find(guest, *channel, challenges::EndChallenge::TYPE, from)); });
        if (!ended)
            return unsure(round);
        EXPECT_TRUE(ended->getBoolean(0)) << "the word is right";
        guest.client->send({.kind = FrameKind::Leave, .channel = *channel});
        round.guessed = true;
        round.stage = Stage::Ended;
        return true;
    }

    bool unsure(Round& round)
    {
        round.unsure = round.stage;
        return false;
    }

    static const Message* find(const Guest& guest, std::uint32_t channel, std::string_view type, std::size_t from)
    {
        const auto& heard = guest.client->heard();
        for (auto at = from; at < heard.size(); ++at)
            if (heard[at].kind == FrameKind::RoomMessage && heard[at].channel == channel &&
                heard[at].message.type() == type)
                return &heard[at].message;
        return nullptr;
    }

    /// The creator's challenge and its word, as the database holds them.
    void readChallenge(Round& round) const
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        SQLite::Statement row(database, "SELECT id, word FROM challenges WHERE creator = ?");
        row.bind(1, round.creator.id);
        if (row.executeStep()) {
            round.challenge = row.getColumn(0).getString();
            round.word = row.getColumn(1).getString();
        }
    }

    /// While the server is down, the clocks of the challenges that were guessed run out.
    void endGuessedChallenges()
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READWRITE);
        for (Round& round : m_rounds) {
            if (!round.guessed || round.ended)
                continue;
            database.exec(fmt::format("UPDATE challenges SET ends = created WHERE id = '{}'", round.challenge));
            round.ended = true;
            if (round.stage == Stage::Ended)
                round.stage = Stage::CollectCreator;
        }
    }

    Purse stored(SQLite::Database& database, const Guest& guest) const
    {
        SQLite::Statement state(database, "SELECT gold, xp FROM player_state WHERE player = ?");
        state.bind(1, guest.id);
        if (!state.executeStep())
            return {m_rules.newPlayer.gold, 0};
        return {state.getColumn(0).getInt(), state.getColumn(1).getInt()};
    }

    /// Of an unsure step, what the database says it came to: the round moves on if the step was done.
    void settleUnsure(SQLite::Database& database, Round& round, const Purse& creator, const Purse& guesser) const
    {
        const auto stage = *std::exchange(round.unsure, std::nullopt);
        const auto moved = [&](Guest& guest, const Purse& now, Stage next) {
            if (now != guest.held) {
                guest.held = now;
                round.stage = next;
            }
        };
        switch (stage) {
        case Stage::Publish:
            if (!round.creator.id.empty())
                readChallenge(round);
            if (!round.challenge.empty())
                round.stage = Stage::Join;
            round.creator.held = creator;
            break;
        case Stage::Join:
            moved(round.guesser, guesser, Stage::Guess);
            break;
        case Stage::Guess: {
            SQLite::Statement row(database, "SELECT status FROM challenge_players WHERE challenge = ? AND player = ?");
            row.bind(1, round.challenge);
            row.bind(2, round.guesser.id);
            if (row.executeStep() && row.getColumn(0).getInt() == 2) {
                round.guessed = true;
                round.stage = Stage::Ended;
            }
            break;
        }
        case Stage::CollectCreator:
            moved(round.creator, creator, Stage::CollectGuesser);
            break;
        case Stage::CollectGuesser:
            moved(round.guesser, guesser, Stage::AskAgain);
            break;
        default:
            break;
        }
    }

    /// What an unsure step may have changed, for each of the two.
    std::pair<std::vector<Purse>, std::vector<Purse>> possible(const Round& round) const
    {
        const auto& rules = m_rules.challenges;
        std::vector<Purse> creator{round.creator.held};
        std::vector<Purse> guesser{round.guesser.held};
        const auto plus = [](Purse purse, int gold, int xp) { return Purse{purse.gold + gold, purse.xp + xp}; };
        if (round.unsure == Stage::Publish)
            creator.push_back(plus(round.creator.held, rules.publishGold, 0));
        if (round.unsure == Stage::Join)
            guesser.push_back(plus(round.guesser.held, -rules.publicPrice, 0));
        if (round.unsure == Stage::CollectCreator)
            creator.push_back(plus(round.creator.held, rules.creatorGold, rules.creatorXp));
        if (round.unsure == Stage::CollectGuesser)
            guesser.push_back(plus(round.guesser.held, rules.gold[0] * rules.hardness[0], rules.xp[0]));
        return {creator, guesser};
    }

    void check(const std::string& when)
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok") << when;
        for (Round& round : m_rounds) {
            const auto [creatorMay, guesserMay] = possible(round);
            const Purse creator = round.creator.id.empty() ? round.creator.held : stored(database, round.creator);
            const Purse guesser = round.guesser.id.empty() ? round.guesser.held : stored(database, round.guesser);
            const auto context = fmt::format("{} round {} at stage {}{}", when, &round - m_rounds.data(),
                                             static_cast<int>(round.stage), round.unsure ? ", unsure" : "");
            EXPECT_THAT(creatorMay, ::testing::Contains(creator)) << context << ": the creator";
            EXPECT_THAT(guesserMay, ::testing::Contains(guesser)) << context << ": the stranger";
            if (round.unsure) {
                const auto stage = *round.unsure;
                settleUnsure(database, round, creator, guesser);
                auto& [cut, done] = m_cut[stage];
                ++cut;
                done += round.stage != stage ? 1 : 0;
            }
        }
    }

    std::mt19937 m_random;
    std::uniform_int_distribution<int> m_lifetimes{0, static_cast<int>(LONGEST_LIFE.count())};
    support::ServerProcess m_server{RULES};
    Rules m_rules;
    std::vector<Round> m_rounds;
    bool m_opening = true;
    int m_kills = 0;
    /// Of the steps that a kill cut short, by stage: how many, and how many of them the server had done.
    std::map<Stage, std::pair<int, int>> m_cut;
};

TEST(Kills, ChallengesPayTheirCreatorAndWinnerOnceWhateverTheKillsCut)
{
    // CI kills a few times; scripts/kills kills a hundred times, or as often as PLUMAROO_KILLS says.
    const int kills = setting("PLUMAROO_KILLS", 6);
    const auto seed = static_cast<unsigned>(setting("PLUMAROO_KILL_SEED", static_cast<int>(std::random_device()())));
    SCOPED_TRACE(fmt::format("PLUMAROO_KILL_SEED={}", seed));
    ChallengeKillRun run(seed);
    for (int round = 0; round < kills && !::testing::Test::HasFatalFailure(); ++round)
        run.liveAndDie();
    run.finish();
    std::cout << run.summary() << "\n";
}

} // namespace
} // namespace server
