/*
 * Drives the lobby's service room through a fake client: it joins, sends requests and compares the
 * messages that come back. A test of the fixture keeps one Lobby and one client, while start()
 * makes a new room on each call, so whatever is still there after a second start has outlived its
 * room. Purchases and low ticket counts are written straight into the database, and time is moved
 * on with lobby.advance. The last two tests build their own lobby, for guests in a match and for
 * the room that lists challenges.
 */
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Goods.h"
#include "protocol/messages/Service.h"
#include "rooms/Lobby.h"
#include "rooms/Messages.h"

#include <cmath>
#include <gmock/gmock.h>

namespace server::testing {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;
using protocol::Message;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The helpers end with take(), which hands over the waiting messages and leaves none behind, so
// each result holds only what came since the previous take.
class ServiceRoomTest : public ::testing::Test {
protected:
    /// Joins a fresh service room, as every lobby start does.
    std::vector<Message> start()
    {
        lobby.join(ann, lobby.create("ServiceRoom9"));
        return ann.take();
    }

    std::vector<Message> ask(const Message& message)
    {
        lobby.say(ann, message);
        return ann.take();
    }

    // Turns a layout into a Message and hands it to the overload above. For a Message both
    // overloads fit equally well and the one that is no template wins, so this does not call
    // itself.
    template <class Layout>
    std::vector<Message> ask(const Layout& layout)
    {
        return ask(protocol::toMessage(layout));
    }

    // Records a paid order that has not been applied yet. OR IGNORE lets a test record several
    // orders for the same player, whose row exists after the first.
    void paid(const std::string& order, const std::string& product)
    {
        lobby.database.run("INSERT OR IGNORE INTO players (id) VALUES (?)", ann.player);
        lobby.database.run("INSERT INTO vault (order_id, player, product) VALUES (?, ?, ?)", order, ann.player,
                           product);
    }

    // Must stay above ann: members are initialised in the order of declaration, and ann comes from
    // lobby.client.
    Lobby lobby;
    FakeClient& ann = lobby.client("Ann");
};

TEST_F(ServiceRoomTest, TheLobbyStartsOnAnAnswerToEveryRequest)
{
    EXPECT_THAT(start(), ElementsAre(protocol::toMessage(service::Init{0, 0, true, 8, false})));
    // Two ids bring two answers, numbered from 1 down to 0.
    EXPECT_EQ(ask(request::AddFriends{{"123", "456"}}),
              (std::vector{Message("friendOffline", 1), Message("friendOffline", 0)}));
    EXPECT_GE(first<service::WeeklyProgressData>(ask(request::GetWeeklyProgressData{})).bonuses.size(), 1u);
    EXPECT_EQ(ask(request::GetUserData{}), std::vector{protocol::toMessage(service::UserData{1000, 0, 100, 0, 1})});

    const auto rooms = first<service::RoomsData>(ask(request::GetRooms{})).rooms;
    // ASSERT stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(rooms.size(), 6u);
    EXPECT_EQ(rooms[0].id, "0");
    EXPECT_TRUE(rooms[0].available);
    EXPECT_FALSE(rooms[1].available);
    EXPECT_EQ(rooms[1].neededXp, 100);

    EXPECT_EQ(first<service::PlayerTickets>(ask(request::GetPlayerTickets{})).tickets, 10);
    // No message at all is the right outcome here, as it is for CheckVersion from a client that is
    // up to date.
    EXPECT_THAT(ask(request::GetWeeklyTeamBonus{}), IsEmpty());
    EXPECT_EQ(first<service::GiftMessage>(ask(request::GetGiftMessage{"GIFT|ASK|GUESS"})).gifts.size(), 0u);
    EXPECT_THAT(ask(request::InformSoundState{}),
                ElementsAre(Message("musicChange", true), Message("soundsChange", true)));
    EXPECT_EQ(first<service::StoreTutorialStep>(ask(request::GetStoreTutorialStep{})).step, 0);
    EXPECT_THAT(ask(request::CheckVersion{}), IsEmpty());
}

TEST_F(ServiceRoomTest, SettingsLastFromOneLobbyStartToTheNext)
{
    start();
    EXPECT_EQ(ask(request::ToggleMusic{}), std::vector{Message("musicChange", false)});
    EXPECT_THAT(ask(request::SetTutorialStep{5}), IsEmpty());
    EXPECT_THAT(ask(request::StoreVisited{}), IsEmpty());
    // A negative step is not stored: the next start still reports 5.
    ask(request::SetTutorialStep{-3});

    // A new room for the same player reports the step set in the old one, and the music is still
    // off.
    EXPECT_THAT(start(), ElementsAre(protocol::toMessage(service::Init{5, 0, true, 8, true})));
    EXPECT_THAT(ask(request::InformSoundState{}),
                ElementsAre(Message("musicChange", false), Message("soundsChange", true)));
    EXPECT_EQ(first<service::StoreTutorialStep>(ask(request::GetStoreTutorialStep{})).step, 1);
}

TEST_F(ServiceRoomTest, DailyTicketsComeOncePerDay)
{
    start();
    // The expected amounts are read from the rules in force, so the test holds when the daily
    // grant is changed.
    const auto& daily = lobby.rules.daily;
    EXPECT_EQ(ask(request::GetDailyTickets{}),
              std::vector{protocol::toMessage(service::DailyTickets{daily.tickets, 0, daily.gold})});
    EXPECT_THAT(ask(request::GetDailyTickets{}), IsEmpty());
    // The same player signed in a second time, in a room of its own, gets nothing either: the
    // grant belongs to the player and not to a connection or a room.
    FakeClient& twin = lobby.secondLogin(ann);
    lobby.join(twin, lobby.create("ServiceRoom9"));
    lobby.say(twin, request::GetDailyTickets{});
    // Only messages of this type are taken, because joining has sent the twin others.
    EXPECT_THAT(twin.take("getDailyTickets"), IsEmpty());
    EXPECT_EQ(lobby.tickets(ann), 10 + daily.tickets);
    // The day is the calendar's in UTC, not a day since the last grant.
    const double untilMidnight = 86'400 - std::fmod(lobby.scheduler.now().count(), 86'400);
    lobby.advance(untilMidnight - 1);
    EXPECT_THAT(ask(request::GetDailyTickets{}), IsEmpty());
    lobby.advance(2);
    EXPECT_EQ(ask(request::GetDailyTickets{}).size(), 1u);
    // Two grants of gold in all, one for each day.
    EXPECT_EQ(lobby.gold(ann), 1000 + 2 * daily.gold);
}

TEST_F(ServiceRoomTest, EachPaidPurchaseIsAppliedOnce)
{
    start();
    paid("order-1", "com.plumaroo.itemtickets_combo1");
    paid("order-2", "coins1000");
    paid("order-3", "com.plumaroo.itemroom2");

    // Asking for tickets turns only the ticket pack into tickets.
    EXPECT_EQ(first<service::PlayerTickets>(ask(request::CheckPayVaultTickets{})).tickets, 16);
    EXPECT_EQ(first<service::PlayerTickets>(ask(request::CheckPayVaultTickets{})).tickets, 16);
    EXPECT_EQ(lobby.gold(ann), 1000);

    // The store confirms a room, and the gold pays for it; a room dearer than the gold stays locked, and the
    // player is told that the gold falls short.
    const int price = lobby.catalogue.rooms()[1].goldPrice;
    // Without this the refusal below would prove nothing: the gold comes to 2000 once order-2 is
    // applied, and room 5 has to cost more.
    ASSERT_GT(lobby.catalogue.rooms()[5].goldPrice, 2000);
    EXPECT_EQ(ask(request::CheckBuyRoom{5}), std::vector{protocol::toMessage(protocol::goods::NoMoney{})});
    // The refused request has still turned order-2 into 1000 gold.
    EXPECT_EQ(lobby.gold(ann), 2000);
    EXPECT_EQ(ask(request::CheckBuyRoom{1}), std::vector{protocol::toMessage(service::BuyRoom{1, 2000 - price})});
    EXPECT_THAT(ask(request::CheckBuyRoom{1}), ::testing::SizeIs(1)) << "owned, and not paid for again";
    // No order is left to apply, so the answer carries no values and the gold stays as it was.
    EXPECT_EQ(ask(request::CheckAndroidPurchases{}), std::vector{Message("checkAndroidPurchases")});
    EXPECT_EQ(lobby.gold(ann), 2000 - price);
    const auto rooms = first<service::RoomsData>(ask(request::GetRooms{})).rooms;
    EXPECT_TRUE(rooms[1].available);
    EXPECT_EQ(rooms[1].buyPrice, price);

    paid("order-4", "com.plumaroo.itemallsizes");
    ask(request::CheckAndroidPurchases{});
    // Asked twice on purpose: the second request finds order-4 already applied. The sizes are paid
    // for in the store, so the gold does not move.
    ask(request::CheckAndroidPurchases{});
    EXPECT_EQ(lobby.gold(ann), 2000 - price);
    const auto sizes = first<protocol::goods::Products>(ask(protocol::goods::request::GetProducts{"ISTK"})).products;
    EXPECT_EQ(sizes.size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(sizes, &protocol::goods::Product::available));
}

TEST_F(ServiceRoomTest, MaintenanceIsAnnouncedOnceWhenItBegins)
{
    start();
    // Time passing brings no message as long as maintenance is off, which makes the flag the cause
    // of the one below.
    lobby.advance(10);
    EXPECT_THAT(ann.take(), IsEmpty());
    lobby.rules.access.maintenance = true;
    lobby.advance(5);
    EXPECT_EQ(ann.take(), std::vector{Message("onMaintenanceMode")});
    // The flag is still set after another 60 seconds, but a room does not repeat itself.
    lobby.advance(60);
    EXPECT_THAT(ann.take(), IsEmpty());
    // A room opened during maintenance tells the client right after its first message.
    EXPECT_THAT(start(),
                ElementsAre(protocol::toMessage(service::Init{0, 0, true, 8, false}), Message("onMaintenanceMode")));
    EXPECT_FALSE(ann.wasPutOut());
}

TEST_F(ServiceRoomTest, TheTicketCreditIsOnlyChecked)
{
    start();
    const auto echo = [](const char* room) { return std::vector{Message("validateticketscredit", room)}; };
    // The player has 10 tickets here, enough for room 5; the answer repeats the room that was
    // asked for.
    EXPECT_EQ(ask(request::ValidateTicketsCredit{"5"}), echo("5"));
    lobby.database.run("UPDATE player_state SET tickets = 2 WHERE player = ?", ann.player);
    EXPECT_EQ(ask(request::ValidateTicketsCredit{"5"}), std::vector{Message("noenoughtickets")});
    // With 2 tickets left, room 0 is still within reach.
    EXPECT_EQ(ask(request::ValidateTicketsCredit{"0"}), echo("0"));
    // The rooms run from 0 to 5. An unknown one gets the same refusal as one that is too dear.
    EXPECT_EQ(ask(request::ValidateTicketsCredit{"9"}), std::vector{Message("noenoughtickets")});
    EXPECT_EQ(lobby.tickets(ann), 2);
}

TEST_F(ServiceRoomTest, AnOutdatedClientIsToldAndKeptConnected)
{
    // Has to be set before start(), as the data goes along with the join.
    ann.joinData["version"] = "39";
    // This stands in place of the usual first message and does not follow it.
    EXPECT_EQ(start(), std::vector{Message("deprecatedClientVersion")});
    EXPECT_EQ(ask(request::CheckVersion{}), std::vector{Message("deprecatedClientVersion")});
    EXPECT_FALSE(ann.wasPutOut());
}

TEST_F(ServiceRoomTest, TheShopListsEveryRowAndTheFreePaletteIsGivenOnce)
{
    start();
    const auto colors = protocol::goods::request::GetColors{};
    EXPECT_EQ(ask(colors), std::vector{Message("getColors", "")});
    EXPECT_EQ(ask(request::BuyBasicPalette{}), std::vector{Message("buybasicpalette")});
    // The second gift must change nothing: the list below holds each of the four colours once.
    ask(request::BuyBasicPalette{});
    EXPECT_EQ(ask(colors), std::vector{Message("getColors", "15022389;16765471;3061835;1997040")});
    EXPECT_EQ(lobby.gold(ann), 1000);

    const auto brushes = ask(protocol::goods::request::GetProducts{"BRSH"});
    // The message is flat, with eight values for each of the four brushes.
    ASSERT_EQ(brushes.at(0).size(), 4u * 8);
    EXPECT_EQ(first<protocol::goods::Products>(brushes).products[1].price, "0.99");
    // An unknown kind gets an answer with no rows.
    EXPECT_EQ(ask(protocol::goods::request::GetProducts{"NONE"}), std::vector{Message("getProducts")});
}

TEST(ServiceRoom, AGuestIsSeenInTheMatchAsItSignedIn)
{
    Lobby lobby;
    // Signs a guest in at the service room. The client itself has no name; name and gender travel
    // only in the data of this join.
    const auto player = [&](const std::string& name, const std::string& gender) -> FakeClient& {
        FakeClient& client = lobby.client("", true);
        lobby.database.run("INSERT INTO players (id) VALUES (?)", client.player);
        client.joinData = {{"name", name}, {"gender", gender}};
        lobby.join(client, lobby.create("ServiceRoom9"));
        return client;
    };
    FakeClient& ann = player("Ann", "female");
    FakeClient& bob = player("Bob\nSystem:", "male");
    Room& match = lobby.match();
    for (FakeClient* guest : {&ann, &bob}) {
        // Emptied before the guest sits down, so the match can know name and gender only from the
        // earlier sign-in.
        guest->joinData = {};
        lobby.sit(*guest, match);
    }
    // Bob sits down second, so his welcome lists both players, Ann from an earlier position and
    // himself ten values later. The number is -3 for the female guest and -2 for the male one.
    const auto welcome = firstOf(bob.take(), "welcome");
    EXPECT_EQ(std::make_tuple(welcome.getString(5), welcome.getInt(11)), std::make_tuple(std::string("Ann"), -3));
    // The line break in Bob's name has become a space, so his name cannot pass for a line of its
    // own that begins with "System:".
    EXPECT_EQ(std::make_tuple(welcome.getString(15), welcome.getInt(21)),
              std::make_tuple(std::string("Bob System:"), -2));
    // The other player is not shown the id under which the database keeps Ann.
    EXPECT_NE(welcome.getString(12), ann.player);
}

TEST(ChallengeListRoom, PushesAnEmptyListOnJoinAndOnRequest)
{
    Lobby lobby;
    FakeClient& ann = lobby.client("Ann");
    lobby.join(ann, lobby.create("ChallengesRoomV010300"));
    lobby.say(ann, protocol::challenges::request::GetChallenges{});
    const auto list = Message("getChallenges", R"({"challenges":[]})");
    // One list for joining and an equal one for the request.
    EXPECT_THAT(ann.take(), ElementsAre(list, list));
}

} // namespace
} // namespace server::testing
