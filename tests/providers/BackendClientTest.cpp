/*
 * Tests BackendClient and its RoomConnections without a network, except for the last test. The
 * fixture hands the client a fake socket: what the client sends is decoded into m_sent, and
 * receive feeds encoded frames to the handlers the client registered. Answers find their request
 * by its number, room messages find their room by its channel. What the callbacks report gathers
 * in m_log, whose order the tests compare.
 */
#include "providers/backend/BackendClient.h"

#include "protocol/Limits.h"
#include "providers/backend/RoomConnection.h"
#include "support/TemporaryProfile.h"

namespace providers {
namespace {

using protocol::Frame;
using protocol::FrameKind;
using protocol::Message;
using testing::ElementsAre;

/// The test plays the server's part, frame by frame.
struct Backend : support::TemporaryProfile, runtime::Object {
    // Serves as a callback for both success and failure: it logs the text it gets, be it an id or
    // an error.
    auto note()
    {
        return [this](const std::string& text) { m_log.push_back(text); };
    }

    void receive(const Frame& frame) const { m_socket.onMessage(protocol::encode(frame)); }

    // Joins a room and plays the server's answer to it. The socket must be open already, since the
    // answer takes its request number from the last frame sent; before that the join would still
    // be waiting.
    std::shared_ptr<RoomConnection> join(const std::string& id, std::uint32_t channel)
    {
        std::shared_ptr<RoomConnection> room;
        m_client->joinRoom(
            id, {}, [&](auto joined) { room = joined; }, note());
        // The joined callback runs inside this call and sets room, which the next lines use.
        receive({.kind = FrameKind::Done, .request = m_sent.back().request, .channel = channel, .id = id});
        room->addMessageHandler("say", {this, [this, id](const Message& m) { m_log.push_back(id + m.getString(0)); }});
        room->addDisconnectHandler({this, [this, id] { m_log.push_back(id + " ended"); }});
        return room;
    }

    // Declared before m_client, whose initializer may already assign it through the lambda below;
    // members are built in this order.
    runtime::WebSocket::Handlers m_socket;
    std::vector<Frame> m_sent;
    std::vector<std::string> m_log;
    std::unique_ptr<BackendClient> m_client = std::make_unique<BackendClient>([this](auto handlers) {
        m_socket = handlers;
        return [this](std::string_view bytes) { m_sent.push_back(*protocol::decode(bytes)); };
    });
};

TEST_F(Backend, RequestsWaitForTheSocketAndGetTheirOwnAnswerOnce)
{
    m_client->connectGuest("game", "device", note(), note());
    m_client->createRoom("", "Odd", true, {}, note(), note());
    // Requests made before the socket opens are held back, then go out in the order they were
    // made.
    EXPECT_TRUE(m_sent.empty());
    m_socket.onOpen();
    ASSERT_EQ(m_sent.size(), 2u);

    // The second request is answered first, so matching by order would mix them up. The repeated
    // answer to the first finds no request waiting and is dropped.
    receive({.kind = FrameKind::Failed, .request = m_sent[1].request, .text = "unknown type"});
    receive({.kind = FrameKind::Done, .request = m_sent[0].request, .id = "user"});
    receive({.kind = FrameKind::Done, .request = m_sent[0].request, .id = "again"});
    EXPECT_THAT(m_log, ElementsAre("unknown type", "user"));
}

TEST_F(Backend, RoomsShareTheSocketAndEndApart)
{
    m_socket.onOpen();
    const auto kicked = join("a", 1);
    const auto left = join("b", 2);
    // The rooms go on working without the client that opened them.
    m_client.reset();

    left->disconnect();
    // A send on a room that was left puts nothing on the wire, so the last frame is still the
    // Leave.
    left->send("say", 0);
    EXPECT_EQ(m_sent.back().kind, FrameKind::Leave);
    kicked->send("say", 1u, 2.0);
    EXPECT_EQ(m_sent.back().channel, 1u);
    EXPECT_EQ(m_sent.back().message, Message("say", 1u, 2.0));

    for (const std::uint32_t channel : {1u, 2u}) {
        // A message type without a handler is ignored, and so is everything for channel 2, which
        // was left. That leaves "a7" and the end of room a in the log.
        receive({.channel = channel, .message = Message("unheard", 0)});
        receive({.channel = channel, .message = Message("say", 7)});
    }
    receive({.kind = FrameKind::Leave, .channel = 2});
    receive({.kind = FrameKind::Leave, .channel = 1});
    EXPECT_THAT(m_log, ElementsAre("a7", "a ended"));
    EXPECT_FALSE(kicked->connected());
}

TEST_F(Backend, EverythingMayBeDroppedInsideAHandler)
{
    m_socket.onOpen();
    auto room = join("a", 1);
    // The handler destroys the room that is calling it, and the client too. Dropping the last
    // reference to the room still sends its Leave.
    room->addMessageHandler("kick", {this, [&] {
                                         room.reset();
                                         m_client.reset();
                                     }});
    receive({.channel = 1, .message = Message("kick")});
    EXPECT_EQ(m_sent.back().kind, FrameKind::Leave);
    // The socket's end comes after everything is gone: it must reach no handler.
    m_socket.onClosed("gone");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(Backend, ALostSocketEndsRoomsAndFailsPendingAndLaterRequests)
{
    m_socket.onOpen();
    const auto room = join("a", 1);
    m_client->loadMyPlayerObject(nullptr, note());
    m_socket.onClosed("gone");
    m_client->listRooms("Any", {}, 0, 1, nullptr, note());
    // The room ends at once, while failed requests are reported later from the loop, even one made
    // after the loss. A caller therefore does not get its failure inside its own call.
    EXPECT_THAT(m_log, ElementsAre("a ended"));
    waitUntil([&] { return m_log.size() == 3; });
    EXPECT_THAT(m_log, ElementsAre("a ended", "gone", "gone"));
}

TEST_F(Backend, WhatTheServerWouldCloseTheSocketForIsNeverSent)
{
    m_socket.onOpen();
    const auto room = join("a", 1);
    const auto sent = m_sent.size();
    protocol::Pairs tooMany;
    // The <= makes one pair more than the limit allows.
    for (std::size_t at = 0; at <= protocol::limits::PAIRS; ++at)
        tooMany[std::to_string(at)] = "x";
    m_client->createJoinRoom("", "Odd", true, tooMany, {}, nullptr, note());
    m_client->joinRoom(std::string(protocol::limits::NAME_BYTES + 1, 'r'), {}, nullptr, note());
    // A message that is too long is dropped without a report, in contrast to the two requests
    // above. The next one has exactly the permitted length and goes out.
    room->send("say", std::string(protocol::limits::TEXT_BYTES + 1, 'x'));
    room->send("say", std::string(protocol::limits::TEXT_BYTES, 'x'));
    waitUntil([&] { return m_log.size() == 2; });
    EXPECT_THAT(m_log, ElementsAre("Too much room data", "A name is too long"));
    ASSERT_EQ(m_sent.size(), sent + 1) << "only the message within the limits";
    EXPECT_EQ(m_sent.back().message.getString(0).size(), protocol::limits::TEXT_BYTES);
}

TEST_F(Backend, ALoginFailsWhenNobodyListens)
{
    // Given an address instead of a socket factory, the client opens a real connection. The
    // error's wording depends on the system, so the test asks only that there is some.
    BackendClient client(std::string("http://127.0.0.1:1/"));
    client.connectGuest("game", "device", nullptr, note());
    waitUntil([&] { return !m_log.empty(); });
    EXPECT_NE(m_log[0], "");
}

} // namespace
} // namespace providers
