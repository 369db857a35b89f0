#include "StandIns.h"
#include "WireClient.h"

#include "protocol/Sandbox.h"
#include "protocol/messages/Goods.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Service.h"
#include "server/host/Crypto.h"
#include "server/host/Server.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Levels.h"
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

using protocol::Frame;
using protocol::FrameKind;
using protocol::Message;
using Clock = std::chrono::steady_clock;
namespace goods = protocol::goods;
namespace service = protocol::service;

/// Only the test ends a turn, and what follows it goes by quickly: a match is two turns.
constexpr const char* RULES = "[times]\nchoose = 600.0\ndraw = 600.0\nhint_advice = 600.0\nafter_turn = 0.05\n"
                              "all_guessed = 0.05\nbetween_matches = 0.05\n[match]\nsmall_match_rounds = 1\n";
constexpr int TURNS_PER_MATCH = 2;
/// The six people of the stand-in network who all know each other.
constexpr int PLAYERS = 6;
/// The two of them who play a match as well.
constexpr int IN_MATCH = 2;
constexpr std::chrono::milliseconds LONGEST_LIFE{400};
constexpr std::chrono::seconds ANSWER_TIME{10};
/// Far from the ids that the client gives its own requests.
constexpr std::uint32_t PROOF_REQUEST = 1'000'000;

int setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

std::int64_t today()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
               .count() /
           86'400;
}

/// What a player has that a purchase, a gift or a reward changes, as the test worked it out from the answers that
/// it got, or as the database holds it.
struct Holdings {
    int gold = 0;
    int tickets = 0;
    int xp = 0;
    /// The highest level whose reward was paid.
    int levelPaid = 1;
    std::int64_t dailyDay = 0;
    /// Of the products and goals that the test buys.
    std::set<std::string> goods;
    std::set<std::string> goals;
    /// Orders in the payment vault, and those of them that were delivered.
    std::set<std::string> proved;
    std::set<std::string> delivered;
    /// "request>recipient".
    std::set<std::string> giftsSent;
    std::set<std::string> giftsTaken;
    std::set<std::string> rewardsCollected;

    bool operator==(const Holdings&) const = default;
};

std::string describe(const Holdings& held)
{
    return fmt::format("gold {} tickets {} xp {} level paid {} daily {} goods {} goals {} proved {} delivered {} "
                       "sent {} taken {} collected {}",
                       held.gold, held.tickets, held.xp, held.levelPaid, held.dailyDay, held.goods, held.goals,
                       held.proved, held.delivered, held.giftsSent, held.giftsTaken, held.rewardsCollected);
}

/// One thing that a player asks for, followed by a request that is always answered, so that its answer shows
/// that the server has done all that the player asked before it.
struct Step {
    enum class Kind { Buy, BuyGoal, Store, Gift, TakeGift, ListRewards, Collect, Daily, Hint, Choose, Skip, Guess };
    Kind kind;
    /// The product, goal, order, request, reward or hint.
    std::string key;
    /// The vowel of a vowel hint; the recipient of a gift.
    std::string detail;
    int price = 0;
    /// A reward's XP.
    int xp = 0;
    const StoreOffer* offer = nullptr;
};

/// What each kind of step is called, where it is asked, and the answers of its own that it may get before the
/// barrier's.
struct KindOfStep {
    const char* name;
    bool inMatch;
    /// The request, which the barrier's follows.
    Message (*request)(const Step&);
    std::vector<std::string_view> answers;
};

const KindOfStep& kindOf(Step::Kind kind)
{
    using enum Step::Kind;
    namespace match = protocol::match;
    static const std::map<Step::Kind, KindOfStep> KINDS{
        {Buy,
         {"gold purchase",
          false,
          [](const Step& step) { return Message("buy", step.key); },
          {goods::TransactionCompleted::TYPE, goods::NoMoney::TYPE}}},
        {BuyGoal,
         {"goal purchase",
          false,
          [](const Step& step) { return Message("buyGoal", step.key); },
          {goods::TransactionCompleted::TYPE, goods::NoMoney::TYPE}}},
        // The proof goes to the vault first; this delivers it.
        {Store,
         {"store purchase",
          false,
          [](const Step&) { return Message("checkAndroidPurchases"); },
          {service::PurchasesApplied::TYPE}}},
        {Gift,
         {"gift", false, [](const Step& step) { return Message("addFBRequest", step.key, step.detail, "GIFT"); }, {}}},
        {TakeGift,
         {"gift taken",
          false,
          [](const Step& step) { return Message("acceptGift", step.key.substr(0, step.key.find('>'))); },
          {service::GiftAccepted::TYPE}}},
        {ListRewards,
         {"reward list",
          false,
          [](const Step&) { return Message("pendingAchievementRewards"); },
          {service::PendingAchievementRewards::TYPE}}},
        {Collect,
         {"reward collected",
          false,
          [](const Step& step) { return Message("collectAchievementReward", step.key); },
          {}}},
        {Daily,
         {"daily grant", false, [](const Step&) { return Message("getDailyTickets"); }, {service::DailyTickets::TYPE}}},
        {Hint,
         {"hint",
          true,
          [](const Step& step) {
              return step.key == "AddTime" ? Message("addTime") : Message("hint", step.key, step.detail);
          },
          {goods::NoMoney::TYPE}}},
        {Choose, {"word chosen", true, [](const Step&) { return Message("chooseWord", 0); }, {}}},
        {Skip, {"turn given up", true, [](const Step&) { return Message("skipRound"); }, {}}},
        // The guesser has seen the drawer's words.
        {Guess, {"word guessed", true, [](const Step& step) { return Message("guess", step.detail); }, {}}}};
    return KINDS.at(kind);
}

struct Player {
    /// "fb" and the social id, or a guest's opaque id once the database shows it.
    std::string id;
    /// A social player's id at the network and access token; a guest has neither, and no friends to give to.
    std::string socialId;
    std::string token;
    /// A guest's, by which it logs in.
    std::string device;
    /// It plays no more, but what it has must stay.
    bool retired = false;
    Holdings held;
    /// The rewards as last listed, with their gold and XP.
    std::map<std::string, std::pair<int, int>> pending;
    /// What the match that the player's last turn ended pays, once the server says so.
    std::optional<Holdings> matchPay;
    std::size_t matchPayFrom = 0;
    std::unique_ptr<WireClient> client;
    std::uint32_t lobby = 0;
    std::uint32_t match = 0;
    std::optional<Step> step;
    std::size_t stepFrom = 0;
    /// The step whose answer never came: the server was killed first.
    std::optional<Step> unsure;
    /// That step, asked again once the server is back, as a client does.
    std::optional<Step> retry;

    bool connected() const { return client && !client->broken(); }
};

/// The messages that came on a channel since a point of what the player heard.
std::vector<const Message*> said(const Player& player, std::uint32_t channel, std::size_t from)
{
    std::vector<const Message*> messages;
    const auto& heard = player.client->heard();
    for (auto at = from; at < heard.size(); ++at) {
        if (heard[at].kind == FrameKind::RoomMessage && heard[at].channel == channel)
            messages.push_back(&heard[at].message);
    }
    return messages;
}

const Message* find(const std::vector<const Message*>& messages, std::string_view type)
{
    for (const auto* message : messages) {
        if (message->type() == type)
            return message;
    }
    return nullptr;
}

/// Plays six friends and a new guest each time against the real server, which is killed at random moments and
/// started again on its folder; two of the friends play matches to their end meanwhile. Every answer that a player
/// got is booked; after each start the database must hold exactly what was booked, and of a step whose answer never
/// came, or a match whose board never came, either all or nothing.
class KillRun {
public:
    explicit KillRun(unsigned seed)
        : m_random(seed),
          m_server(RULES),
          m_rules(Rules::load(Server::defaultShareFolder() + "/rules.toml", m_server.folder() + "/rules.toml")),
          m_catalogue(Catalogue::load(Server::defaultShareFolder()))
    {
        m_port = m_server.port();
        for (const auto* type : {&ProductType::BRUSH, &ProductType::STROKE_ITEM, &ProductType::CANVAS,
                                 &ProductType::STENCIL, &ProductType::COLOR}) {
            for (const Product* product : m_catalogue.products(*type))
                if (product->goldPrice > 0)
                    m_products.push_back(product);
        }
        // Goals that nothing but buying them meets, of achievements that wait for nothing else.
        for (const Achievement& achievement : m_catalogue.achievements().all()) {
            const bool alone =
                achievement.after.empty() && std::ranges::none_of(achievement.goals, [](const Goal& goal) {
                    return goal.isPrerequisite() || isMetByPlaying(goal);
                });
            for (const Goal& goal : achievement.goals)
                if (alone)
                    m_goals.push_back(&goal);
        }
        for (const StoreOffer& offer : m_catalogue.offers())
            if (offer.itemKeys.empty() && (offer.gold > 0 || offer.tickets > 0))
                m_offers.push_back(&offer);
        m_storeKey = storeKeyIn(m_server.database());
        for (int person = 1; person <= PLAYERS; ++person) {
            Player& player = m_players.emplace_back();
            player.socialId = fmt::format("10000{}", person);
            player.id = "fb" + player.socialId;
            player.token = socialToken(m_port, player.socialId);
            player.held = newcomer();
        }
    }

    Holdings newcomer() const { return {.gold = m_rules.newPlayer.gold, .tickets = m_rules.newPlayer.tickets}; }

    /// Plays until the server is killed, starts it again and checks what it kept.
    void liveAndDie(int round)
    {
        // Friends run out of what is new to them; a new guest each time has all of the shop, the goals, the rewards
        // and the day's grant before it.
        if (std::ssize(m_players) > PLAYERS) {
            m_players.back().retired = true;
            m_players.back().client.reset();
        }
        Player& guest = m_players.emplace_back();
        guest.device = fmt::format("{:040}", round + 1);
        guest.held = newcomer();
        // Drawn here, as the steps draw from the same source while the killer waits.
        const std::chrono::milliseconds lifetime(m_lifetimes(m_random));
        std::jthread killer([this, lifetime] {
            std::this_thread::sleep_for(lifetime);
            m_server.kill();
        });
        play(round, [] { return false; });
        killer.join();
        m_server.restart();
        check(fmt::format("after kill {}", round + 1));
    }

    /// Plays once more without a kill: what was unsure is asked again, then everyone's books must hold.
    void finish()
    {
        int steps = 0;
        play(-1, [&] { return ++steps > 40; });
        for (Player& player : m_players) {
            if (player.retired)
                continue;
            ASSERT_TRUE(player.connected()) << player.id;
            EXPECT_FALSE(player.unsure.has_value()) << player.id;
        }
        check("at the end");
        for (Player& player : m_players)
            player.client.reset();
    }

    /// What was played, for the log.
    std::string summary() const
    {
        std::vector<std::string> counts;
        for (const auto& [kind, count] : m_answered)
            counts.push_back(fmt::format("{} {}", kindOf(kind).name, count));
        return fmt::format("{} kills; {} steps cut short by one; answered: {}; {} matches paid", m_kills, m_unsure,
                           fmt::join(counts, ", "), m_matchesPaid);
    }

private:
    static bool isMetByPlaying(const Goal& goal)
    {
        // The players of this test send gifts and collect XP; they finish no match and guess nothing.
        return goal.kind->key == "sendGifts" || goal.kind->key == "reachLevel";
    }

    void play(int round, const std::function<bool()>& enough)
    {
        for (Player& player : m_players)
            if (!player.retired)
                connect(player);
        setUpMatch(round);
        while (std::ranges::any_of(m_players, &Player::connected) && !enough())
            playStep();
        for (Player& player : m_players) {
            if (player.matchPay)
                awaitMatchPay(player);
            if (!player.step)
                continue;
            // What was answered holds even when the request after it went unanswered.
            if (ownAnswerCame(player)) {
                settle(player, *player.step);
                ++m_answered[player.step->kind];
                player.step.reset();
                continue;
            }
            if (player.step->kind == Step::Kind::Store)
                keepProof(player);
            if (player.step->kind == Step::Kind::Skip || player.step->kind == Step::Kind::Guess)
                endTurn(*player.step, nullptr, "");
            player.unsure = std::exchange(player.step, std::nullopt);
            ++m_unsure;
        }
        if (round >= 0)
            ++m_kills;
    }

    void connect(Player& player)
    {
        player.client = std::make_unique<WireClient>(m_port);
        player.match = 0;
        player.lobby = 0;
        const bool guest = !player.device.empty();
        const auto login = player.client->request({.kind = guest ? FrameKind::GuestLogin : FrameKind::SocialLogin,
                                                   .version = protocol::VERSION,
                                                   .id = "plumaroo",
                                                   .text = guest ? player.device : player.token});
        if (!login || login->kind != FrameKind::Done)
            return;
        if (player.id.empty()) {
            SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
            SQLite::Statement row(database, "SELECT id FROM players WHERE device_hash = ?");
            row.bind(1, hashOf(player.device));
            ASSERT_TRUE(row.executeStep());
            player.id = row.getColumn(0).getString();
        }
        const protocol::Pairs joinData =
            guest ? protocol::Pairs{{"name", "Guest"}, {"gender", "female"}, {"version", "40"}}
                  : protocol::Pairs{
                        {"first_name", player.socialId}, {"platform", "FB"}, {"version", "40"}, {"site", "mobile"}};
        player.lobby =
            player.client
                ->join(
                    {.kind = FrameKind::CreateJoinRoom, .type = "ServiceRoom9", .visible = true, .joinData = joinData})
                .value_or(0);
    }

    void setUpMatch(int round)
    {
        m_phase = Phase::Between;
        m_turns = 0;
        m_scores = {};
        const auto id = fmt::format("match-{}", round + 1);
        for (int seat = 0; seat < IN_MATCH; ++seat) {
            Player& player = m_players[static_cast<std::size_t>(seat)];
            if (!player.connected() || player.lobby == 0)
                return;
            player.match =
                player.client
                    ->join({.kind = seat == 0 ? FrameKind::CreateJoinRoom : FrameKind::JoinRoom,
                            .id = id,
                            .type = "Zolvane9",
                            .visible = true,
                            .data = {{"gameRoomId", "0"}, {"started", "_"}},
                            .joinData = {{"first_name", player.socialId}, {"platform", "FB"}, {"version", "40"}}})
                    .value_or(0);
            m_marks[static_cast<std::size_t>(seat)] = player.client->heard().size();
            if (player.match != 0)
                player.client->sendMessage(player.match, Message("init"));
        }
    }

    Player& seat(int index) { return m_players[static_cast<std::size_t>(index)]; }

    bool matchIsOn()
    {
        return seat(0).connected() && seat(1).connected() && seat(0).match != 0 && seat(1).match != 0 &&
               !seat(0).matchPay && !seat(1).matchPay;
    }

    /// Whoever was dealt words since the last turn ended chooses next.
    void lookForChooser()
    {
        for (int index = 0; index < IN_MATCH; ++index) {
            Player& player = seat(index);
            if (const auto* dealt =
                    find(said(player, player.match, m_marks[static_cast<std::size_t>(index)]), "draw")) {
                m_phase = Phase::Choosing;
                m_drawer = index;
                m_word = dealt->getString(0);
                ++m_turns;
            }
        }
    }

    void playStep()
    {
        for (Player& player : m_players)
            if (player.matchPay)
                awaitMatchPay(player);
        if (m_phase == Phase::Between && matchIsOn())
            lookForChooser();
        const bool matchStep = matchIsOn() && m_phase != Phase::Between;
        // A turn ends only in a step of its own, so that no hint is sent after it in the belief that it still runs.
        const bool ending = matchStep && m_phase == Phase::Drawing && m_chance(m_random) < 0.15;
        m_guesserEnds = m_chance(m_random) < 0.5;
        if (ending) {
            // The next turn's words come after this.
            for (int index = 0; index < IN_MATCH; ++index)
                m_marks[static_cast<std::size_t>(index)] = seat(index).client->heard().size();
        }
        const bool lastTurnEnds = ending && m_turns >= TURNS_PER_MATCH;
        for (int index = 0; index < std::ssize(m_players); ++index) {
            Player& player = seat(index);
            // The pay of a match comes by itself: nothing that the player asks meanwhile may hear of it.
            if (!player.connected() || player.lobby == 0 || player.matchPay)
                continue;
            std::optional<Step> next;
            if (matchStep && index < IN_MATCH) {
                next = matchMove(index, ending);
                if (!next && lastTurnEnds)
                    continue;
            }
            if (!next)
                next = std::exchange(player.retry, std::nullopt);
            if (!next)
                next = lobbyMove(player);
            start(player, *next);
        }
        std::vector<WireClient*> clients;
        for (Player& player : m_players)
            if (player.step || player.matchPay)
                clients.push_back(player.client.get());
        const bool answered = WireClient::pump(clients, Clock::now() + ANSWER_TIME, [&] {
            return std::ranges::all_of(m_players, [&](const Player& player) {
                if (!player.step && !player.matchPay)
                    return true;
                return player.client->broken() ||
                       ((!player.step || barrierCame(player)) && (!player.matchPay || boardOf(player)));
            });
        });
        ASSERT_TRUE(answered || std::ranges::any_of(m_players, [](const Player& p) { return !p.connected(); }))
            << "a step went unanswered by a server that runs";
        for (Player& player : m_players) {
            if (!player.step || !barrierCame(player))
                continue;
            settle(player, *player.step);
            ++m_answered[player.step->kind];
            player.step.reset();
        }
    }

    static bool isMatchStep(const Step& step) { return kindOf(step.kind).inMatch; }

    std::optional<Step> matchMove(int index, bool ending)
    {
        using enum Step::Kind;
        const bool drawer = index == m_drawer;
        if (m_phase == Phase::Choosing)
            return drawer ? std::optional(Step{.kind = Choose}) : std::nullopt;
        if (ending)
            return drawer == m_guesserEnds ? std::nullopt
                                           : std::optional(Step{.kind = drawer ? Skip : Guess, .detail = m_word});
        if (m_chance(m_random) < 0.3)
            return std::nullopt;
        if (drawer) {
            if (m_chance(m_random) < 0.5)
                return Step{.kind = Hint, .key = "HintPhraseAll", .price = m_rules.prices.phraseForAll};
            return Step{.kind = Hint, .key = "AddTime", .price = m_rules.prices.addTime};
        }
        const auto& prices = m_rules.prices;
        const std::vector<Step> hints{
            {.kind = Hint, .key = "HintPhrase", .price = prices.phrase},
            {.kind = Hint, .key = "HintNumberOfLetters", .price = prices.wordLength},
            {.kind = Hint, .key = "HintLetter", .price = prices.firstLetter},
            {.kind = Hint, .key = "HintVowel", .detail = "a", .price = prices.vowel},
            {.kind = Hint, .key = "HintVowel", .detail = "e", .price = prices.vowel},
            {.kind = Hint, .key = "HintVowel", .detail = "o", .price = prices.vowel},
        };
        return hints[pick(hints.size())];
    }

    Step lobbyMove(Player& player)
    {
        using enum Step::Kind;
        const double roll = m_chance(m_random);
        if (roll < 0.2) {
            const Product* product = m_products[pick(m_products.size())];
            return {.kind = Buy, .key = product->key, .price = product->goldPrice};
        }
        // Those who play matches meet goals by playing.
        if (roll < 0.3 && !m_goals.empty() && !isSeated(player)) {
            const Goal* goal = m_goals[pick(m_goals.size())];
            return {.kind = BuyGoal, .key = goal->id, .price = goal->price};
        }
        if (roll < 0.45) {
            // Now and then a proof that was used already comes again.
            if (!player.held.proved.empty() && m_chance(m_random) < 0.25) {
                const auto& order = *std::next(player.held.proved.begin(),
                                               static_cast<std::ptrdiff_t>(pick(player.held.proved.size())));
                return {.kind = Store, .key = order, .offer = m_orders.at(order)};
            }
            return {.kind = Store,
                    .key = fmt::format("SANDBOX.TEST{}", ++m_lastOrder),
                    .offer = m_offers[pick(m_offers.size())]};
        }
        if (roll < 0.6 && !player.socialId.empty()) {
            const auto& to = seat(static_cast<int>(pick(PLAYERS))).socialId;
            return {.kind = Gift, .key = fmt::format("gift{}", ++m_lastGift), .detail = to};
        }
        if (roll < 0.75) {
            std::vector<std::string> mine;
            for (const Player& sender : m_players)
                for (const auto& sent : sender.held.giftsSent)
                    if (sent.ends_with(">" + player.id))
                        mine.push_back(sent);
            if (!mine.empty())
                return {.kind = TakeGift, .key = mine[pick(mine.size())]};
        }
        if (roll >= 0.93)
            return {.kind = Daily};
        if (roll < 0.8 || player.pending.empty())
            return {.kind = ListRewards};
        const auto& reward =
            *std::next(player.pending.begin(), static_cast<std::ptrdiff_t>(pick(player.pending.size())));
        return {.kind = Collect, .key = reward.first, .price = reward.second.first, .xp = reward.second.second};
    }

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }

    Frame proof(const Step& step) const
    {
        return {.kind = FrameKind::UseBuyInfo,
                .request = PROOF_REQUEST,
                .type = "googleplayv2",
                .data = storeProof(m_storeKey, step.key, step.offer->id)};
    }

    void start(Player& player, const Step& step)
    {
        auto& client = *player.client;
        player.step = step;
        player.stepFrom = client.heard().size();
        if (step.kind == Step::Kind::Store) {
            m_orders[step.key] = step.offer;
            client.send(proof(step));
        }
        const auto channel = isMatchStep(step) ? player.match : player.lobby;
        client.sendMessage(channel, kindOf(step.kind).request(step));
        client.sendMessage(channel, Message("getUserData"));
    }

    const Message* barrier(const Player& player) const
    {
        const bool inMatch = isMatchStep(*player.step);
        return find(said(player, inMatch ? player.match : player.lobby, player.stepFrom),
                    inMatch ? goods::UpdateMoney::TYPE : service::UserData::TYPE);
    }

    bool barrierCame(const Player& player) const { return barrier(player) != nullptr; }

    std::optional<Frame> proofAnswer(const Player& player) const
    {
        const auto& heard = player.client->heard();
        for (auto at = player.stepFrom; at < heard.size(); ++at) {
            if (heard[at].request == PROOF_REQUEST &&
                (heard[at].kind == FrameKind::Done || heard[at].kind == FrameKind::Failed))
                return heard[at];
        }
        return std::nullopt;
    }

    /// A store step cut short after the vault's answer: the order is there, whether or not it was delivered.
    void keepProof(Player& player)
    {
        if (const auto answer = proofAnswer(player)) {
            EXPECT_EQ(answer->kind == FrameKind::Done, !player.held.proved.contains(player.step->key)) << answer->text;
            player.held.proved.insert(player.step->key);
        }
    }

    /// What the step does to the books if the server does it: the one ledger of every kind's change. A step that
    /// can change nothing leaves them as they are.
    Holdings effect(const Player& player, const Step& step) const
    {
        using enum Step::Kind;
        Holdings after = player.held;
        switch (step.kind) {
        case Buy:
        case BuyGoal: {
            auto& owned = step.kind == Buy ? after.goods : after.goals;
            if (!owned.contains(step.key) && after.gold >= step.price) {
                owned.insert(step.key);
                after.gold -= step.price;
            }
            break;
        }
        case Store:
            after.proved.insert(step.key);
            deliver(after);
            break;
        case Gift:
            if (!sentTo(player, step.detail) && step.detail != player.socialId)
                after.giftsSent.insert(step.key + ">fb" + step.detail);
            break;
        case TakeGift:
            if (after.giftsTaken.insert(step.key).second)
                after.gold += m_rules.giftGold;
            break;
        case Collect:
            if (after.rewardsCollected.insert(step.key).second) {
                after.gold += step.price;
                after.xp += step.xp;
            }
            break;
        case Daily:
            if (after.dailyDay < today()) {
                after.dailyDay = today();
                after.gold += m_rules.daily.gold;
                after.tickets += m_rules.daily.tickets;
            }
            break;
        case Hint:
            if (!m_bought.contains(purchaseOf(player, step)) && after.gold >= step.price)
                after.gold -= step.price;
            break;
        case ListRewards:
        case Choose:
        case Skip:
        case Guess:
            break;
        }
        return after;
    }

    /// Of a step whose answer never came, the database must show the books before it or after it; a store
    /// purchase may also have stopped between the vault and the delivery.
    std::vector<Holdings> outcomes(const Player& player, const Step& step) const
    {
        std::vector<Holdings> possible{player.held, effect(player, step)};
        if (step.kind == Step::Kind::Store && !player.held.proved.contains(step.key)) {
            possible.push_back(player.held);
            possible.back().proved.insert(step.key);
        }
        return possible;
    }

    void deliver(Holdings& held) const
    {
        for (const auto& order : held.proved) {
            if (held.delivered.insert(order).second) {
                held.gold += m_orders.at(order)->gold;
                held.tickets += m_orders.at(order)->tickets;
            }
        }
    }

    /// A friend gets one gift from each friend a day.
    static bool sentTo(const Player& player, const std::string& socialId)
    {
        return std::ranges::any_of(player.held.giftsSent,
                                   [&](const std::string& sent) { return sent.ends_with(">fb" + socialId); });
    }

    /// Books an answered step, checking the answers against the books.
    void settle(Player& player, const Step& step)
    {
        using enum Step::Kind;
        const Holdings after = effect(player, step);
        const bool changes = after != player.held;
        const auto messages = said(player, isMatchStep(step) ? player.match : player.lobby, player.stepFrom);
        const auto context = fmt::format("{} asked for a {} {} {} with {}", player.id, kindOf(step.kind).name, step.key,
                                         step.detail, describe(player.held));
        const auto* noMoney = find(messages, goods::NoMoney::TYPE);
        switch (step.kind) {
        case Buy:
        case BuyGoal: {
            // Buying what one has already completes too, for nothing.
            const auto* completed = find(messages, goods::TransactionCompleted::TYPE);
            const bool owned = (step.kind == Buy ? after.goods : after.goals).contains(step.key);
            EXPECT_EQ(completed != nullptr, owned) << context;
            EXPECT_EQ(noMoney != nullptr, !owned) << context;
            if (completed) {
                EXPECT_EQ(protocol::parse<goods::TransactionCompleted>(*completed)->gold, after.gold) << context;
            }
            break;
        }
        case Store:
            keepProof(player);
            EXPECT_TRUE(proofAnswer(player)) << context;
            EXPECT_TRUE(find(messages, service::PurchasesApplied::TYPE)) << context;
            break;
        case TakeGift: {
            const auto* accepted = find(messages, service::GiftAccepted::TYPE);
            const auto answer = accepted ? protocol::parse<service::GiftAccepted>(*accepted) : std::nullopt;
            ASSERT_TRUE(answer) << context;
            // A repeat is answered with the request alone.
            EXPECT_EQ(answer->gold, changes ? std::optional(after.gold) : std::nullopt) << context << ": pays once";
            break;
        }
        case ListRewards: {
            const auto* listed = find(messages, service::PendingAchievementRewards::TYPE);
            const auto list = listed ? protocol::parse<service::PendingAchievementRewards>(*listed) : std::nullopt;
            ASSERT_TRUE(list) << context;
            player.pending.clear();
            for (const auto& reward : list->rewards) {
                EXPECT_FALSE(after.rewardsCollected.contains(reward.id)) << context << ": collected, yet pending";
                player.pending[reward.id] = {reward.gold, reward.xp};
            }
            break;
        }
        case Collect:
            player.pending.erase(step.key);
            break;
        case Daily:
            EXPECT_EQ(find(messages, service::DailyTickets::TYPE) != nullptr, changes) << context;
            break;
        case Hint: {
            const auto* answer = hintAnswer(messages, step);
            EXPECT_EQ(answer != nullptr, changes) << context << ": sold once a turn, and only for the gold";
            EXPECT_EQ(noMoney != nullptr, !changes && !m_bought.contains(purchaseOf(player, step))) << context;
            if (answer) {
                m_bought.insert(purchaseOf(player, step));
                // The hints' gold stands before their id; extra time's is its last value.
                EXPECT_EQ(answer->getInt(answer->size() - (step.key == "AddTime" ? 1 : 2)), after.gold) << context;
            }
            break;
        }
        case Choose:
            m_phase = Phase::Drawing;
            m_bought.clear();
            break;
        case Skip:
        case Guess:
            endTurn(step, find(messages, protocol::match::Correct::TYPE), context);
            break;
        case Gift:
            break;
        }
        player.held = after;
        if (const auto* told = barrier(player)) {
            EXPECT_EQ(told->getInt(0), after.gold) << context;
        }
    }

    /// The step's own answer, which those that change something with an answer give before the barrier's.
    bool ownAnswerCame(const Player& player) const
    {
        const Step& step = *player.step;
        const auto messages = said(player, isMatchStep(step) ? player.match : player.lobby, player.stepFrom);
        return (step.kind == Step::Kind::Hint && hintAnswer(messages, step)) ||
               std::ranges::any_of(kindOf(step.kind).answers,
                                   [&](std::string_view type) { return find(messages, type) != nullptr; });
    }

    /// What the payer of a hint or of extra time is told. The drawer's phrase for all reaches the guesser too,
    /// with another id: the payer's own answer ends in "-1".
    static const Message* hintAnswer(const std::vector<const Message*>& messages, const Step& step)
    {
        static const std::map<std::string, std::vector<std::string_view>, std::less<>> ANSWERS{
            {"HintPhrase", {goods::HintPhrase::TYPE}},
            {"HintPhraseAll", {goods::HintPhrase::TYPE}},
            {"HintNumberOfLetters", {goods::HintNumberOfLetters::TYPE}},
            {"HintLetter", {goods::HintLetter::TYPE}},
            {"HintVowel", {goods::HintVowel::TYPE, goods::HintVowelNotFound::TYPE}},
            {"AddTime", {protocol::match::AddTime::TYPE}},
        };
        for (const auto* message : messages) {
            const bool own = step.key == "AddTime" || message->getString(message->size() - 1) == "-1";
            if (own && std::ranges::find(ANSWERS.at(step.key), message->type()) != ANSWERS.at(step.key).end())
                return message;
        }
        return nullptr;
    }

    bool isSeated(const Player& player) const { return &player == &m_players[0] || &player == &m_players[1]; }

    /// A turn ends with a right guess or when the drawer gives up; the match's last one makes the server pay.
    /// A step that went unanswered may have ended the turn all the same.
    void endTurn(const Step& step, const Message* correct, const std::string& context)
    {
        m_phase = Phase::Between;
        const auto drawer = static_cast<std::size_t>(m_drawer);
        if (step.kind == Step::Kind::Guess) {
            const int points = m_rules.points.firstGuess[0];
            if (!context.empty()) {
                ASSERT_TRUE(correct) << context;
                EXPECT_EQ(correct->getInt(0), points) << context;
            }
            m_scores[1 - drawer] += points;
            m_scores[drawer] += m_rules.points.drawer[0];
        }
        if (m_turns >= TURNS_PER_MATCH)
            payMatch();
    }

    /// What the server pays both once the last turn is over, which may not have come to pass if it was killed.
    void payMatch()
    {
        // Places go by score, and the one who sat down first is ahead of a tie.
        const bool scored = m_scores[0] > 0 || m_scores[1] > 0;
        const std::size_t first = m_scores[1] > m_scores[0] ? 1 : 0;
        const auto& rewards = m_rules.rewards;
        for (std::size_t index = 0; index < IN_MATCH; ++index) {
            Player& seated = m_players[index];
            const std::size_t place = index == first || m_scores[0] == m_scores[1] ? 0 : 1;
            Holdings paid = seated.held;
            if (scored) {
                const auto share = [&](const std::vector<int>& amounts) {
                    return static_cast<int>(std::lround(amounts[place] * m_catalogue.room(0)->payout));
                };
                paid.gold += share(rewards.gold);
                paid.xp += share(rewards.xp);
                paid.tickets += index == first ? rewards.winnerTickets : 0;
            }
            for (const int level = m_levels.at(paid.xp).level; paid.levelPaid < level;)
                paid.gold += m_levels.goldFor(++paid.levelPaid);
            seated.matchPay = paid;
            seated.matchPayFrom = m_marks[index];
        }
        m_turns = 0;
        m_scores = {};
    }

    const Message* boardOf(const Player& player) const
    {
        return find(said(player, player.match, player.matchPayFrom), protocol::match::Win::TYPE);
    }

    /// The match's pay is booked when the board that shows it arrives, which the server sends once it has paid.
    void awaitMatchPay(Player& player)
    {
        const auto* board = boardOf(player);
        if (!board)
            return;
        const auto messages = said(player, player.match, player.matchPayFrom);
        const Holdings& paid = *player.matchPay;
        const auto context = fmt::format("{} ends a match with {}", player.id, describe(player.held));
        int told = 0;
        for (std::size_t row = 0; row + 10 <= board->size(); row += 10) {
            if (board->getString(row + 6) == player.id)
                told = static_cast<int>(board->getNumber(row + 7));
        }
        const auto* levelUp = find(messages, protocol::match::LevelUp::TYPE);
        EXPECT_EQ(told + (levelUp ? levelUp->getInt(4) : 0), paid.gold - player.held.gold) << context;
        EXPECT_EQ(levelUp != nullptr, paid.levelPaid > player.held.levelPaid) << context;
        player.held = paid;
        player.matchPay.reset();
        ++m_matchesPaid;
    }

    /// The drawer's purchases are the turn's, a guesser's its own.
    static std::string purchaseOf(const Player& player, const Step& step)
    {
        const bool drawers = step.key == "HintPhraseAll" || step.key == "AddTime";
        return (drawers ? "" : player.socialId + ":") + step.key + step.detail;
    }

    Holdings inDatabase(SQLite::Database& database, const Player& player) const
    {
        Holdings held;
        const auto each = [&](const char* sql, std::set<std::string>& into, bool pair = false) {
            SQLite::Statement rows(database, sql);
            rows.bind(1, player.id);
            while (rows.executeStep())
                into.insert(pair ? rows.getColumn(0).getString() + ">" + rows.getColumn(1).getString()
                                 : rows.getColumn(0).getString());
        };
        SQLite::Statement state(database,
                                "SELECT gold, tickets, xp, level_paid, daily_day FROM player_state WHERE player = ?");
        state.bind(1, player.id);
        held = newcomer();
        if (state.executeStep())
            held = {state.getColumn(0).getInt(), state.getColumn(1).getInt(), state.getColumn(2).getInt(),
                    state.getColumn(3).getInt(), state.getColumn(4).getInt64()};
        std::set<std::string> goods;
        each("SELECT item FROM goods WHERE player = ?", goods);
        for (const Product* product : m_products)
            if (goods.contains(product->key))
                held.goods.insert(product->key);
        // Those who play matches meet goals by playing, and buy none.
        std::set<std::string> goals;
        each("SELECT goal FROM goals_met WHERE player = ?", goals);
        for (const Goal* goal : m_goals)
            if (goals.contains(goal->id) && !isSeated(player))
                held.goals.insert(goal->id);
        each("SELECT order_id FROM vault WHERE player = ?", held.proved);
        each("SELECT order_id FROM vault WHERE player = ? AND consumed = 1", held.delivered);
        each("SELECT request, recipient FROM social_requests WHERE sender = ? AND kind = 'GIFT'", held.giftsSent, true);
        each("SELECT request, recipient FROM social_requests WHERE recipient = ? AND kind = 'GIFT' AND open = 0",
             held.giftsTaken, true);
        each("SELECT achievement FROM achievements_won WHERE player = ? AND collected = 1", held.rewardsCollected);
        return held;
    }

    void check(const std::string& when)
    {
        SQLite::Database database(m_server.database(), SQLite::OPEN_READONLY);
        EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok") << when;
        for (Player& player : m_players) {
            // A guest whose login went unanswered every time has done nothing.
            if (player.id.empty())
                continue;
            const auto stored = inDatabase(database, player);
            auto possible = player.unsure ? outcomes(player, *player.unsure) : std::vector{player.held};
            // A match whose pay was not told yet may have been paid; the player asked nothing meanwhile.
            if (player.matchPay)
                possible.push_back(*player.matchPay);
            EXPECT_THAT(possible, testing::Contains(stored))
                << when << ", " << player.id << " has " << describe(stored) << " but was booked with "
                << describe(player.held)
                << (player.unsure ? fmt::format(" and one unanswered {} of {}", kindOf(player.unsure->kind).name,
                                                player.unsure->key)
                                  : "");
            // Only a kill ends a connection here: the server closes none of these players' on its own.
            if (player.client) {
                EXPECT_EQ(player.client->closeReason(), std::nullopt) << when << ", " << player.id;
            }
            player.held = stored;
            player.matchPay.reset();
            if (player.unsure && !isMatchStep(*player.unsure))
                player.retry = player.unsure;
            player.unsure.reset();
        }
    }

    enum class Phase { Between, Choosing, Drawing };

    std::mt19937 m_random;
    std::uniform_real_distribution<double> m_chance{0, 1};
    std::uniform_int_distribution<int> m_lifetimes{0, static_cast<int>(LONGEST_LIFE.count())};
    support::ServerProcess m_server;
    Rules m_rules;
    Catalogue m_catalogue;
    std::uint16_t m_port = 0;
    std::string m_storeKey;
    std::vector<const Product*> m_products;
    std::vector<const Goal*> m_goals;
    std::vector<const StoreOffer*> m_offers;
    std::map<std::string, const StoreOffer*> m_orders;
    std::vector<Player> m_players;
    int m_lastOrder = 0;
    int m_lastGift = 0;
    Phase m_phase = Phase::Between;
    int m_drawer = 0;
    int m_turns = 0;
    std::string m_word;
    std::array<int, IN_MATCH> m_scores{};
    /// Whether a turn that ends in this step ends with the guesser's right guess, or with the drawer giving up.
    bool m_guesserEnds = false;
    Levels m_levels{m_rules.levels};
    std::array<std::size_t, IN_MATCH> m_marks{};
    std::set<std::string> m_bought;
    int m_kills = 0;
    int m_unsure = 0;
    std::map<Step::Kind, int> m_answered;
    int m_matchesPaid = 0;
};

TEST(Kills, NothingAnsweredIsLostNothingPaysTwiceAndTheDatabaseStaysSound)
{
    // CI kills a few times; scripts/kills kills a hundred times, or as often as PLUMAROO_KILLS says.
    const int kills = setting("PLUMAROO_KILLS", 6);
    const auto seed = static_cast<unsigned>(setting("PLUMAROO_KILL_SEED", static_cast<int>(std::random_device()())));
    SCOPED_TRACE(fmt::format("PLUMAROO_KILL_SEED={}", seed));
    KillRun run(seed);
    for (int round = 0; round < kills && !testing::Test::HasFatalFailure(); ++round)
        run.liveAndDie(round);
    run.finish();
    std::cout << run.summary() << "\n";
}

} // namespace
} // namespace server
