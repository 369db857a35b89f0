/*
 * Plays the challenge feature from end to end: a player draws a word and sends the picture,
 * friends or strangers guess it within a day, and both sides collect rewards. Challenges opens a
 * fresh room for each step through the Lobby, which stands for the server with its database and
 * clock. FakeClients queue what they are sent, and take empties that queue, so tests often call it
 * just to discard greetings before the step that counts. Second logins let one player watch a list
 * while acting in another room.
 */
#include "protocol/Limits.h"
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Goods.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Service.h"
#include "rooms/Lobby.h"
#include "rooms/Messages.h"
#include "rooms/Pictures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

namespace server::testing {
namespace {

namespace challenges = protocol::challenges;
namespace request = protocol::challenges::request;
using nlohmann::json;
using protocol::Bytes;
using protocol::Message;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In seconds. A challenge runs this long, and a drawn word comes free again after it.
constexpr double DAY = 86'400;

/// A drawing as the client encodes it: a JPEG of the canvas's size.
Bytes drawing(std::size_t scanBytes = 2)
{
    return jpeg(706, 492, scanBytes);
}

std::string upperCase(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// What a look at the leaderboard showed, and what else came with it.
struct Board {
    json record;
    double progress = 0;
    // Everything but the data message, so that a list pushed by the same join can still be read
    // with rows.
    std::vector<Message> others;
};

/// The challenge rooms as the lobby uses them, each joined fresh.
class Challenges {
public:
    explicit Challenges(Lobby& lobby) : lobby(lobby) {}

    // Gives the three words on offer and their marks. Taking the queue drops whatever else greeted
    // the player.
    challenges::WordsSet openDrawing(FakeClient& player)
    {
        lobby.join(player, lobby.create("DrawingRoomV010300", {{"gameRoomId", "0"}}));
        return first<challenges::WordsSet>(player.take());
    }

    /// Draws the word of the hardness and sends it; gives what came back.
    std::vector<Message> send(FakeClient& player, const std::string& requestId, const std::string& recipients,
                              int hardness = 1, const Bytes& picture = drawing())
    {
        // The greeting is consumed here, so the return value holds just the answer to the drawing.
        // An empty one means that it was refused.
        openDrawing(player);
        lobby.say(player, request::SendChallenge{requestId, recipients, hardness, picture, player.player + "'s name"});
        return player.take();
    }

    // Leaves the first list in the player's queue, for rows to read or for take to discard.
    void openList(FakeClient& player) { lobby.join(player, lobby.create("ChallengesRoomV010300")); }

    /// The rows of the latest list pushed to the player, by id.
    std::map<std::string, json> rows(FakeClient& player) { return rows(player.take()); }

    std::map<std::string, json> rows(std::vector<Message> messages)
    {
        std::erase_if(messages, [](const Message& message) { return message.type() != "getChallenges"; });
        const auto& lists = messages;
        // Throws rather than returning an empty map, so that a list that never came is not
        // mistaken for a list without rows.
        if (lists.empty())
            throw std::runtime_error("no list was pushed");
        std::map<std::string, json> rows;
        // The last list counts, since each push carries the whole list and replaces the one
        // before.
        const auto list = json::parse(protocol::parse<challenges::Challenges>(lists.back())->json);
        for (const auto& row : list["challenges"])
            rows[row["challengeID"].get<std::string>()] = row;
        return rows;
    }

    std::vector<Message> openGuessing(FakeClient& player, const std::string& id)
    {
        // The join data names the challenge to open.
        player.joinData["challengeID"] = id;
        lobby.join(player, lobby.create("GuessingRoomV010300"));
        auto greeting = player.take();
        // A player who may guess is greeted with InitChallenge alone and gets the picture after
        // answering in kind. Any other greeting, such as the one for a finished or ended
        // challenge, is returned as it came.
        if (greeting == std::vector{protocol::toMessage(challenges::InitChallenge{})}) {
            lobby.say(player, request::InitChallenge{});
            return player.take();
        }
        return greeting;
    }

    std::vector<Message> guess(FakeClient& player, const std::string& text)
    {
        lobby.say(player, request::Guess{text});
        return player.take();
    }

    /// The leaderboard's record and XP progress, or nothing when the join is refused.
    std::optional<Board> board(FakeClient& player, const std::string& id, const std::string& action = "sendRequestData")
    {
        player.joinData["challengeID"] = id;
        // With "collectRequest" the join itself collects the reward; the default just looks.
        player.joinData["action"] = action;
        try {
            lobby.join(player, lobby.create("ChallengeRoomV010300", {{"gameRoomId", "0"}}));
        } catch (const Refusal&) {
            return std::nullopt;
        }
        auto messages = player.take();
        const auto found = std::ranges::find(messages, "getChallengeData", &Message::type);
        if (found == messages.end())
            return std::nullopt;
        // Parsed into a value of its own before the message is erased from the vector.
        const auto data = *protocol::parse<challenges::ChallengeData>(*found);
        messages.erase(found);
        return Board{json::parse(data.json), data.progress, messages};
    }

    Lobby& lobby;
};

class ChallengeRoomsTest : public ::testing::Test {
protected:
    ChallengeRoomsTest()
    {
        // Makes all three friends of one another, so where one of them is turned away friendship
        // is not the reason.
        lobby.befriend(ann, bob);
        lobby.befriend(ann, cid);
        lobby.befriend(bob, cid);
    }

    Lobby lobby;
    Challenges rooms{lobby};
    // The lobby numbers its clients in the order they are first named: Ann is fb1, Bob fb2 and Cid
    // fb3. Recipients such as "2,3" rely on that, so keep the order.
    FakeClient& ann = lobby.client("Ann");
    FakeClient& bob = lobby.client("Bob");
    FakeClient& cid = lobby.client("Cid");
};

TEST_F(ChallengeRoomsTest, ADrawingUsesItsWordAndPaysTheCreatorAndReachesTheInvitedList)
{
    rooms.openList(bob);
    // Discards the first list, so the one read further down must have been pushed by the drawing.
    rooms.rows(bob);
    const auto offer = rooms.openDrawing(ann);
    // One mark per hardness, from easy to hard; x stands for a word that was drawn.
    EXPECT_EQ(offer.marks, "_|_|_");
    EXPECT_FALSE(offer.words.medium.empty());

    // The tool bar's shop works on this room as on the service room.
    lobby.say(ann, protocol::goods::request::GetColors{});
    EXPECT_THAT(typesOf(ann.take()), ElementsAre("getColors"));

    const int gold = lobby.gold(ann);
    EXPECT_THAT(rooms.send(ann, "1700000000000_fb1", "2,3"), ElementsAre(Message("challengeSent")));
    // A drawing of hardness 1 pays its creator 25 gold at once.
    EXPECT_EQ(lobby.gold(ann), gold + 25);

    const auto again = rooms.openDrawing(ann);
    // The same words are offered again, with the medium one marked, so a second drawing of it
    // brings no answer.
    EXPECT_EQ(again.marks, "_|x|_");
    EXPECT_EQ(again.words.medium, offer.words.medium);
    EXPECT_THAT(rooms.send(ann, "1700000000001_fb1", "2"), IsEmpty()) << "the word was drawn already";

    const auto row = rooms.rows(bob).at("1700000000000_fb1");
    EXPECT_EQ(row["challengeStatusTypeValue"], 2);
    // An invited player must not learn the word from the list; the creator's own row below shows
    // it.
    EXPECT_EQ(row["word"], "");
    EXPECT_EQ(row["invitesCount"], 2);
    EXPECT_EQ(row["timeLeft"], DAY);

    rooms.openList(ann);
    const auto own = rooms.rows(ann).at("1700000000000_fb1");
    EXPECT_EQ(own["challengeStatusTypeValue"], 0);
    EXPECT_EQ(own["word"], offer.words.medium);
}

TEST_F(ChallengeRoomsTest, NewWordsCostATicketAndComeFreeTheNextDay)
{
    // Without recipients the challenge is public. It is sent to use up the easy word, so that the
    // purchase has a mark to clear.
    rooms.send(ann, "", "", 0);
    const int tickets = lobby.tickets(ann);
    lobby.say(ann, request::BuyWords{});
    const auto bought = first<challenges::WordsBought>(ann.take());
    EXPECT_EQ(bought.marks, "_|_|_");
    EXPECT_EQ(bought.tickets, tickets - 1);
    EXPECT_EQ(lobby.tickets(ann), tickets - 1);

    // Sets the tickets directly, so that the refusal depends on nothing but the balance.
    lobby.database.run("UPDATE player_state SET tickets = 0 WHERE player = ?", ann.player);
    lobby.say(ann, request::BuyWords{});
    EXPECT_THAT(ann.take(), ElementsAre(Message("noenoughtickets")));

    rooms.send(ann, "", "", 2);
    // Just the hard word is marked, as the purchase had replaced the easy one drawn earlier.
    EXPECT_EQ(rooms.openDrawing(ann).marks, "_|_|x");
    lobby.advance(DAY);
    EXPECT_EQ(rooms.openDrawing(ann).marks, "_|_|_");
    // The tickets are still at 0, so the fresh words of the next day were not paid for.
    EXPECT_EQ(lobby.tickets(ann), 0);
}

TEST_F(ChallengeRoomsTest, WhatTheDrawingBuysReachesTheLobbyOfItsConnectionAlone)
{
    namespace goods = protocol::goods;
    namespace service = protocol::service;
    lobby.join(ann, lobby.create("ServiceRoom9"));
    FakeClient& twin = lobby.secondLogin(ann);
    lobby.join(twin, lobby.create("ServiceRoom9"));
    rooms.openDrawing(ann);
    // Empties the twin's queue, so that the last check covers everything from the purchase on.
    twin.take();

    lobby.say(ann, goods::request::GetProducts{"CLR"});
    const auto sets = first<goods::Products>(ann.take()).products;
    // Takes the first set whose available is false, as the one to buy.
    const auto set = std::ranges::find(sets, false, &goods::Product::available);
    ASSERT_NE(set, sets.end());
    lobby.say(ann, goods::request::Buy{set->itemKey});
    const int gold = first<goods::TransactionCompleted>(ann.take()).gold;
    // Answered while the drawing is open: the connection is in both rooms, and the lobby already
    // knows the gold left after the purchase.
    lobby.say(ann, service::request::GetUserData{});
    EXPECT_EQ(first<service::UserData>(ann.take()).gold, gold);

    // The reset button's wipe is a drawing's own business; the store's achievements are judged for the lobby.
    lobby.say(ann, protocol::drawing::Clear{});
    // Writes the met goal straight into the table; with the experience set below, the check then
    // finds the achievement accomplished.
    lobby.database.run("INSERT INTO goals_met VALUES (?, 'inklingSkill.playInRoomWithNPlayers')", ann.player);
    lobby.setXp(ann, 100);
    lobby.say(ann, service::request::CheckStoreAchievements{});
    // The comparison covers the whole queue, so it also shows that the Clear got no reply.
    EXPECT_EQ(ann.take(), std::vector{protocol::toMessage(service::AchievementsAccomplished{{"inklingSkill"}})});
    EXPECT_THAT(twin.take(), IsEmpty()) << "another login of the same player hears nothing of it";
}

TEST_F(ChallengeRoomsTest, AGuesserBuysHintsAndWinsWithinTheAttempts)
{
    // The word can be read before sending because send opens a second drawing room with the same
    // offer.
    const auto word = rooms.openDrawing(ann).words.easy;
    rooms.send(ann, "req_1", "2", 0);

    const auto welcome = rooms.openGuessing(bob, "req_1");
    EXPECT_EQ(first<challenges::WelcomeChallenge>(welcome).picture, drawing());

    const int gold = lobby.gold(bob);
    // A hint in a challenge is paid from the guesser's gold at the price in the lobby's rules.
    lobby.say(bob, protocol::goods::request::Hint{"HintNumberOfLetters", std::nullopt});
    const auto length = first<protocol::goods::HintNumberOfLetters>(bob.take());
    EXPECT_EQ(length.wordLength, static_cast<int>(word.size()));
    EXPECT_EQ(length.id, "-1");
    EXPECT_EQ(length.gold, gold - lobby.rules.prices.wordLength);
    lobby.say(bob, protocol::goods::request::Hint{"HintPhrase", std::nullopt});
    EXPECT_FALSE(first<protocol::goods::HintPhrase>(bob.take()).hint.empty());

    // The two numbers are attempts used and attempts left: a blank guess stays at 0 and 5, a wrong
    // one moves to 1 and 4.
    EXPECT_EQ(rooms.guess(bob, "  "), std::vector{protocol::toMessage(challenges::IncorrectGuess{0, 5})});
    EXPECT_EQ(rooms.guess(bob, "zzzz"), std::vector{protocol::toMessage(challenges::IncorrectGuess{1, 4})});
    lobby.advance(12.5);
    // Case and surrounding spaces do not matter.
    EXPECT_TRUE(first<challenges::EndChallenge>(rooms.guess(bob, "  " + upperCase(word) + " ")).won);

    const auto counted = [&](const FakeClient& player, const char* counter) {
        auto row = lobby.database.query("SELECT value FROM counters WHERE player = ? AND name = ? AND room = -1",
                                        player.player, std::string(counter));
        // A counter without a row counts as 0.
        return row.executeStep() ? row.getColumn(0).getInt() : 0;
    };
    // The winner gets the win and the play, the creator the drawing and the person who guessed.
    EXPECT_EQ(counted(bob, "wins"), 1);
    EXPECT_EQ(counted(bob, "plays"), 1);
    EXPECT_EQ(counted(ann, "drawings"), 1);
    EXPECT_EQ(counted(ann, "peopleWhoGuessed"), 1);

    // Having finished, the guesser may look but not guess again, and now sees the word.
    const auto again = rooms.openGuessing(bob, "req_1");
    EXPECT_EQ(first<protocol::match::System>(again).text, "You have played this challenge") << "for the log";
    EXPECT_FALSE(first<challenges::EndChallenge>(again).won);
    // The room sends the returning guesser away after the final messages.
    EXPECT_TRUE(bob.wasPutOut());
    const auto record = rooms.board(bob, "req_1")->record;
    EXPECT_EQ(record["word"], word);
    ASSERT_EQ(record["challengePlayers"].size(), 1u);
    // The guess came 12.5 seconds after the picture, and the record counts in tenths of a second:
    // 125.
    EXPECT_EQ(record["challengePlayers"][0]["timeGuess"], 125);
    EXPECT_EQ(record["challengePlayers"][0]["position"], 0);
}

TEST_F(ChallengeRoomsTest, AGuessBeforeThePictureIsAnsweredFreeAndQuittingPushesTheList)
{
    rooms.send(ann, "req_1", "2");
    // Bob's second login keeps the list open while the first one guesses, so what his guessing
    // changes can be seen there.
    FakeClient& bobsList = lobby.secondLogin(bob);
    rooms.openList(bobsList);
    bobsList.take();

    bob.joinData["challengeID"] = "req_1";
    // Joined by hand instead of through openGuessing, which would answer InitChallenge and fetch
    // the picture.
    lobby.join(bob, lobby.create("GuessingRoomV010300"));
    bob.take();
    // Still 0 used and 5 left, since he has not seen the picture.
    EXPECT_EQ(rooms.guess(bob, "wrong"), std::vector{protocol::toMessage(challenges::IncorrectGuess{0, 5})});

    lobby.leave(bob);
    // The push alone matters here, as rows throws without one; the challenge stays open to him.
    EXPECT_EQ(rooms.rows(bobsList).at("req_1")["challengeStatusTypeValue"], 2);
}

TEST_F(ChallengeRoomsTest, APublicChallengeCostsGoldAndEndsAfterTheLastAttempt)
{
    // An empty request id leaves the naming to the server, so the id is read from the creator's
    // list.
    rooms.send(ann, "", "");
    rooms.openList(ann);
    const std::string id = rooms.rows(ann).begin()->first;

    // Ann's own challenge is the only one there is, so none is left for her.
    lobby.say(ann, request::AddToChallenge{"Ann", "female"});
    EXPECT_THAT(ann.take(), ElementsAre(Message("publicChallengeNoAvailable"))) << "never one's own";

    rooms.openList(bob);
    bob.take();
    const int gold = lobby.gold(bob);
    // The name has a line break and the gender is none of the known ones; the leaderboard record
    // below shows what was stored for them.
    lobby.say(bob, request::AddToChallenge{"Bob\nthe <b>Great</b>", "../../etc"});
    const auto added = bob.take();
    EXPECT_EQ(first<challenges::AddedToChallenge>(added).challengeId, id);
    EXPECT_EQ(first<challenges::CurrentMoney>(added).gold, gold - 25);
    // The purchase pushes a new list too, which already holds the challenge.
    EXPECT_EQ(rooms.rows(added).at(id)["challengeStatusTypeValue"], 2);
    lobby.say(bob, request::AddToChallenge{"Bob", "male"});
    EXPECT_THAT(typesOf(bob.take()), ElementsAre("publicChallengeNoAvailable")) << "never one already played";

    rooms.openGuessing(bob, id);
    // Four wrong guesses go from 1 used and 4 left to 4 used and 1 left; the fifth ends the
    // challenge for Bob.
    for (int attempt = 1; attempt < 5; ++attempt)
        EXPECT_EQ(rooms.guess(bob, "wrong"),
                  std::vector{protocol::toMessage(challenges::IncorrectGuess{attempt, 5 - attempt})});
    EXPECT_FALSE(first<challenges::EndChallenge>(rooms.guess(bob, "wrong")).won);
    // Ann's list is still open from the start of the test and hears of Bob's result.
    EXPECT_EQ(rooms.rows(ann).at(id)["challengeStatusTypeValue"], 1);

    const auto row = rooms.board(ann, id)->record["challengePlayers"].at(0);
    // No time passed in this test, so this is a fixed value for a player who did not guess the
    // word, not a measured time.
    EXPECT_EQ(row["timeGuess"], 10'000'000);
    // The line break became a space, and the markup was kept as plain text.
    EXPECT_EQ(row["playerName"], "Bob the <b>Great</b>");
    EXPECT_EQ(row["playerGender"], "male");

    lobby.gold(cid);
    lobby.database.run("UPDATE player_state SET gold = 3 WHERE player = ?", cid.player);
    rooms.openList(cid);
    lobby.say(cid, request::AddToChallenge{"Cid", "male"});
    // With 3 gold Cid cannot pay the 25. The list is the greeting of the join, the refusal is the
    // answer.
    EXPECT_THAT(typesOf(cid.take()), ElementsAre("getChallenges", "noMoney"));
}

TEST_F(ChallengeRoomsTest, AChallengeEndsOnTimeAndEachRewardIsCollectedOnce)
{
    rooms.send(ann, "req_1", "2,3", 2);
    // Send discards the offer, so the test reads the word from the one stored challenge.
    auto statement = lobby.database.query("SELECT word FROM challenges");
    statement.executeStep();
    const std::string answer = statement.getColumn(0).getString();
    rooms.openGuessing(bob, "req_1");
    rooms.guess(bob, answer);
    rooms.openList(ann);
    rooms.openList(bob);
    rooms.openList(cid);
    // Empties all three queues, so that the lists read after the end were pushed by it.
    ann.take();
    bob.take();
    cid.take();

    // Before the end there is nothing to collect, and an unfinished player does not see the word.
    EXPECT_FALSE(rooms.board(ann, "req_1", "collectRequest")->record["rewardCollected"]);
    EXPECT_EQ(rooms.board(cid, "req_1")->record["word"], "");
    EXPECT_FALSE(rooms.board(lobby.client("Dee"), "req_1")) << "a stranger sees nothing";

    lobby.advance(DAY);
    // The end shows as 5 to the creator, and as 6 to both players, whether they guessed or not.
    EXPECT_EQ(rooms.rows(ann).at("req_1")["challengeStatusTypeValue"], 5);
    EXPECT_EQ(rooms.rows(bob).at("req_1")["challengeStatusTypeValue"], 6);
    EXPECT_EQ(rooms.rows(cid).at("req_1")["challengeStatusTypeValue"], 6);

    const int annGold = lobby.gold(ann);
    const int bobGold = lobby.gold(bob);
    const auto paid = *rooms.board(bob, "req_1", "collectRequest");
    EXPECT_TRUE(paid.record["rewardCollected"]);
    EXPECT_TRUE(paid.record["isRewardCalculated"]);
    EXPECT_EQ(paid.record["coinsReward"], 50 * 3);
    EXPECT_EQ(paid.record["xpReward"], 40 * 3);
    EXPECT_EQ(lobby.gold(bob), bobGold + 150);
    // Collecting pushes the shortened list along with the record; rows would throw if it were
    // missing.
    EXPECT_THAT(rooms.rows(paid.others), IsEmpty()) << "the collected row leaves the list";

    // The second attempt still gets the record, but the gold stays where it was.
    EXPECT_FALSE(rooms.board(bob, "req_1", "collectRequest")->record["rewardCollected"]);
    EXPECT_EQ(lobby.gold(bob), bobGold + 150);

    const auto own = *rooms.board(ann, "req_1", "collectRequest");
    EXPECT_TRUE(own.record["rewardCollected"]);
    // Comes on top of the 25 that were paid for sending the drawing.
    EXPECT_EQ(own.record["coinsReward"], 10);
    EXPECT_GT(own.progress, 0);
    EXPECT_EQ(lobby.gold(ann), annGold + 10);

    // Cid was invited and still had every attempt, yet the time is up and the challenge counts as
    // lost.
    const auto late = rooms.openGuessing(cid, "req_1");
    EXPECT_EQ(first<protocol::match::System>(late).text, "This challenge has ended");
    EXPECT_FALSE(first<challenges::EndChallenge>(late).won);
}

TEST_F(ChallengeRoomsTest, OnlyTheCreatorInvitesMoreFriends)
{
    rooms.send(ann, "req_1", "2");
    rooms.openList(cid);
    cid.take();
    // The invitation is sent from the leaderboard's room, so that one has to be joined first. Bob
    // and Cid are friends, so he is ignored for not being the creator.
    ASSERT_TRUE(rooms.board(bob, "req_1"));
    lobby.say(bob, request::InviteToChallenge{"req_1", "fb3"});
    EXPECT_THAT(bob.take(), IsEmpty());

    FakeClient& annsList = lobby.secondLogin(ann);
    rooms.openList(annsList);
    annsList.take();
    ASSERT_TRUE(rooms.board(ann, "req_1"));
    lobby.say(ann, request::InviteToChallenge{"req_1", "fb3"});
    EXPECT_THAT(ann.take(), ElementsAre(Message("inviteToChallenge")));
    EXPECT_EQ(rooms.rows(cid).at("req_1")["challengeStatusTypeValue"], 2);
    // The creator's other login gets the list with the count raised from 1 to 2.
    EXPECT_EQ(rooms.rows(annsList).at("req_1")["invitesCount"], 2) << "the creator's count follows";
}

TEST_F(ChallengeRoomsTest, InvitedFriendsFindTheChallengeAmongTheirRequestsAndTheSenderKnowsWhomItAsked)
{
    namespace service = protocol::service;
    // Joins a service room anew for each question and drops its greeting, so the reply is the
    // first message left.
    const auto requests = [&](FakeClient& player) {
        lobby.join(player, lobby.create("ServiceRoom9"));
        player.take();
        lobby.say(player, service::request::GetGiftMessage{"GIFT|ASK|GUESS"});
        return first<service::GiftMessage>(player.take()).gifts;
    };
    const auto askedToday = [&] {
        lobby.say(ann, service::request::GetFBRequestsOfDay{"GUESS"});
        // The reply's type ends with the kind that was asked for, and its values are a plain run
        // of ids, so they are read by position.
        const auto reply = firstOf(ann.take(), "getFBRequestsOfDayGUESS");
        std::vector<std::string> ids;
        for (std::size_t at = 0; at < reply.size(); ++at)
            ids.push_back(reply.getString(at));
        return ids;
    };
    auto& dan = lobby.client("Dan");
    // Dan is no friend of Ann's, so naming him neither invites him nor fails the challenge.
    rooms.send(ann, "req_1", bob.player.substr(2) + "," + dan.player.substr(2));
    const auto bobs = requests(bob);
    ASSERT_EQ(bobs.size(), 1u);
    EXPECT_EQ(bobs[0].requestId, "req_1");
    EXPECT_EQ(bobs[0].sender, ann.player.substr(2));
    EXPECT_EQ(bobs[0].kind, "GUESS");
    EXPECT_THAT(requests(cid), IsEmpty());
    EXPECT_THAT(requests(dan), IsEmpty());
    EXPECT_FALSE(rooms.board(dan, "req_1"));
    rooms.openList(dan);
    EXPECT_FALSE(rooms.rows(dan).contains("req_1"));

    lobby.join(ann, lobby.create("ServiceRoom9"));
    ann.take();
    EXPECT_THAT(askedToday(), ElementsAre(bob.player.substr(2)));

    ASSERT_TRUE(rooms.board(ann, "req_1"));
    // Here the ids keep their "fb", and both forms name the same players.
    lobby.say(ann, request::InviteToChallenge{"req_1", cid.player + "," + dan.player});
    EXPECT_THAT(ann.take(), ElementsAre(Message("inviteToChallenge")));
    EXPECT_EQ(requests(cid).at(0).requestId, "req_1");
    EXPECT_THAT(requests(dan), IsEmpty());
    EXPECT_FALSE(rooms.board(dan, "req_1")) << "only a friend is let in";
    lobby.join(ann, lobby.create("ServiceRoom9"));
    ann.take();
    // Lists those who were really invited, in order: Bob with the drawing, Cid afterwards, and Dan
    // not at all.
    EXPECT_THAT(askedToday(), ElementsAre(bob.player.substr(2), cid.player.substr(2)));
}

TEST_F(ChallengeRoomsTest, AReportTakesTheChallengeOffTheReportersListAloneAndMarksTheLeaderboard)
{
    rooms.send(ann, "req_1", "2");
    rooms.openList(ann);
    ann.take();
    rooms.openGuessing(bob, "req_1");
    lobby.say(bob, request::PlayerReport{{0x89, 0x50, 0x4E, 0x47}});
    // The client leaves the room on the acknowledgement alone, so even a report that counts for nothing has one.
    EXPECT_THAT(bob.take(), ElementsAre(Message("playerReport")));
    EXPECT_FALSE(rooms.rows(ann).at("req_1")["reported"]) << "a report carries the picture as the reporter saw it";

    // A picture of this size is accepted as a report, where the few bytes above were acknowledged
    // and ignored.
    lobby.say(bob, request::PlayerReport{jpeg(271, 181)});
    EXPECT_THAT(bob.take(), ElementsAre(Message("playerReport")));
    rooms.openList(bob);
    // The reporter's own list carries the row with its reported flag set.
    EXPECT_TRUE(rooms.rows(bob).at("req_1")["reported"]);
    // The creator keeps the row, to collect from it once the challenge is over.
    rooms.openList(ann);
    EXPECT_FALSE(rooms.rows(ann).at("req_1")["reported"]);
    EXPECT_TRUE(rooms.board(ann, "req_1")->record["challengeReported"]);
}

TEST_F(ChallengeRoomsTest, UnsoundDrawingsAreNotStored)
{
    // The one valid challenge. It takes the id "taken", invites Bob and uses the medium word.
    rooms.send(ann, "taken", "2");
    Bytes png = drawing();
    // Without its first byte the data no longer opens as a JPEG, though its size is unchanged.
    png[0] = 0x89;
    // Each case departs from a valid drawing in one respect. Those with hardness 0 use the easy
    // word, which is still free, so a used word cannot be what refuses them.
    const struct {
        const char* what;
        std::string requestId;
        std::string recipients;
        int hardness;
        Bytes picture;
    } cases[] = {
        {"a hardness past the last", "new_1", "2", 3, drawing()},
        {"a hardness below the first", "new_2", "2", -1, drawing()},
        {"an oversized picture", "new_3", "2", 0, drawing(protocol::limits::PICTURE_BYTES)},
        {"a picture that is no JPEG", "new_4", "2", 0, png},
        {"a picture of another size", "new_7", "2", 0, jpeg(271, 181)},
        {"an empty picture", "new_5", "2", 0, {}},
        {"an id that is taken", "taken", "3", 0, drawing()},
        {"an id that leaves the folder", "../taken", "2", 0, drawing()},
        {"an id with a separator", "a/b", "2", 0, drawing()},
        {"recipients that are no social ids", "new_6", "2,x'--", 0, drawing()},
    };
    for (const auto& drawing : cases) {
        EXPECT_THAT(rooms.send(ann, drawing.requestId, drawing.recipients, drawing.hardness, drawing.picture),
                    IsEmpty())
            << drawing.what;
    }
    // The join gives one row per invited player. A single row with fb2 means that no case added a
    // challenge, and that the taken id did not gain fb3.
    auto stored = lobby.database.query(
        "SELECT COUNT(*), GROUP_CONCAT(p.player) FROM challenges c JOIN challenge_players p ON p.challenge = c.id");
    stored.executeStep();
    EXPECT_EQ(stored.getColumn(0).getInt(), 1);
    EXPECT_EQ(stored.getColumn(1).getString(), "fb2") << "the taken id keeps its own invitations";
    EXPECT_EQ(rooms.openDrawing(ann).marks, "_|x|_") << "no refused drawing used its word";
}

TEST(ChallengeRestartTest, ChallengesAttemptsAndTheClockOutliveTheServer)
{
    // The process id keeps test runs at the same time apart, and a file left by an earlier process
    // of that number is removed first.
    const auto file = std::filesystem::temp_directory_path() / ("plumaroo-challenges-" + std::to_string(getpid()));
    std::filesystem::remove(file);
    {
        // Each block is one run of the server on the same file; leaving it destroys the lobby, and
        // the next block has just what was stored.
        Lobby lobby(1, file.string());
        Challenges rooms{lobby};
        auto& ann = lobby.client("Ann");
        auto& bob = lobby.client("Bob");
        lobby.befriend(ann, bob);
        rooms.send(ann, "req_1", "2");
        rooms.openGuessing(bob, "req_1");
        rooms.guess(bob, "wrong");
        lobby.advance(60);
    }
    {
        Lobby lobby(1, file.string());
        // A new lobby starts its clock anew, so this brings it to the moment at which the first
        // one stopped. The time left is therefore DAY - 60, not DAY - 120.
        lobby.advance(60);
        Challenges rooms{lobby};
        auto& ann = lobby.client("Ann");
        auto& bob = lobby.client("Bob");
        EXPECT_EQ(first<challenges::WelcomeChallenge>(rooms.openGuessing(bob, "req_1")).picture, drawing());
        // The wrong guess of the first run still counts: this one is the second, and 3 are left.
        EXPECT_EQ(rooms.guess(bob, "again"), std::vector{protocol::toMessage(challenges::IncorrectGuess{2, 3})});
        rooms.openList(ann);
        EXPECT_EQ(rooms.rows(ann).at("req_1")["timeLeft"], DAY - 60);
    }
    {
        // The server was down when the challenge's time ran out.
        Lobby lobby(1, file.string());
        // Moves past the deadline before anybody connects, so the end has to be noticed without a
        // timer having run.
        lobby.advance(DAY);
        Challenges rooms{lobby};
        auto& ann = lobby.client("Ann");
        auto& bob = lobby.client("Bob");
        rooms.openList(ann);
        EXPECT_EQ(rooms.rows(ann).at("req_1")["challengeStatusTypeValue"], 5);
        // Bob has attempts left from the run before, but the challenge is over.
        EXPECT_FALSE(first<challenges::EndChallenge>(rooms.openGuessing(bob, "req_1")).won);
        EXPECT_TRUE(rooms.board(ann, "req_1", "collectRequest")->record["rewardCollected"]);
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace server::testing
