/*
 * Drives the service rooms through a fake lobby and checks the messages that come back, covering
 * friends' presence, gifts, reports with their warnings and bans, and the weekly bonus. A test
 * befriends players, puts each into a room with start() or sit(), sends a request with ask() or
 * say(), and reads the client's inbox. Taking from an inbox empties it, so what a check sees
 * depends on which calls came before it. The clock stands still until a test advances it, which is
 * how daily and weekly limits are crossed.
 */
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Service.h"
#include "rooms/Lobby.h"
#include "rooms/Messages.h"
#include "rooms/Pictures.h"
#include "server/social/Reports.h"

#include <gmock/gmock.h>

#include <map>

namespace server::testing {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;
using protocol::Bytes;
using protocol::Message;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double DAY = 86'400;

/// The report's picture as the reporting client makes it.
const Bytes REPORT_PICTURE = jpeg(271, 181);

// The lobby is declared before the players because their initialisers call player(), which already
// uses it. Ids are numbered in order of creation, so Ann is "fb1", Bob "fb2" and Cat "fb3".
class FriendsTest : public ::testing::Test {
protected:
    // Adds the row in the players table that marks someone as having played. A test that needs a
    // person without that row calls lobby.client() directly.
    FakeClient& player(const std::string& name, bool guest = false)
    {
        auto& client = lobby.client(name, guest);
        lobby.database.run("INSERT INTO players (id, name) VALUES (?, ?)", client.player, name);
        return client;
    }

    /// Logs the player into a fresh lobby and gives what its "init" said of its reports.
    int start(FakeClient& client)
    {
        // Every call makes a new room and moves the client's channel to it. The take() that
        // follows empties the whole inbox, so news that arrived earlier is lost to later checks.
        lobby.join(client, lobby.create("ServiceRoom9"));
        return first<service::Init>(client.take()).reportingStatus;
    }

    // Whatever was still waiting in the inbox comes back in front of the answer, so a test that
    // compares whole replies must have emptied it first.
    template <class Layout>
    std::vector<Message> ask(FakeClient& client, const Layout& layout)
    {
        lobby.say(client, layout);
        return client.take();
    }

    // Cuts the two letters of "fb", giving the bare social id that friend and gift requests carry:
    // "fb2" becomes "2". A guest's id has a prefix of one letter and would lose a digit.
    static std::string bare(const FakeClient& client) { return client.player.substr(2); }

    Lobby lobby;
    FakeClient& ann = player("Ann");
    FakeClient& bob = player("Bob");
    FakeClient& cat = player("Cat");
};

TEST_F(FriendsTest, OnlyTheSocialNetworksFriendsAreReportedAndTheirComingAndGoingFollows)
{
    // Bob enters before Ann asks, so that her list finds him online.
    lobby.befriend(ann, bob);
    start(bob);
    start(ann);
    // Cat plays but is no friend of Ann's; "999" has never played.
    const auto replies = ask(ann, request::AddFriends{{"999", bare(cat), bare(bob)}});
    ASSERT_EQ(replies.size(), 3u);
    // Answers follow the order of the request, and the number counts the friends still to come: 2
    // after "999", 1 after Cat, 0 with Bob's record. A stranger and an unknown id are both
    // answered as offline.
    EXPECT_EQ(replies[0], Message("friendOffline", 2));
    EXPECT_EQ(replies[1], Message("friendOffline", 1));
    const auto record = protocol::parse<service::FriendIsOnline>(replies[2]);
    ASSERT_TRUE(record) << "Bob is in his lobby";
    EXPECT_EQ(record->record.id, bob.player);
    EXPECT_EQ(record->record.name, "Bob");
    EXPECT_EQ(record->record.friendsLeft, 0);
    EXPECT_EQ(record->record.avatar, -1);
    EXPECT_FALSE(record->record.lastSeen.empty());

    lobby.leave(bob);
    const auto gone = ann.take();
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_TRUE(protocol::parse<service::FriendIsOffline>(gone[0]));
    // Ann does not ask again: her one request keeps bringing news of Bob's later coming and going.
    start(bob);
    EXPECT_EQ(typesOf(ann.take()), std::vector<std::string>{"friendOnline"});
    // Cat's coming was never asked for.
    start(cat);
    EXPECT_THAT(ann.take(), IsEmpty());
}

TEST_F(FriendsTest, AFriendWhoFirstPlaysAfterTheListWasAskedForComesOnlineAllTheSame)
{
    // Made without player(), so Dan is a friend on the social network but has no players row yet.
    auto& dan = lobby.client("Dan");
    lobby.befriend(ann, dan);
    start(ann);
    EXPECT_EQ(ask(ann, request::AddFriends{{bare(dan)}}), std::vector{Message("friendOffline", 0)});
    // The row must be there before Dan enters, as his name is expected in the record that Ann
    // receives.
    lobby.database.run("INSERT INTO players (id, name) VALUES (?, ?)", dan.player, "Dan");
    start(dan);
    const auto news = ann.take();
    ASSERT_EQ(news.size(), 1u);
    const auto record = protocol::parse<service::FriendIsOnline>(news[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->record.name, "Dan");
}

TEST_F(FriendsTest, AFriendsMatchIsFoundOnlyByAFriend)
{
    lobby.befriend(ann, bob);
    start(ann);
    start(cat);
    // The "1" given here is the lobby room that comes back in the answer, paired with the match's
    // id.
    auto& match = lobby.match("1");
    lobby.setXp(bob, 1000);
    lobby.sit(bob, match);
    EXPECT_EQ(ask(ann, request::GetRoomForPlayer{bob.player}),
              std::vector{protocol::toMessage(service::FriendRoomId{bob.player, {{"1", match.id()}}})});
    // A refusal looks like a friend who is in no match: the answer repeats the player's id and
    // names no room.
    EXPECT_EQ(ask(cat, request::GetRoomForPlayer{bob.player}), std::vector{Message("friendRoomId", bob.player)});
    EXPECT_EQ(ask(ann, request::GetRoomForPlayer{cat.player}), std::vector{Message("friendRoomId", cat.player)});
}

TEST_F(FriendsTest, AGiftGoesToFriendsOnlyOnceADayAndPaysOnce)
{
    lobby.befriend(ann, bob);
    for (FakeClient* client : {&ann, &bob, &cat})
        start(*client);
    EXPECT_EQ(ask(ann, request::GetFBRequestsOfDay{"GIFT"}), std::vector{Message("getFBRequestsOfDayGIFT")});
    // The receivers are one comma-separated string, here "2,3,555": a friend, a player who is no
    // friend, and an unknown id. The request has no answer, so the next lines ask who was
    // recorded.
    EXPECT_THAT(ask(ann, request::AddFBRequest{"req1", bare(bob) + "," + bare(cat) + ",555", "GIFT", {}}), IsEmpty());
    EXPECT_EQ(ask(ann, request::GetFBRequestsOfDay{"GIFT"}), std::vector{Message("getFBRequestsOfDayGIFT", bare(bob))});
    // Repeats the gift to Bob within the same day; that it was dropped shows further down, where
    // his list holds "req1" alone.
    ask(ann, request::AddFBRequest{"req2", bare(bob), "GIFT", {}});
    EXPECT_THAT(first<service::GiftMessage>(ask(cat, request::GetGiftMessage{"GIFT|ASK"})).gifts, IsEmpty());

    const auto gifts = first<service::GiftMessage>(ask(bob, request::GetGiftMessage{"GIFT|ASK|GUESS"})).gifts;
    ASSERT_EQ(gifts.size(), 1u) << "the second gift of the day was not kept";
    EXPECT_EQ(gifts[0].requestId, "req1");
    EXPECT_EQ(gifts[0].sender, bare(ann));
    EXPECT_EQ(gifts[0].kind, "GIFT");

    const int before = lobby.gold(bob);
    // Cat names a gift that is Bob's. She gets the id back without a gold balance, just as Bob
    // does when he accepts a second time.
    EXPECT_THAT(ask(cat, request::AcceptGift{"req1"}), ElementsAre(Message("acceptGift", "req1")));
    EXPECT_THAT(ask(bob, request::AcceptGift{"req1"}), ElementsAre(Message("acceptGift", "req1", before + 50)));
    EXPECT_THAT(ask(bob, request::AcceptGift{"req1"}), ElementsAre(Message("acceptGift", "req1")));
    EXPECT_EQ(lobby.gold(bob), before + 50);
    EXPECT_THAT(first<service::GiftMessage>(ask(bob, request::GetGiftMessage{"GIFT|ASK"})).gifts, IsEmpty());

    // The gift is Ann's to have sent, and shows on Bob's row of her friends.
    const auto records = ask(ann, request::AddFriends{{bare(bob)}});
    EXPECT_TRUE(protocol::parse<service::FriendIsOnline>(records.at(0))->record.sentGift);

    // One day on, Bob is off the list of those already given to.
    lobby.advance(DAY);
    EXPECT_EQ(ask(ann, request::GetFBRequestsOfDay{"GIFT"}), std::vector{Message("getFBRequestsOfDayGIFT")});
}

TEST_F(FriendsTest, AnAskIsClosedByTheGiftThatAnswersIt)
{
    lobby.befriend(ann, bob);
    start(ann);
    start(bob);
    ask(bob, request::AddFBRequest{"ask1", bare(ann), "ASK", {}});
    ask(bob, request::AddFBRequest{"inv1", bare(ann), "INVITE", {}});
    const auto open = first<service::GiftMessage>(ask(ann, request::GetGiftMessage{"GIFT|ASK|GUESS"})).gifts;
    ASSERT_EQ(open.size(), 1u) << "invitations never list";
    EXPECT_EQ(open[0].kind, "ASK");

    // The last field names the ask being answered. The sender hears that it is processed, and it
    // leaves her list.
    EXPECT_THAT(ask(ann, request::AddFBRequest{"gift1", bare(bob), "GIFT", "ask1"}),
                ElementsAre(Message("askProcessed", "ask1")));
    EXPECT_THAT(first<service::GiftMessage>(ask(ann, request::GetGiftMessage{"GIFT|ASK"})).gifts, IsEmpty());
    // The ask is closed and Bob has had his gift for the day, so this one brings no answer and
    // adds nothing to his list.
    EXPECT_THAT(ask(ann, request::AddFBRequest{"gift2", bare(bob), "GIFT", "ask1"}), IsEmpty());
    EXPECT_EQ(first<service::GiftMessage>(ask(bob, request::GetGiftMessage{"GIFT"})).gifts.size(), 1u);
}

TEST_F(FriendsTest, ThreeReportersMakeAWarningAndTheThirdWarningABanThatEveryRoomKeeps)
{
    auto& dan = player("Dan");
    auto& match = lobby.match();
    // Each player's lobby is a second connection, beside its seat in the match.
    std::map<const FakeClient*, FakeClient*> lobbyOf;
    for (FakeClient* client : {&ann, &bob, &cat, &dan})
        lobbyOf[client] = &lobby.secondLogin(*client);
    // Enters through the lobby connection, leaving the seat in the match alone. It returns the
    // status bits from a fresh "init".
    const auto status = [&](FakeClient& client) { return start(*lobbyOf[&client]); };
    const auto lobbyAsk = [&](FakeClient& client, const auto& layout) { return ask(*lobbyOf[&client], layout); };
    // The first to sit draws first.
    lobby.sit(dan, match);
    for (FakeClient* reporter : {&ann, &bob, &cat})
        lobby.sit(*reporter, match);
    // Returns the number of acknowledgements. Being acknowledged says nothing about being counted,
    // which is why the tests look at Dan's status afterwards.
    const auto report = [&](FakeClient& reporter, const Bytes& picture = REPORT_PICTURE) {
        lobby.say(reporter, protocol::challenges::request::PlayerReport{picture});
        return reporter.take("playerReport").size();
    };
    for (FakeClient* reporter : {&ann, &bob, &cat})
        EXPECT_EQ(report(*reporter), 1u);
    EXPECT_EQ(status(dan), 0) << "while Dan still chooses his word, nothing of his is on screen";
    lobby.say(dan, protocol::match::request::ChooseWord{0});
    EXPECT_EQ(report(dan), 1u) << "a drawer's own report is acknowledged and counts for nothing";
    EXPECT_EQ(report(ann, jpeg(800, 600)), 1u) << "a picture of another size counts for nothing";
    EXPECT_EQ(report(ann, {0x89, 0x50, 0x4E, 0x47}), 1u);
    // Ann's two reports count as one reporter, so with Bob there are two; Cat's makes the third
    // and brings the warning.
    report(ann);
    report(ann);
    report(bob);
    EXPECT_EQ(status(dan), 0) << "two reporters are not enough";
    report(cat);

    EXPECT_EQ(status(dan), int(Reports::WARNED));
    EXPECT_EQ(status(ann), int(Reports::REPORT_PROCESSED));
    EXPECT_EQ(first<service::WarnData>(lobbyAsk(dan, request::GetWarnData{})).picture, REPORT_PICTURE);
    EXPECT_EQ(status(dan), 0) << "answering the warning's picture clears its bit";
    const auto processed = first<service::ReportProcessedData>(lobbyAsk(ann, request::GetReportProcessedData{}));
    EXPECT_EQ(processed.outcome, "warn");
    EXPECT_EQ(processed.name, "Dan");

    // The first warning is already given. Three reports bring the second and three more the third,
    // which is the ban.
    for (int warning = 2; warning <= 3; ++warning)
        for (FakeClient* reporter : {&ann, &bob, &cat})
            report(*reporter);
    // The ban ends Dan's seat and his lobby at once, so that his client starts over into the ban notice; the match
    // goes on for the others.
    EXPECT_TRUE(dan.wasPutOut());
    EXPECT_TRUE(lobbyOf[&dan]->wasPutOut());
    EXPECT_FALSE(ann.wasPutOut());
    EXPECT_FALSE(lobbyOf[&ann]->wasPutOut());
    EXPECT_EQ(lobby.registry.find(match.id()), &match);
    // Masked, since other bits may be set beside the ban. Entering the lobby does not throw,
    // unlike the two joins below.
    EXPECT_EQ(status(dan) & Reports::BANNED, Reports::BANNED);
    EXPECT_EQ(status(bob), int(Reports::REPORT_PROCESSED));
    // Bob never fetched the outcome of the earlier warnings; what he is given now is the ban.
    EXPECT_EQ(first<service::ReportProcessedData>(lobbyAsk(bob, request::GetReportProcessedData{})).outcome, "ban");
    EXPECT_THAT(lobbyAsk(dan, request::GetUserData{}), IsEmpty()) << "the lobby stays, but answers nothing";
    EXPECT_THROW(lobby.join(*lobbyOf[&dan], lobby.match()), Refusal);
    EXPECT_THROW(lobby.join(*lobbyOf[&dan], lobby.create("ChallengesRoomV010300")), Refusal);

    // Seven days are 604,800 seconds, and the extra second takes the clock past the end of the
    // ban.
    lobby.advance(7 * DAY + 1);
    EXPECT_EQ(status(dan) & Reports::BANNED, 0) << "a ban lasts seven days";
    EXPECT_NO_THROW(lobby.join(*lobbyOf[&dan], lobby.match()));
}

TEST_F(FriendsTest, AChallengesReportThatBansItsCreatorPutsTheCreatorOutAtOnce)
{
    namespace challenges = protocol::challenges::request;
    // With both limits at one, Bob's single report is a warning and a ban together.
    lobby.rules.reports.reporters = 1;
    lobby.rules.reports.warningsToBan = 1;
    lobby.befriend(ann, bob);
    auto& annsLobby = lobby.secondLogin(ann);
    start(annsLobby);
    lobby.join(ann, lobby.create("DrawingRoomV010300", {{"gameRoomId", "0"}}));
    lobby.say(ann, challenges::SendChallenge{"req_1", bare(bob), 0, jpeg(706, 492), "Ann"});
    ASSERT_EQ(ann.take("challengeSent").size(), 1u);

    // Has to be set before the join, which hands joinData to the room.
    bob.joinData["challengeID"] = "req_1";
    lobby.join(bob, lobby.create("GuessingRoomV010300"));
    lobby.say(bob, challenges::InitChallenge{});
    lobby.say(bob, challenges::PlayerReport{REPORT_PICTURE});
    EXPECT_EQ(bob.take("playerReport").size(), 1u);
    EXPECT_TRUE(ann.wasPutOut()) << "out of the drawing room";
    EXPECT_TRUE(annsLobby.wasPutOut());
    EXPECT_FALSE(bob.wasPutOut());
    EXPECT_EQ(start(annsLobby) & Reports::BANNED, Reports::BANNED);
}

TEST_F(FriendsTest, TheWeeklyTeamBonusPaysTheHighestStepOfTheWeekBeforeOnce)
{
    auto& dan = player("Dan");
    for (FakeClient* other : {&bob, &cat, &dan})
        lobby.befriend(ann, *other);
    // The clock starts on a Sunday evening; Bob and Cat play that week, Dan only the next.
    start(bob);
    start(cat);
    start(ann);
    // Nobody had played in the week before this one, so there is nothing to pay.
    EXPECT_THAT(ask(ann, request::GetWeeklyTeamBonus{}), IsEmpty());
    lobby.advance(7 * DAY);
    // Dan first plays in the new week, so he has no part in the week being paid for.
    start(dan);
    start(ann);
    const int before = lobby.gold(ann);
    EXPECT_EQ(ask(ann, request::GetWeeklyTeamBonus{}),
              std::vector{protocol::toMessage(service::WeeklyTeamBonus{2, 100})});
    EXPECT_THAT(ask(ann, request::GetWeeklyTeamBonus{}), IsEmpty());
    EXPECT_EQ(lobby.gold(ann), before + 100);
}

} // namespace
} // namespace server::testing
