/*
 * Runs real clients against a live server and checks what guests, rooms, player objects and
 * messages look like from the outside. Requests take a success and an error callback; await turns
 * the first into a value and refusal turns the second into the text to compare. What is heard in
 * the Echo rooms gathers in m_heard, which the tests share between their connections, so they wait
 * for an expected number of lines before they look at it. A room is held through the connection
 * that join returns, which therefore has to stay in scope for as long as the test needs its member
 * inside.
 */
#include "LiveServer.h"

#include "protocol/Limits.h"

#include <algorithm>
#include <numeric>

namespace server {
namespace {

using protocol::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr const char* ANN = "0123456789abcdef0123456789abcdef01234567";
constexpr const char* BOB = "fedcba9876543210fedcba9876543210fedcba98";

struct Host : LiveServer {
    // Each test starts with a server running on the default options. One that needs other options
    // has to stop this server first.
    Host() { startServer(); }

    using Record = std::optional<Client::Fields>;

    Record myObject(Client& client)
    {
        // The callbacks are generic because await supplies them. The result is an optional inside
        // the awaited value, so an absent object is an answer of its own and not an error.
        return await<Record>([&](auto onDone, auto onError) { client.loadMyPlayerObject(onDone, onError); });
    }
};

TEST_F(Host, AGuestKeepsItsAccountAndOthersSeeOnlyAnOpaqueId)
{
    const auto ann = guest(ANN);
    const auto record = myObject(*ann);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::get<std::string>(record->at("Name")), "");
    EXPECT_EQ(std::get<std::int32_t>(record->at("Avatar")), 0);

    const auto bob = guest(BOB);
    const auto annInRoom = join(*ann, "hall", "Echo", {}, {{"name", "Ann"}});
    const auto bobInRoom = join(*bob, "hall", "Echo");
    // Two joins give three lines: Ann's under her own id, Bob's under his own, and Bob's once more
    // under the opaque id that begins with g.
    waitUntil([&] { return m_heard.size() == 3; });
    // The two connections may be heard in either order.
    ASSERT_THAT(m_heard, UnorderedElementsAre(std::string("hall joined ") + ANN + "|Ann", StartsWith("hall joined g"),
                                              StartsWith("hall joined " + std::string(BOB))));
    // The opaque id must not carry the device id anywhere inside it, since that is what a guest
    // logs in with.
    EXPECT_THAT(*std::ranges::find_if(m_heard, [](const auto& line) { return line.starts_with("hall joined g"); }),
                testing::Not(HasSubstr(BOB)));

    // The same device logs in to the same account, on a socket of its own.
    const auto again = guest(ANN);
    const auto annAgain = join(*again, "other", "Echo");
    waitUntil([&] { return m_heard.size() == 4; });
    // The name after the bar is empty because this join passed no join data, although the account
    // is the one that joined as Ann before. The name shown thus comes with the join.
    EXPECT_EQ(m_heard[3], std::string("other joined ") + ANN + "|");
}

TEST_F(Host, LoginsAreCheckedBeforeAnythingElse)
{
    // Made directly and not through guest(), so that it starts without a login. One client takes
    // all the attempts in turn, which also shows that a refused login leaves it able to log in
    // later. The last attempt depends on the successful one just before it.
    Client client(m_url);
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { client.connectGuest("", ANN, onDone, onError); }), "No game id");
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { client.connectGuest("plumaroo", "", onDone, onError); }),
              "No user id");
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { client.connectSocial("plumaroo", "forged", onDone, onError); }),
              "The social network does not know this access token");
    await<std::string>([&](auto onDone, auto onError) { client.connectGuest("plumaroo", ANN, onDone, onError); });
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { client.connectGuest("plumaroo", BOB, onDone, onError); }),
              "Already logged in");
}

TEST_F(Host, RoomsAreJoinedListedAndRefused)
{
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    // With an empty id the server picks one and hands it to the success callback. Creating does
    // not join, so the room has no users until Ann joins it below.
    const auto id = await<std::string>([&](auto onDone, auto onError) {
        ann->createRoom("", "Echo", true, {{"gameRoomId", "3"}}, onDone, onError);
    });
    await<std::string>([&](auto onDone, auto onError) {
        ann->createRoom("hidden", "Echo", false, {{"gameRoomId", "3"}}, onDone, onError);
    });
    await<std::string>([&](auto onDone, auto onError) {
        ann->createRoom("four", "Echo", true, {{"gameRoomId", "4"}}, onDone, onError);
    });

    const auto first = join(*ann, id, "Echo");
    const auto list = [&](const protocol::Pairs& data, std::uint32_t offset) {
        return await<std::vector<protocol::RoomInfo>>(
            [&](auto onDone, auto onError) { bob->listRooms("Echo", data, offset, 2147483647, onDone, onError); });
    };
    // Two rooms carry the value 3, but the one called hidden was created with its visible flag
    // false, so a single room is listed.
    const auto three = list({{"gameRoomId", "3"}}, 0);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].id, id);
    EXPECT_EQ(three[0].onlineUsers, 1u);
    EXPECT_EQ(three[0].data.at("gameRoomId"), "3");
    // Without a filter the two visible rooms remain, and an offset of 2 skips exactly these, which
    // gives an empty list and no error.
    EXPECT_EQ(list({}, 0).size(), 2u);
    EXPECT_TRUE(list({}, 2).empty());
    EXPECT_TRUE(list({{"gameRoomId", "9"}}, 0).empty());

    const auto joinRefusal = [&](Client& client, const std::string& room) {
        return refusal([&](auto onDone, auto onError) { client.joinRoom(room, {}, onDone, onError); });
    };
    EXPECT_EQ(joinRefusal(*bob, "nowhere"), "No such room");
    // Bob's join has to come before the refusal below: he is the second member, and the third one
    // is turned away as the room is full.
    const auto second = join(*bob, id, "Echo");
    EXPECT_EQ(list({{"gameRoomId", "3"}}, 0).at(0).onlineUsers, 2u) << "the same listing again shows the join";
    // The temporary guest lives until the end of the whole expression, so its connection is still
    // open while the refusal is awaited.
    EXPECT_EQ(joinRefusal(*guest("0000000000000000000000000000000000000000"), id), "The room is full");
    EXPECT_EQ(
        refusal([&](auto onDone, auto onError) { bob->createJoinRoom("", "Nothing", true, {}, {}, onDone, onError); }),
        "Unknown room type");
}

TEST_F(Host, PlayerObjectsShowOthersOnlyWhatAnyoneMaySee)
{
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    const auto annInRoom = join(*ann, "hall", "Echo");
    const auto bobInRoom = join(*bob, "hall", "Echo");
    waitUntil([&] { return m_heard.size() == 3; });
    // What Ann heard of Bob, whichever connection was heard first.
    const auto bobsId = std::ranges::find_if(m_heard, [](const auto& line) {
                            // The prefix is 12 characters long, so this takes the 21 characters
                            // from position 12 on: the g and the 20 that follow it. Whatever
                            // stands behind the id in the line is cut off.
                            return line.starts_with("hall joined g");
                        })->substr(std::string("hall joined ").size(), 21);

    const auto load = [&](const std::string& table, const std::string& key, bool create) {
        return await<Record>([&](auto onDone, auto onError) {
            // Both calls have the same callbacks and differ only in what happens to a missing key:
            // load reports no record, while loadOrCreate answers with one.
            create ? ann->loadOrCreate(table, key, onDone, onError) : ann->load(table, key, onDone, onError);
        });
    };
    const auto bobs = load("PlayerObjects", bobsId, false);
    ASSERT_TRUE(bobs);
    std::vector<std::string> fields;
    for (const auto& [name, value] : *bobs)
        fields.push_back(name);
    // The list is exact, so a further field shown to others makes this fail, even a harmless one.
    EXPECT_THAT(fields, ElementsAre("Avatar", "Gender", "Name"));
    EXPECT_TRUE(load("PlayerObjects", ANN, false));
    EXPECT_FALSE(load("PlayerObjects", BOB, false)) << "a device id must name nobody but its owner";
    EXPECT_FALSE(load("PlayerObjects", "gnobody", false));
    // Asking to create a stranger's object yields an empty record, yet the load that follows finds
    // nothing. The empty record is only an answer and was not stored.
    EXPECT_THAT(load("PlayerObjects", "gnobody", true), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(load("PlayerObjects", "gnobody", false)) << "nobody may make objects for others";
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { ann->load("Secrets", "x", onDone, onError); }), "Unknown table");
}

TEST_F(Host, AClientHoldsABoundedNumberOfRooms)
{
    const auto ann = guest(ANN);
    std::vector<Connection> rooms;
    // Counting from 1 joins one room fewer than the limit and leaves a single place, which the
    // room called spare then takes without being joined.
    for (std::size_t room = 1; room < protocol::limits::ROOMS_PER_CLIENT; ++room)
        rooms.push_back(join(*ann, "room" + std::to_string(room), "Echo"));
    // A room made and not joined counts too, or rooms could be made without end.
    const auto make = [&](const std::string& id) {
        return refusal([&](auto onDone, auto onError) { ann->createRoom(id, "Echo", true, {}, onDone, onError); });
    };
    // The text in brackets is what refusal returns when the request went through, so success and
    // failure can be compared in the same way.
    EXPECT_EQ(make("spare"), "(it succeeded)");
    EXPECT_EQ(make("another"), "In too many rooms at once");
    const auto tooMany = [&] {
        return refusal(
            [&](auto onDone, auto onError) { ann->createJoinRoom("", "Echo", true, {}, {}, onDone, onError); });
    };
    EXPECT_EQ(tooMany(), "In too many rooms at once");
    const auto listed = await<std::vector<protocol::RoomInfo>>(
        [&](auto onDone, auto onError) { ann->listRooms("Echo", {}, 0, 2147483647, onDone, onError); });
    EXPECT_EQ(listed.size(), protocol::limits::ROOMS_PER_CLIENT) << "a refused request leaves no room behind";
    // Joining the room that Ann made herself is allowed at the limit, and it neither frees a place
    // nor needs another: the next request is refused as before.
    rooms.push_back(join(*ann, "spare", "Echo"));
    EXPECT_EQ(tooMany(), "In too many rooms at once");
    // The vector holds the connection to the spare room, so dropping it leaves that room and gives
    // its place back.
    rooms.pop_back();
    EXPECT_EQ(tooMany(), "(it succeeded)");
}

TEST_F(Host, APrivateRoomIsItsCreatorsAlone)
{
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    // Both ask for a Lounge with an empty id and get different rooms. Bob is refused even though
    // he knows the id of Ann's.
    const auto lounge = join(*ann, "", "Lounge");
    const auto own = join(*bob, "", "Lounge");
    EXPECT_NE(lounge->roomId(), own->roomId());
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { bob->joinRoom(lounge->roomId(), {}, onDone, onError); }),
              "The room is private");
}

TEST_F(Host, EverythingSaidReachesAllMembersWithItsKinds)
{
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    const auto annInRoom = join(*ann, "hall", "Echo");
    const auto bobInRoom = join(*bob, "hall", "Echo");
    const protocol::Bytes picture(300'000, 0xD8);

    std::vector<Message> received;
    // The handler has to be in place before Ann sends. Only Bob's connection gets one, so what is
    // compared has come through the server to another member.
    bobInRoom->addMessageHandler("all", {this, [&](const Message& message) { received.push_back(message); }});
    // One value of each sort: negative and unsigned integers, a fraction, a boolean, text beyond
    // ASCII and a large block of bytes.
    annInRoom->send("all", -7, 7u, 0.25, true, std::string("é ✓"), picture);
    waitUntil([&] { return !received.empty(); });
    EXPECT_EQ(received[0], Message("all", -7, 7u, 0.25, true, std::string("é ✓"), picture));
}

TEST_F(Host, ABurstOfMessagesReachesEveryoneInItsOrder)
{
    // More than the loop writes itself in one turn, so that the rest goes through the writer thread, and again.
    constexpr int BURST = 480;
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    const auto annInRoom = join(*ann, "hall", "Echo");
    const auto bobInRoom = join(*bob, "hall", "Echo");
    std::vector<int> toAnn;
    std::vector<int> toBob;
    annInRoom->addMessageHandler("say", {this, [&](const Message& message) { toAnn.push_back(message.getInt(0)); }});
    bobInRoom->addMessageHandler("say", {this, [&](const Message& message) { toBob.push_back(message.getInt(0)); }});
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < BURST; ++index)
            annInRoom->send("say", round * BURST + index);
        // The second round starts only when both have heard the whole first one. The totals are
        // 480 and then 960 messages each.
        waitUntil([&] { return toAnn.size() == toBob.size() && std::ssize(toBob) == (round + 1) * BURST; });
    }
    // The numbers run from 0 to 959 across both rounds, so comparing with the full sequence
    // catches a lost, a doubled and a misplaced message alike.
    std::vector<int> sent(2 * BURST);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(toAnn, sent);
    EXPECT_EQ(toBob, sent);
}

TEST_F(Host, AServerOfSeveralLoopsServesAndStops)
{
    // The fixture has already started a server, which has to end before another is started. The
    // guests are made afterwards, so that they connect to the new one.
    stopServer();
    auto several = options();
    several.loops = 4;
    startServer(several);
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    const auto annInRoom = join(*ann, "hall", "Echo");
    const auto bobInRoom = join(*bob, "hall", "Echo");
    std::vector<int> toBob;
    bobInRoom->addMessageHandler("say", {this, [&](const Message& message) { toBob.push_back(message.getInt(0)); }});
    annInRoom->send("say", 7);
    waitUntil([&] { return !toBob.empty(); });
    // The other loops' threads end with loop 0, or the server's stop at the end would wait for ever.
    EXPECT_THAT(toBob, ElementsAre(7));
}

TEST_F(Host, AKickArrivesBeforeTheRoomEndsAndAFailingRoomEndsAlone)
{
    const auto ann = guest(ANN);
    const auto kicked = join(*ann, "a", "Echo");
    const auto broken = join(*ann, "b", "Echo");
    const auto whole = join(*ann, "c", "Echo");
    waitUntil([&] { return m_heard.size() == 3; });
    // Drops the three join lines, so that the count of four below covers only what the following
    // sends cause.
    m_heard.clear();

    kicked->send("kick");
    broken->send("fail");
    whole->send("say", 1);
    waitUntil([&] { return m_heard.size() == 4; });
    // The order matters here: the kick's message comes before the end of its room. The failing
    // room ends without a message, and the third room, on the same client, still answers.
    EXPECT_THAT(m_heard, ElementsAre("a kick", "a ended", "b ended", "c say 1"));
    EXPECT_FALSE(broken->connected());
    EXPECT_TRUE(whole->connected());

    // A left room takes no more messages and its id is free once the room has gone.
    whole->disconnect();
    const auto back = join(*ann, "b", "Echo");
    EXPECT_TRUE(back->connected());
}

} // namespace
} // namespace server
