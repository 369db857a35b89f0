/*
 * Tests joining, listing, messaging and leaving rooms through the rooms manager, with a scripted
 * server at the far end. Requests are queued by the manager, answered when the scheduler settles,
 * and their outcomes are written as short texts into one list of notes, so a single comparison
 * checks both which callbacks ran and in what order. Log lines are gathered separately, because
 * what gets logged is part of the tested behaviour.
 */
#include "ScriptedServer.h"
#include "game/resources/multiplayer/playerio/PIORoomsManager.h"
#include "support/TemporaryProfile.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/debug/ILogAppender.h"

namespace game {
namespace {

using adapters::ScriptedServer;
using protocol::FrameKind;
using testing::ElementsAre;
using vantorix::MultiplayerMessage;
using vantorix::Room;

// Keeps the type and the message of each log line and drops the middle argument, so expectations
// read like "INFO logSendMessage - ...".
struct LogLines : vantorix::ILogAppender {
    void addLogMessage(const std::string& type, const std::string&, const std::string& message) override
    {
        lines.push_back(type + " " + message);
    }
    std::vector<std::string> lines;
};

struct Rooms : support::TemporaryProfile, runtime::Object {
    Rooms()
    {
        // The logger is reached through the installed resolver, so the resolver has to come first,
        // then the listener, then startup.
        vantorix::ServiceResolver::initialize(std::make_shared<vantorix::ServiceResolver>(), nullptr, true);
        vantorix::services().getLogger().registerListener(m_log);
        vantorix::services().getLogger().startup();
        m_client->connectGuest("game", "device", nullptr, nullptr);
    }
    ~Rooms() override { vantorix::ServiceResolver::initialize(nullptr, nullptr, false); }

    // Returns null when the join was not answered with a room; a refusal leaves its text in
    // m_notes. The callback writes to a local variable, so the answer is settled before the
    // function returns.
    std::shared_ptr<Room> join(std::shared_ptr<Room> request)
    {
        std::shared_ptr<Room> joined;
        m_rooms.joinRoom(
            request, [&](const auto& room) { joined = room; }, note("failed"));
        ScriptedServer::settle();
        return joined;
    }

    vantorix::ErrorCallback note(std::string what)
    {
        return [this, what](const std::string& text) { m_notes.push_back(what + " " + text); };
    }

    // Notes the id the room has when the callback runs, which is how an id given out by the server
    // becomes visible.
    auto noteRoom(std::string what)
    {
        return [this, what](const std::shared_ptr<Room>& room) { m_notes.push_back(what + " " + room->id()); };
    }

    // A member function, so that tests can remove a handler by naming the same object and method
    // again.
    void onTurn(const MultiplayerMessage& message) { m_notes.push_back("turn " + message.getString(0)); }

    // Searches from the newest frame back and throws when there is no such frame, so a missing
    // request fails the test at once.
    const protocol::Frame& lastSent(FrameKind kind) const
    {
        for (auto frame = m_server.m_received.rbegin(); frame != m_server.m_received.rend(); ++frame)
            if (frame->kind == kind)
                return *frame;
        throw std::logic_error("nothing of that kind was sent");
    }

    ScriptedServer m_server;
    std::shared_ptr<providers::BackendClient> m_client = m_server.client();
    PIORoomsManager m_rooms{m_client};
    std::shared_ptr<LogLines> m_log = std::make_shared<LogLines>();
    std::vector<std::string> m_notes;
};

TEST_F(Rooms, APendingRoomObjectTakesNoSecondJoinButMayBeListedMeanwhile)
{
    const auto request = std::make_shared<Room>("a", "Zolvane9");
    m_rooms.joinRoom(request, noteRoom("first"), note("failed"));
    // The request object is still waiting for its first join, so this call is dropped without
    // running either callback. Listing with the same object is allowed, which is why "listed 0"
    // appears beside "first a".
    m_rooms.joinRoom(request, noteRoom("second"), note("failed"));
    m_rooms.listRooms(request, 0, 5,
                      [&](const auto& rooms) { m_notes.push_back("listed " + std::to_string(rooms.size())); });
    ScriptedServer::settle();
    EXPECT_THAT(m_notes, testing::UnorderedElementsAre("listed 0", "first a"));
}

TEST_F(Rooms, AFailureEndsOnlyItsOwnRequestAndTheObjectMayTryAgain)
{
    const auto failing = std::make_shared<Room>("a", "Zolvane9");
    const auto other = std::make_shared<Room>("", "ServiceRoom9");
    m_server.m_failing = {FrameKind::JoinRoom};
    m_rooms.joinRoom(failing, noteRoom("joined"), note("failed"));
    // The second request carries no id, so the server names it room1. It succeeds although the
    // join sent just before it is refused.
    m_rooms.createJoinRoom(other, noteRoom("joined"), note("failed"));
    ScriptedServer::settle();
    m_server.m_failing.clear();
    // The refused request object is free again and joins under its own id once the server stops
    // failing.
    m_rooms.joinRoom(failing, noteRoom("joined"), note("failed"));
    ScriptedServer::settle();
    EXPECT_THAT(m_notes, ElementsAre("failed refused", "joined room1", "joined a"));
    EXPECT_THAT(m_log->lines, testing::Contains("ERROR onError - Error: refused"));
}

TEST_F(Rooms, AJoinSendsTheRoomDataWhenThereIsNoJoinData)
{
    // Without join data the room's own data is sent in its place, and the number 3 travels as the
    // text "3".
    join(std::make_shared<Room>("a", "Zolvane9", runtime::Record{{"gameRoomId", 3}}));
    EXPECT_EQ(lastSent(FrameKind::JoinRoom).joinData, (protocol::Pairs{{"gameRoomId", "3"}}));

    auto request = std::make_shared<Room>("", "ServiceRoom9", runtime::Record{{"a", "b"}});
    // Join data, once set, is sent on its own, and the room data goes in its separate field;
    // neither is mixed into the other.
    request->setJoinData(runtime::Record{{"version", "40"}, {"guest", true}});
    m_rooms.createJoinRoom(request, nullptr, nullptr);
    ScriptedServer::settle();
    const auto& sent = lastSent(FrameKind::CreateJoinRoom);
    EXPECT_EQ(sent.joinData, (protocol::Pairs{{"guest", "true"}, {"version", "40"}}));
    EXPECT_EQ(sent.data, (protocol::Pairs{{"a", "b"}}));
}

TEST_F(Rooms, AListedRoomIsAnsweredItselfWhenJoined)
{
    m_server.m_listing = {{.id = "m1", .type = "Zolvane9", .data = {{"gameRoomId", "2"}}, .onlineUsers = 3}};
    std::vector<std::shared_ptr<Room>> listed;
    m_rooms.listRooms(std::make_shared<Room>("", "Zolvane9"), 0, 10, [&](const auto& rooms) { listed = rooms; });
    ScriptedServer::settle();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->onlineUsers(), 3);
    EXPECT_EQ(listed[0]->data()["gameRoomId"].toText(), "2");
    // A listed room carries data and a user count but no connection, so it cannot create messages
    // yet.
    EXPECT_FALSE(listed[0]->connected());
    EXPECT_EQ(listed[0]->createMessage("chat"), nullptr);

    // The join answers with the very object that was listed, so pointers held by a room list stay
    // valid and become connected.
    EXPECT_EQ(join(listed[0]), listed[0]);
    EXPECT_TRUE(listed[0]->connected());
}

TEST_F(Rooms, HandlersRunPerRegistrationAndOnlyHandledTypesAreLogged)
{
    const auto room = join(std::make_shared<Room>("", "ServiceRoom9"));
    auto chat = [this](const MultiplayerMessage& message) { m_notes.push_back(message.getString(0)); };
    room->addMessageHandler("chat", this, chat);
    room->addMessageHandler("turn", this, &Rooms::onTurn);
    // Registering the same handler twice counts twice, so the first turn message is noted two
    // times.
    room->addMessageHandler("turn", this, &Rooms::onTurn);
    const std::string longText(150, 'x');
    m_server.say(room->id(), protocol::Message("chat", longText));
    m_server.say(room->id(), protocol::Message("turn", 1));
    m_server.say(room->id(), protocol::Message("unheard", 1));
    ScriptedServer::settle();
    // Removes one of the two registrations. Turn 2 is therefore noted once, and after the second
    // removal turn 3 is neither noted nor logged.
    room->removeMessageHandler("turn", this, &Rooms::onTurn);
    m_server.say(room->id(), protocol::Message("turn", 2));
    ScriptedServer::settle();
    room->removeMessageHandler("turn", this, &Rooms::onTurn);
    m_server.say(room->id(), protocol::Message("turn", 3));
    ScriptedServer::settle();

    EXPECT_THAT(m_notes, ElementsAre(longText, "turn 1", "turn 1", "turn 2"));
    // The chat text has 150 characters and the log keeps the first 100, while the handler receives
    // all of them.
    EXPECT_THAT(m_log->lines,
                testing::Contains("INFO logReceivedMessage - received msg: chat\n" + std::string(100, 'x')));
    EXPECT_THAT(m_log->lines, testing::Not(testing::Contains(testing::HasSubstr("unheard"))));
    EXPECT_THAT(m_log->lines, testing::Not(testing::Contains(testing::HasSubstr("turn\n3"))));
}

TEST_F(Rooms, SendingKeepsKindsAndLogsAllButStrokes)
{
    const auto room = join(std::make_shared<Room>("", "ServiceRoom9"));
    room->send("chooseWord", 2, 1.5, true, "cat", 7u);
    room->send("lineDraw", 1, 2);
    auto message = room->createMessage("guess", "dog");
    room->sendMessage(*message);
    ScriptedServer::settle();
    EXPECT_EQ(lastSent(FrameKind::RoomMessage).message, protocol::Message("guess", std::string("dog")));
    // Three messages were sent last, so the third from the end is chooseWord. Its whole number,
    // fraction, flag, text and unsigned value must each keep their kind.
    EXPECT_EQ(m_server.m_received[m_server.m_received.size() - 3].message,
              protocol::Message("chooseWord", 2, 1.5, true, std::string("cat"), 7u));
    // The exact match means that neither the stroke nor the message passed to sendMessage adds a
    // line.
    EXPECT_THAT(m_log->lines, ElementsAre("INFO logSendMessage - send msg:chooseWord\n\t2|1.5|true|cat|7"));

    room->disconnect();
    room->send("lineDraw", 1);
    // After leaving, the room has no id, and sending logs that there is no message instead of
    // reaching the server. That holds for lineDraw too, which is not logged when it is sent
    // normally.
    EXPECT_EQ(room->id(), "");
    EXPECT_THAT(m_log->lines.back(), "INFO sendValues - no message: lineDraw");
}

TEST_F(Rooms, TheFarSideEndingRunsDisconnectHandlersButLeavingDoesNot)
{
    // The joins carry no ids, so the server names the rooms in order: this one is room1 and the
    // next is room2.
    const auto kicked = join(std::make_shared<Room>("", "ServiceRoom9"));
    const auto left = join(std::make_shared<Room>("", "ChallengesRoom"));
    for (const auto& room : {kicked, left})
        room->addDisconnectHandler(this, [this, type = room->type()] { m_notes.push_back("lost " + type); });
    left->disconnect();
    m_server.close("room1");
    // The server still lists the client that left as a member, so an ending is sent for room2 as
    // well; its disconnect handler must stay silent.
    m_server.close("room2");
    ScriptedServer::settle();
    EXPECT_THAT(m_notes, ElementsAre("lost ServiceRoom9"));
    EXPECT_FALSE(kicked->connected());
}

TEST_F(Rooms, AnswersAfterDestroyReachNobody)
{
    m_rooms.joinRoom(std::make_shared<Room>("a", "Zolvane9"), noteRoom("joined"), note("failed"));
    // The manager is destroyed before the answer is delivered, and after that neither the success
    // nor the failure callback may run.
    m_rooms.destroy();
    ScriptedServer::settle();
    EXPECT_TRUE(m_notes.empty());
}

} // namespace
} // namespace game
