/*
 * Runs a real server process, takes away its ability to write files, and checks that requests
 * which must save something fail without changing what players own. The test first opens rooms and
 * prepares an order, a reward, a gift and a match while writes still work. It then lowers the
 * limit and sends one request after another, and finally lifts the limit and repeats most of them
 * to see that each pays or charges as if the failure had not happened. Room wraps one joined
 * channel of a client, and its `ask` tells an answer, an ended room and silence apart.
 */
#include "StandIns.h"
#include "WireClient.h"

#include "server/host/Server.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Rules.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace server {
namespace {

using protocol::Frame;
using protocol::FrameKind;
using protocol::Message;
using Clock = WireClient::Clock;

const protocol::Pairs LOBBY_JOIN{{"name", "Ann"}, {"gender", "female"}, {"version", "40"}};

/// A client's lobby or match, and what it heard there.
struct Room {
    // Not owned: the client must outlive the room.
    WireClient* client = nullptr;
    std::uint32_t channel = 0;
    bool isMatch = false;

    /// Sends and waits for a message of the type, or for the room to end; the message, or nothing.
    std::optional<Message> ask(Message message, std::string_view answer) const
    {
        // Taken before sending, so that an earlier answer of the same type is not mistaken for
        // this one.
        const auto from = client->heard().size();
        client->sendMessage(channel, std::move(message));
        std::optional<Message> found;
        bool ended = false;
        WireClient* clients[] = {client};
        WireClient::pump(clients, Clock::now() + std::chrono::seconds(10), [&] {
            // Each call scans again from the same mark. The message is copied out, so the result
            // does not depend on the client's list of frames.
            for (auto at = from; at < client->heard().size(); ++at) {
                const Frame& frame = client->heard()[at];
                if (frame.channel != channel)
                    continue;
                ended = ended || frame.kind == FrameKind::Leave;
                if (frame.kind == FrameKind::RoomMessage && frame.message.type() == answer)
                    found = frame.message;
            }
            return found || ended;
        });
        // Silence throws, so an empty result means that the room ended. The checks for failed
        // writes rest on this difference.
        if (!found && !ended)
            throw std::runtime_error("neither an answer nor an end came for " + std::string(answer));
        return found;
    }

    // Does not wait: a caller that needs the message handled must follow it with an `ask` in the
    // same room.
    void tell(Message message) const { client->sendMessage(channel, std::move(message)); }

    bool ended() const
    {
        return std::ranges::any_of(client->heard(), [&](const Frame& frame) {
            return frame.kind == FrameKind::Leave && frame.channel == channel;
        });
    }

    // A match reports the balance under another message type than a lobby does. If the room ends
    // instead of answering, value() throws.
    int gold() const { return ask(Message("getUserData"), isMatch ? "updateMoney" : "getUserData").value().getInt(0); }
};

struct DiskFull : testing::Test {
    support::ServerProcess server;
    // Read from `server`, which must therefore be declared first.
    std::uint16_t port = server.port();

    std::unique_ptr<WireClient> guest(const std::string& device)
    {
        // A device seen before logs in as the player it already has; the test uses this to tell a
        // login that must save a new player from one that need not.
        auto client = std::make_unique<WireClient>(port);
        if (!client->logInAsGuest(device))
            throw std::runtime_error("no login");
        return client;
    }

    /// One of the stand-in social network's people, who are all friends.
    std::unique_ptr<WireClient> friendOf(const std::string& account)
    {
        auto client = std::make_unique<WireClient>(port);
        const auto login = client->request({.kind = FrameKind::SocialLogin,
                                            .version = protocol::VERSION,
                                            .id = "plumaroo",
                                            .text = socialToken(port, account)});
        if (!login || login->kind != FrameKind::Done)
            throw std::runtime_error("no login");
        return client;
    }

    Room lobby(WireClient& client) const
    {
        const auto channel = client.join(
            {.kind = FrameKind::CreateJoinRoom, .type = "ServiceRoom9", .visible = true, .joinData = LOBBY_JOIN});
        // Keeps the client's address, and throws if the join brought no channel.
        return {&client, channel.value()};
    }

    /// The largest file that the server may write: with 1, no write that a commit needs gets through.
    void limitFiles(rlim_t bytes) const
    {
        rlimit limit{};
        ASSERT_EQ(::prlimit(server.pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
        // Moves the soft limit alone. An unprivileged process could not raise the hard limit
        // again, and lifting the limit later depends on that; RLIM_INFINITY comes down to the hard
        // limit here.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        ASSERT_EQ(::prlimit(server.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    bool proves(WireClient& client, const protocol::Pairs& proof) const
    {
        const auto answer = client.request({.kind = FrameKind::UseBuyInfo, .type = "googleplayv2", .data = proof});
        // No answer at all counts as a refusal too.
        return answer && answer->kind == FrameKind::Done;
    }
};

TEST_F(DiskFull, AWriteThatFailsIsAnErrorNeverASuccessAndTheServerStaysUp)
{
    const auto ann = guest("a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0");
    const auto bob = guest("b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0");
    const auto key = storeKeyIn(server.database());
    const auto proved = storeProof(key, "SANDBOX.FIRST", "coins1000");
    // This order is accepted while writes work but not yet delivered, so its gold is missing from
    // the balance read below and is due at the end.
    ASSERT_TRUE(proves(*ann, proved));
    // Each room that a failure ends was open before.
    const Room buying = lobby(*ann);
    // A failed write ends the room it was asked in, so the requests cannot share one lobby.
    const Room delivering = lobby(*ann);
    const Room granting = lobby(*ann);
    const Room collecting = lobby(*ann);
    // Buying its goals wins an achievement, whose reward waits.
    const Catalogue catalogue = Catalogue::load(Server::defaultShareFolder());
    const Achievement& achievement = catalogue.achievements().all().front();
    for (const Goal& goal : achievement.goals)
        ASSERT_TRUE(collecting.ask(Message("buyGoal", goal.id), "transactionCompleted"));
    // Read after the goals are paid for: Ann's later balances are all reckoned from this number.
    const int gold = buying.gold();
    // A friend's gift waits for Leo.
    const auto mia = friendOf("100001");
    const auto leo = friendOf("100002");
    const Room giving = lobby(*mia);
    giving.tell(Message("addFBRequest", "gift1", "100002", "GIFT"));
    // Waits for an answer in the same room, so that the gift has been handled before Leo looks for
    // it.
    giving.gold();
    const Room taking = lobby(*leo);
    const int leosGold = taking.gold();
    const auto matchOf = [&](WireClient& client, FrameKind kind) {
        // Both calls name the room "full": Ann's creates it, so it must come before Bob's join.
        const auto channel = client.join({.kind = kind,
                                          .id = "full",
                                          .type = "Zolvane9",
                                          .visible = true,
                                          .data = {{"gameRoomId", "0"}, {"started", "_"}},
                                          .joinData = {{"first_name", "Ann"}, {"version", "40"}}});
        client.sendMessage(channel.value(), Message("init"));
        return Room{&client, *channel, true};
    };
    const Room annsMatch = matchOf(*ann, FrameKind::CreateJoinRoom);
    const Room bobsMatch = matchOf(*bob, FrameKind::JoinRoom);
    // Whoever is dealt the words draws; the other buys a hint.
    WireClient* both[] = {ann.get(), bob.get()};
    const auto dealt = [&](const Room& room) {
        return std::ranges::any_of(room.client->heard(), [&](const Frame& frame) {
            return frame.channel == room.channel && frame.message.type() == "draw";
        });
    };
    // The deal may fall to either player, so the wait ends with the first "draw" in either
    // channel, and the roles are read off afterwards.
    ASSERT_TRUE(WireClient::pump(both, Clock::now() + std::chrono::seconds(10),
                                 [&] { return dealt(annsMatch) || dealt(bobsMatch); }));
    const Room& drawer = dealt(annsMatch) ? annsMatch : bobsMatch;
    const Room& guesser = dealt(annsMatch) ? bobsMatch : annsMatch;
    // Waiting for "start" makes sure that the round is running before a hint is asked for.
    ASSERT_TRUE(drawer.ask(Message("chooseWord", 0), "start"));
    const int bobsGold = bobsMatch.gold();

    limitFiles(1);
    EXPECT_FALSE(buying.ask(Message("buy", "Pencil"), "transactionCompleted")) << "a gold purchase";
    EXPECT_TRUE(buying.ended());
    // The same order is proved again once writes work; had this attempt left a trace, it would not
    // count as new then.
    EXPECT_FALSE(proves(*ann, storeProof(key, "SANDBOX.SECOND", "coins1000"))) << "a store purchase";
    // The first order stays undelivered after this and is asked for again below.
    EXPECT_FALSE(delivering.ask(Message("checkAndroidPurchases"), "checkAndroidPurchases")) << "a delivery";
    EXPECT_FALSE(granting.ask(Message("getDailyTickets"), "getDailyTickets")) << "a daily grant";
    EXPECT_FALSE(guesser.ask(Message("hint", "HintLetter", ""), "hintLetter")) << "a hint";
    EXPECT_FALSE(taking.ask(Message("acceptGift", "gift1"), "acceptGift")) << "a gift taken";
    // Collecting is answered with nothing; the next request's answer would tell that it went through.
    collecting.tell(Message("collectAchievementReward", achievement.id));
    EXPECT_FALSE(collecting.ask(Message("getUserData"), "getUserData")) << "a reward";
    // A new device needs a player saved, so the login is refused and `guest` throws.
    EXPECT_THROW(guest("c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0"), std::runtime_error) << "a new player";
    // Nothing that writes nothing is refused meanwhile.
    EXPECT_TRUE(guest("a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0"));
    EXPECT_TRUE(server.running());

    limitFiles(RLIM_INFINITY);
    // A new lobby, as the earlier ones ended with their failed requests.
    const Room after = lobby(*ann);
    // One balance covers the purchase, the delivery and the reward, and the hint too if Ann was
    // the guesser.
    EXPECT_EQ(after.gold(), gold) << "nothing was charged or paid";
    EXPECT_TRUE(after.ask(Message("checkAndroidPurchases"), "checkAndroidPurchases"));
    const int pack = catalogue.offer("coins1000")->gold;
    EXPECT_EQ(after.gold(), gold + pack) << "the order that came before is delivered, once";
    const auto pending = after.ask(Message("pendingAchievementRewards"), "pendingAchievementRewards");
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->getString(0), achievement.id) << "the reward still waits";
    after.tell(Message("collectAchievementReward", achievement.id));
    EXPECT_EQ(after.gold(), gold + pack + achievement.gold);
    EXPECT_TRUE(proves(*ann, storeProof(key, "SANDBOX.SECOND", "coins1000"))) << "the refused order is new";
    const auto bought = after.ask(Message("buy", "Pencil"), "transactionCompleted");
    ASSERT_TRUE(bought);
    // The sum holds one pack although two orders are proved by now: the second has not been asked
    // for with checkAndroidPurchases, and proving alone adds no gold.
    EXPECT_EQ(bought->getInt(1), gold + pack + achievement.gold - catalogue.product("Pencil")->goldPrice);
    EXPECT_TRUE(after.ask(Message("getDailyTickets"), "getDailyTickets"));
    const Room leosLobby = lobby(*leo);
    const auto taken = leosLobby.ask(Message("acceptGift", "gift1"), "acceptGift");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getInt(1), leosGold + Rules::load(Server::defaultShareFolder() + "/rules.toml").giftGold)
        << "the gift pays once it can";
    // The first answer carried the new balance at index 1; an answer with a single field has none,
    // so nothing was paid again.
    EXPECT_EQ(leosLobby.ask(Message("acceptGift", "gift1"), "acceptGift")->size(), 1U) << "and only once";
    // The guesser was Ann, whose gold stayed as it was, or Bob.
    EXPECT_EQ(lobby(*bob).gold(), bobsGold) << "the hint cost nothing";
}

} // namespace
} // namespace server
