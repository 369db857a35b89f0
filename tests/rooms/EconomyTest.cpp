/*
 * Drives a test lobby through fake clients and checks what purchases, gold, goals, rewards and
 * play do to a player. A Player ties one client to a service room, and ask() sends a request and
 * takes the replies, so most checks read as question and answer. Some states are set by writing to
 * the lobby's database, which the server side then has to notice on the next request. Replies wait
 * in a client's queue until taken, so a test empties the queue before it checks that something
 * stays silent. The closing test opens one database file twice to show what outlives the server.
 */
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Goods.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Service.h"
#include "rooms/Lobby.h"
#include "rooms/Messages.h"
#include "server/rules/Text.h"

#include <cstdio>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace server::testing {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;
namespace goods = protocol::goods;
namespace match = protocol::match;
using protocol::Message;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A player with a service room of its own, as the lobby holds one.
struct Player {
    Player(Lobby& lobby, const std::string& name) : lobby(lobby), client(lobby.client(name))
    {
        // OR IGNORE keeps a row that is already there. The restart test needs this, since it
        // builds Ann a second time on the same file and expects her old balances.
        lobby.database.run("INSERT OR IGNORE INTO players (id) VALUES (?)", client.player);
        start();
    }

    // Puts the client into a new service room. It runs again after playMatch(), because both
    // players have then left their rooms and ask() needs a room that answers service requests.
    void start()
    {
        lobby.join(client, lobby.create("ServiceRoom9"));
        // Drops whatever the join sent, so that the next ask() gives nothing but the answer to its
        // own request.
        client.take();
    }

    // Gives what is in the queue once the request is handled, in order of arrival. Messages left
    // untaken from earlier steps would come first, so take() them before an ask() whose whole
    // result is compared.
    template <class Layout>
    std::vector<Message> ask(const Layout& layout)
    {
        lobby.say(client, layout);
        return client.take();
    }

    // Stands for a finished payment: the order is put in the vault, and the client's purchase
    // check then turns it into owned goods. Use a different order id for each purchase, as the
    // tests do. The reply is dropped.
    void paid(const std::string& order, const std::string& offer)
    {
        lobby.database.run("INSERT INTO vault (order_id, player, product) VALUES (?, ?, ?)", order, client.player,
                           "net.plumaroo.game." + offer);
        ask(request::CheckAndroidPurchases{});
    }

    std::vector<goods::Product> products(const char* type)
    {
        return first<goods::Products>(ask(goods::request::GetProducts{type})).products;
    }

    std::vector<service::GoalRow> goals(const char* achievement)
    {
        return first<service::Goals>(ask(request::GetGoals{achievement})).goals;
    }

    // Sets the balance without a receipt or any message to the client. Being an UPDATE, it changes
    // nothing if the player has no player_state row.
    void setGold(int gold)
    {
        lobby.database.run("UPDATE player_state SET gold = ? WHERE player = ?", gold, client.player);
    }

    // Both are references: the lobby owns the client, and a Player must not outlive its lobby.
    Lobby& lobby;
    FakeClient& client;
};

// The result points into rows. With a temporary list, read the field within the same expression,
// or copy the row as PlayAdvancesGoalsStatisticsAndLevels does with colors. A missing id throws,
// which fails the test with the id in its text.
const service::GoalRow& row(const std::vector<service::GoalRow>& rows, std::string_view id)
{
    const auto found = std::ranges::find(rows, id, &service::GoalRow::id);
    if (found == rows.end())
        throw std::runtime_error(fmt::format("no goal {}", id));
    return *found;
}

// Null when no row is selected, which is how the avatars start out. The pointer leads into rows,
// so it must not be kept after a temporary list is gone.
const goods::Product* selected(const std::vector<goods::Product>& rows)
{
    const auto found = std::ranges::find_if(rows, &goods::Product::selected);
    return found == rows.end() ? nullptr : &*found;
}

// Four different colours, so that one drawing is enough for the goal
// pictureFinish.useNColorsInDrawing, checked after playMatch().
constexpr std::uint32_t COLORS[] = {0xE53935, 0xFFD21F, 0x2EB84B, 0x1E78F0};

/// Plays a whole match of two in the first room: each draws twice, in four colours, and the other guesses each word.
/// The first player picks hard words, the second easy ones. Gives what reached the first player after its turns.
std::vector<Message> playMatch(Lobby& lobby, Player& one, Player& other)
{
    std::vector<Message> seen;
    Room& room = lobby.match();
    lobby.sit(one.client, room);
    lobby.sit(other.client, room);
    // Turns alternate in the order in which the two sat down, so this list has to match the
    // seating above.
    for (Player* drawer : {&one, &other, &one, &other}) {
        Player& guesser = drawer == &one ? other : one;
        const int hardness = drawer == &one ? 2 : 0;
        // Both queues are emptied at the start of a turn. The drawer's holds the Draw message with
        // the words on offer, which the guesser needs further down to answer correctly.
        auto drawn = drawer->client.take();
        auto guessed = guesser.client.take();
        const auto offer = first<match::Draw>(drawn);
        // The offer has been read out by now, so the messages can be moved from. What is kept is
        // the first player's queue, whichever role it has in this turn.
        std::ranges::move(drawer == &one ? drawn : guessed, std::back_inserter(seen));
        lobby.say(drawer->client, match::request::ChooseWord{hardness});
        for (const std::uint32_t color : COLORS)
            lobby.say(drawer->client, protocol::drawing::LineDraw{0, 0.1, 0.1, 0.2, 0.2, color, 0.01, 0, 8});
        lobby.advance(10);
        lobby.say(guesser.client, match::request::Guess{hardness == 2 ? offer.hard.word : offer.easy.word});
        // With two players, one right guess means that all have guessed. Passing both waits at
        // once brings the next turn's Draw into the queue before the loop comes round, or ends the
        // match after the fourth turn.
        lobby.advance(lobby.rules.times.allGuessed + lobby.rules.times.afterTurn);
    }
    // The end of the match, such as a LevelUp, is still in the queue. It has to be taken before
    // start(), which throws the queue away.
    std::ranges::move(one.client.take(), std::back_inserter(seen));
    lobby.leave(one.client);
    lobby.leave(other.client);
    one.start();
    other.start();
    return seen;
}

class EconomyTest : public ::testing::Test {
protected:
    // Declared before ann, because members are built in this order and ann's constructor already
    // uses the lobby.
    Lobby lobby;
    Player ann{lobby, "Ann"};
};

TEST_F(EconomyTest, TheShopSellsAvatarsAndClocksForMoneyAndKeepsWhatIsChosen)
{
    auto avatars = ann.products("AVATAR");
    ASSERT_EQ(avatars.size(), 12u);
    EXPECT_EQ(std::make_tuple(avatars[0].orderId, avatars[0].price, avatars[0].available),
              std::make_tuple(1, "0.99", false));
    EXPECT_EQ(avatars[11].orderId, 12);
    EXPECT_EQ(selected(avatars), nullptr);
    auto clocks = ann.products("CLOCK");
    ASSERT_EQ(clocks.size(), 4u);
    // The last character of the key is the clock's number: "Clock2" gives '2' - '0' = 2, which
    // must equal its orderId. Clocks count from 0, while avatars count from 1.
    for (const auto& clock : clocks)
        EXPECT_EQ(clock.itemKey.back() - '0', clock.orderId);
    // The first clock is owned and selected without a purchase, unlike the avatars, of which none
    // is selected at first.
    EXPECT_EQ(selected(clocks)->itemKey, clocks[0].itemKey);
    EXPECT_TRUE(clocks[0].available);

    // Nothing is chosen that is not owned, or not of its kind.
    EXPECT_THAT(ann.ask(request::SetAvatar{avatars[0].itemKey}), IsEmpty());
    EXPECT_THAT(ann.ask(request::SetClock{clocks[1].itemKey}), IsEmpty());
    EXPECT_EQ(selected(ann.products("AVATAR")), nullptr);
    ann.paid("order-1", "item" + lowerCase(avatars[0].itemKey));
    ann.paid("order-2", "item" + lowerCase(clocks[1].itemKey));
    ann.paid("order-3", "item" + lowerCase(avatars[1].itemKey));
    // The avatar is paid for by now, so ownership cannot be the cause of the refusal: a key of the
    // wrong kind leaves the clock at 0.
    ann.ask(request::SetClock{avatars[0].itemKey});
    EXPECT_EQ(selected(ann.products("CLOCK"))->orderId, 0);

    ann.ask(request::SetAvatar{avatars[0].itemKey});
    ann.ask(request::SetClock{clocks[1].itemKey});
    avatars = ann.products("AVATAR");
    EXPECT_TRUE(avatars[0].available);
    EXPECT_EQ(selected(avatars)->orderId, 1);
    EXPECT_EQ(selected(ann.products("CLOCK"))->orderId, 1);

    // In a match the others see the stored avatar, the player its clock, and a change reaches everyone.
    Player bea(lobby, "Bea");
    Room& room = lobby.match();
    lobby.sit(ann.client, room);
    lobby.sit(bea.client, room);
    // Ann's own welcome carries her clock, number 1, in field 3. Bea's welcome carries Ann's
    // avatar in field 11 and Ann's id within the room in field 4.
    EXPECT_EQ(firstOf(ann.client.take(), "welcome").getInt(3), 1);
    const auto welcome = firstOf(bea.client.take(), "welcome");
    EXPECT_EQ(welcome.getInt(11), 1);
    const int annId = welcome.getInt(4);
    // The third avatar was never paid for, so nobody hears of it. The second was bought as
    // order-3, and its orderId 2 is the number that the others are sent.
    lobby.say(ann.client, match::request::ChangeAvatar{avatars[2].itemKey});
    EXPECT_THAT(bea.client.take(), IsEmpty());
    lobby.say(ann.client, match::request::ChangeAvatar{avatars[1].itemKey});
    EXPECT_THAT(ann.client.take("avatarChanged"), ::testing::SizeIs(1));
    const auto changed = match::AvatarChanged{annId, ann.client.player, 2};
    EXPECT_THAT(bea.client.take("avatarChanged"), ElementsAre(protocol::toMessage(changed)));
}

TEST_F(EconomyTest, WhatTheShopSellsDuringAMatchIsDrawnWithAtOnce)
{
    Player bea(lobby, "Bea");
    // The same account on a second connection: this one stays in the service room while the first
    // sits in the match.
    FakeClient& shop = lobby.secondLogin(ann.client);
    lobby.join(shop, lobby.create("ServiceRoom9"));
    Room& room = lobby.match();
    lobby.sit(ann.client, room);
    lobby.sit(bea.client, room);
    // Ann sat down first, so the first turn is hers. Bea's queue is emptied next, so that the
    // silence after the line is about the line alone.
    lobby.say(ann.client, match::request::ChooseWord{0});
    bea.client.take();
    // Unlike the lines in playMatch(), this one needs a bought item. The same message is sent
    // before and after the purchase, so the purchase alone explains the different outcome.
    const protocol::drawing::LineDraw pencil{0, 0.1, 0.1, 0.2, 0.2, 0, 0.01, 1, 8};
    lobby.say(ann.client, pencil);
    EXPECT_THAT(bea.client.take(), IsEmpty());

    // The product stands here without the prefix that paid() puts before it, and is expected to
    // count all the same. The shop connection redeems it, yet the seat in the match must gain the
    // pencil without joining again.
    lobby.database.run("INSERT INTO vault (order_id, player, product) VALUES ('order-1', ?, 'itempencil')",
                       ann.client.player);
    lobby.say(shop, request::CheckAndroidPurchases{});
    lobby.say(ann.client, pencil);
    EXPECT_THAT(typesOf(bea.client.take()), ElementsAre("lineDraw"));
}

TEST_F(EconomyTest, TheStoreTourMovesOnOnlyAndWaitsDuringMaintenance)
{
    const auto step = [&] { return first<service::StoreTutorialStep>(ann.ask(request::GetStoreTutorialStep{})).step; };
    EXPECT_EQ(step(), 0);
    ann.ask(request::StoreVisited{});
    EXPECT_EQ(step(), 1);
    // Pressing twice gives the same answer twice, so a repeated request does no harm.
    for (int press = 0; press < 2; ++press)
        EXPECT_EQ(ann.ask(request::BuyBasicPalette{}), std::vector{Message("buybasicpalette")});
    // The palette has brought the tour to step 4. A later visit, which took it from 0 to 1 before,
    // must not set it back.
    ann.ask(request::StoreVisited{});
    EXPECT_EQ(step(), 4);
    // The rule changes while Ann is connected, so it has to be looked up when the request comes,
    // not when she joined.
    lobby.rules.access.maintenance = true;
    EXPECT_THAT(ann.ask(request::GetStoreTutorialStep{}), IsEmpty());
}

TEST_F(EconomyTest, AGoalIsPaidForOnceAndItsAchievementAnnouncedBeforeTheReceipt)
{
    const auto buy = [&](const char* goal) { return ann.ask(request::BuyGoal{goal}); };
    const Message noMoney("noMoney");
    // A prerequisite, a goal whose prerequisite is open, and one that does not exist are never sold, and a
    // refusal is not passed off as a lack of gold.
    ann.setGold(100'000);
    for (const char* goal : {"inklingSkill.unlockRoomN", "getStarted.winMatch", "nothing.at.all"})
        EXPECT_THAT(buy(goal), IsEmpty()) << goal;
    EXPECT_EQ(lobby.gold(ann.client), 100'000);
    // One short of the price of 1000: the refusal must leave the gold, the goal and the
    // achievement as they were.
    ann.setGold(999);
    EXPECT_EQ(buy("pencilPusher.playFullMatches"), std::vector{noMoney});
    EXPECT_FALSE(row(ann.goals("pencilPusher"), "pencilPusher.playFullMatches").accomplished);
    EXPECT_EQ(lobby.gold(ann.client), 999);

    ann.setGold(1000);
    // The receipt comes after the announcement when the goal completes its achievement. Buying the
    // goal again, from this connection or from the twin, gives the same receipt without the
    // announcement, and costs nothing although the gold is down to 0.
    const auto receipt = protocol::toMessage(goods::TransactionCompleted{"pencilPusher.playFullMatches", 0});
    EXPECT_THAT(buy("pencilPusher.playFullMatches"),
                ElementsAre(protocol::toMessage(service::AchievementsAccomplished{{"pencilPusher"}}), receipt));
    EXPECT_EQ(buy("pencilPusher.playFullMatches"), std::vector{receipt});
    FakeClient& twin = lobby.secondLogin(ann.client);
    lobby.join(twin, lobby.create("ServiceRoom9"));
    lobby.say(twin, request::BuyGoal{"pencilPusher.playFullMatches"});
    // Taken by type, because the twin's queue still holds what its join sent.
    EXPECT_EQ(twin.take("transactionCompleted"), std::vector{receipt});
    EXPECT_EQ(lobby.gold(ann.client), 0);
    EXPECT_TRUE(row(ann.goals("pencilPusher"), "pencilPusher.playFullMatches").accomplished);

    // A goal that does not complete its achievement is only receipted.
    ann.setGold(400);
    // 400 gold is too little for this goal and 600 is enough, so the two calls lie on either side
    // of its price.
    EXPECT_EQ(buy("promisingStudent.guessNWordsInMatchRoomN"), std::vector{noMoney});
    ann.setGold(600);
    EXPECT_THAT(typesOf(buy("promisingStudent.guessNWordsInMatchRoomN")), ElementsAre("transactionCompleted"));
}

TEST_F(EconomyTest, AStorePurchaseMadeInAMatchHasItsAchievementsToldInTheLobby)
{
    // One goal of the achievement is written as met. The 100 XP that follow finish level 1 and
    // open the next room, which meets the other, so the achievement is complete without anything
    // having announced it.
    lobby.database.run("INSERT INTO goals_met VALUES (?, 'inklingSkill.playInRoomWithNPlayers')", ann.client.player);
    lobby.setXp(ann.client, 100);
    lobby.sit(ann.client, lobby.match());
    ann.client.take();
    lobby.say(ann.client, request::CheckStoreAchievements{});
    EXPECT_EQ(ann.client.take(), std::vector{protocol::toMessage(service::AchievementsAccomplished{{"inklingSkill"}})});
}

TEST_F(EconomyTest, AChangeOutsidePlayIsJudgedWhenAskedAndAnyoneMayBrag)
{
    EXPECT_THAT(ann.ask(request::CheckStoreAchievements{}), IsEmpty());
    lobby.database.run("INSERT INTO goals_met VALUES (?, 'inklingSkill.playInRoomWithNPlayers')", ann.client.player);
    lobby.setXp(ann.client, 100);
    EXPECT_EQ(ann.ask(request::CheckStoreAchievements{}),
              std::vector{protocol::toMessage(service::AchievementsAccomplished{{"inklingSkill"}})});
    // The achievement has been announced by the request before, so asking again brings nothing.
    EXPECT_THAT(ann.ask(request::CheckStoreAchievements{}), IsEmpty());

    FakeClient& guest = lobby.client("", true);
    lobby.join(guest, lobby.create("ServiceRoom9"));
    lobby.say(guest, goods::request::GetRewardId{});
    EXPECT_THAT(first<goods::RewardId>(guest.take()).rewardId, ::testing::MatchesRegex("[a-z0-9]{16}"));
}

TEST_F(EconomyTest, AWonRewardIsListedUntilItIsCollectedAndPaysOnce)
{
    EXPECT_EQ(ann.ask(request::PendingAchievementRewards{}), std::vector{Message("pendingAchievementRewards")});
    // No gold is set first: a new player's starting balance covers this goal.
    ann.ask(request::BuyGoal{"pencilPusher.playFullMatches"});
    ann.setGold(10'000);
    ann.ask(request::BuyGoal{"learningRopes.completeTutorial"});
    ann.ask(request::BuyGoal{"learningRopes.playFullMatches"});
    // With the balance at 0, the 250 gold found at the end can have come from the collected reward
    // alone.
    ann.setGold(0);

    // Level 1 takes 100 XP; each reward is a quarter of it, and the progress adds up in the list's order.
    const auto pending = first<service::PendingAchievementRewards>(ann.ask(request::PendingAchievementRewards{}));
    ASSERT_EQ(pending.rewards.size(), 2u);
    const auto& ropes = pending.rewards[0];
    EXPECT_EQ(std::make_tuple(ropes.id, ropes.nameKey, ropes.gold, ropes.xp, ropes.orderId, ropes.progress),
              std::make_tuple("learningRopes", "learningRopes", 100, 25, 1, 0.25));
    EXPECT_EQ(std::make_tuple(pending.rewards[1].id, pending.rewards[1].progress),
              std::make_tuple("pencilPusher", 0.5));

    // Collected out of the list's order, the reward leaves the bar where the server finds it, not where the list said.
    EXPECT_EQ(first<service::XPProgressBar>(ann.ask(request::CollectAchievementReward{"pencilPusher"})).progress, 0.25);

    FakeClient& twin = lobby.secondLogin(ann.client);
    lobby.join(twin, lobby.create("ServiceRoom9"));
    twin.take();
    // The reward is already collected, and getStarted was never won. Repeats from either
    // connection, in turn, must neither pay nor answer: gold stays at 250 and XP at 25.
    for (FakeClient* connection : {&ann.client, &twin, &ann.client}) {
        lobby.say(*connection, request::CollectAchievementReward{"pencilPusher"});
        lobby.say(*connection, request::CollectAchievementReward{"getStarted"});
    }
    EXPECT_THAT(twin.take(), IsEmpty());
    EXPECT_EQ(lobby.gold(ann.client), 250);
    EXPECT_EQ(first<service::UserData>(ann.ask(request::GetUserData{})).xp, 25);
    const auto left = first<service::PendingAchievementRewards>(ann.ask(request::PendingAchievementRewards{}));
    EXPECT_THAT(left.rewards, ::testing::SizeIs(1));
}

TEST_F(EconomyTest, TheLobbysListsOfAchievementsAgreeAndNamePrerequisitesFirst)
{
    ann.setGold(10'000);
    ann.ask(request::BuyGoal{"pencilPusher.playFullMatches"});
    const auto rows = first<service::Achievements>(ann.ask(request::GetAchievements{"0"})).achievements;
    ASSERT_GE(rows.size(), 3u);
    // Rebuilds by hand the text in which the room list packs its achievements: fields joined by
    // commas, rows by "|". The bool is written as a digit, as in
    // "pencilPusher,pencilPusher,1,0,250,0.25,3": accomplished, room 0, 250 gold, 0.25 XP, third
    // in order.
    std::vector<std::string> entries;
    for (const auto& row : rows) {
        EXPECT_EQ(row.room, "0");
        entries.push_back(fmt::format("{},{},{:d},{},{},{},{}", row.id, row.nameKey, row.accomplished, row.room,
                                      row.gold, row.xp, row.orderId));
    }
    const auto rooms = first<service::RoomsData>(ann.ask(request::GetRooms{})).rooms;
    EXPECT_EQ(rooms[0].achievements, fmt::format("{}", fmt::join(entries, "|")));
    EXPECT_THAT(rooms[0].achievements, ::testing::HasSubstr("pencilPusher,pencilPusher,1,0,250,0.25,3"));
    // A room without achievements is answered with the bare message type, not with silence.
    // Unknown achievements get the same treatment from GetGoals below.
    EXPECT_EQ(ann.ask(request::GetAchievements{"9"}), std::vector{Message("getAchievements")});

    // The achievement needed first, then the goal that cannot be bought, then those that can.
    const auto needed = ann.goals("getStarted");
    ASSERT_EQ(needed.size(), 3u);
    // The row is itself an achievement: learningRopes has to be completed before getStarted can
    // be.
    EXPECT_EQ(
        std::make_tuple(needed[0].id, needed[0].descriptionKey, needed[0].isAchievement, needed[0].isPrerequisite),
        std::make_tuple("learningRopes", "learningRopes", true, true));
    EXPECT_EQ(std::make_tuple(needed[1].descriptionKey, needed[1].target, needed[1].price, needed[1].room),
              std::make_tuple("reachLevel", 2, 400, "0"));
    const auto unlock = ann.goals("inklingSkill");
    EXPECT_EQ(
        std::make_tuple(unlock[0].descriptionKey, unlock[0].isPrerequisite, unlock[0].room, unlock[0].accomplished),
        std::make_tuple("unlockRoomN", true, "1", false));
    EXPECT_FALSE(unlock[1].isPrerequisite);
    EXPECT_EQ(ann.ask(request::GetGoals{"nothing"}), std::vector{Message("getGoals")});
}

TEST_F(EconomyTest, PlayAdvancesGoalsStatisticsAndLevels)
{
    Player bea(lobby, "Bea");
    // XP from a reward that crosses a level is paid for at the next match's end, with the room that it opens.
    lobby.setXp(ann.client, 90);
    ann.ask(request::BuyGoal{"pencilPusher.playFullMatches"});
    ann.ask(request::CollectAchievementReward{"pencilPusher"});
    ann.ask(request::SetTutorialStep{7});
    EXPECT_EQ(lobby.gold(ann.client), 250);

    const auto up = first<match::LevelUp>(playMatch(lobby, ann, bea));
    EXPECT_EQ(std::make_tuple(up.level, up.gold, up.room), std::make_tuple(2, 150, 2));
    // 250 from the reward, 80 earned in the match and 150 for the new level make 480. LevelUp
    // names the opened room as 2, which is index 1 in the room list.
    EXPECT_EQ(lobby.gold(ann.client), 250 + 80 + 150);
    EXPECT_TRUE(first<service::RoomsData>(ann.ask(request::GetRooms{})).rooms[1].available);

    // Bea guessed Ann's two hard words, and Ann Bea's two easy ones; Bea won.
    const auto statistics = [](Player& player) {
        return first<service::UserStatistics>(player.ask(request::GetUserStatistics{}));
    };
    const auto annCounts = statistics(ann);
    // One match played and lost, two of Bea's words guessed, two right guesses by Bea, two
    // drawings, and one achievement, pencilPusher.
    EXPECT_EQ(std::make_tuple(annCounts.plays, annCounts.wins, annCounts.losses, annCounts.wordsGuessed,
                              annCounts.peopleWhoGuessed, annCounts.drawings, annCounts.achievements),
              std::make_tuple(1, 0, 1, 2, 2, 2, 1));
    EXPECT_EQ(std::make_tuple(annCounts.level, annCounts.unlockedRooms, annCounts.rank), std::make_tuple(2, 2, 1));
    EXPECT_EQ(statistics(bea).wins, 1);

    const auto student = ann.goals("promisingStudent");
    EXPECT_EQ(row(student, "promisingStudent.guessNWordsRoomN").current, 2);
    EXPECT_EQ(row(student, "promisingStudent.guessNWordsInMatchRoomN").current, 2);
    // Copied by auto, since the list that row() points into is gone after this statement.
    const auto colors = row(ann.goals("pictureFinish"), "pictureFinish.useNColorsInDrawing");
    EXPECT_TRUE(colors.accomplished);
    EXPECT_EQ(row(ann.goals("learningRopes"), "learningRopes.completeTutorial").accomplished, true);
    EXPECT_EQ(row(ann.goals("learningRopes"), "learningRopes.playFullMatches").current, 1);
    // Ann picked the hard word in both of her turns, hence 2.
    EXPECT_EQ(row(ann.goals("canIBorrow"), "canIBorrow.pickNHardWords").current, 2);
    EXPECT_TRUE(row(ann.goals("inklingSkill"), "inklingSkill.unlockRoomN").accomplished);
}

TEST(Economy, ARestartKeepsBalancesGoodsChoicesGoalsAndRewards)
{
    // The process id keeps test runs that go on at the same time from sharing a file.
    const std::string file = fmt::format("{}{}-economy.sqlite", ::testing::TempDir(), getpid());
    // Deletes the file when the test ends, even if an ASSERT leaves early. It is declared before
    // the second lobby and so runs after that lobby is destroyed, and after file in turn, whose
    // characters it points to.
    const std::unique_ptr<const char, int (*)(const char*)> remover(file.c_str(), std::remove);
    {
        // The inner block ends the first lobby before the second opens the same file, so whatever
        // is found later must have been stored.
        Lobby lobby(1, file);
        Player ann(lobby, "Ann");
        ann.ask(request::GetDailyTickets{});
        ann.paid("order-1", "itemclock2");
        ann.ask(request::SetClock{"Clock2"});
        ann.ask(request::BuyBasicPalette{});
        ann.setGold(2000);
        ann.ask(request::BuyGoal{"pencilPusher.playFullMatches"});
        ann.ask(request::BuyGoal{"promisingStudent.earnGoldOnRoomN"});
        ann.ask(request::SetTutorialStep{7});
    }
    Lobby lobby(1, file);
    Player ann(lobby, "Ann");
    // The daily tickets were given before the restart, so the second request stays silent and the
    // total remains 13.
    EXPECT_THAT(ann.ask(request::GetDailyTickets{}), IsEmpty());
    EXPECT_EQ(first<service::PlayerTickets>(ann.ask(request::GetPlayerTickets{})).tickets, 10 + 3);
    // From 2000 gold, pencilPusher took 1000 and the goal of promisingStudent 600, which leaves
    // 400.
    EXPECT_EQ(first<service::UserData>(ann.ask(request::GetUserData{})).gold, 400);
    EXPECT_EQ(selected(ann.products("CLOCK"))->itemKey, "Clock2");
    EXPECT_EQ(first<service::StoreTutorialStep>(ann.ask(request::GetStoreTutorialStep{})).step, 4);
    EXPECT_TRUE(row(ann.goals("promisingStudent"), "promisingStudent.earnGoldOnRoomN").accomplished);
    EXPECT_TRUE(row(ann.goals("learningRopes"), "learningRopes.completeTutorial").accomplished);
    const auto pending = first<service::PendingAchievementRewards>(ann.ask(request::PendingAchievementRewards{}));
    ASSERT_EQ(pending.rewards.size(), 1u);
    // Won before the restart but not yet collected, the reward must still pay in full: 400 and 250
    // make 650.
    ann.ask(request::CollectAchievementReward{"pencilPusher"});
    EXPECT_EQ(lobby.gold(ann.client), 400 + 250);
}

} // namespace
} // namespace server::testing
