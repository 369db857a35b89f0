/*
 * Sends a live server input that no proper client sends and checks that it closes the connection
 * with the right reason. There are two levels: readable WebSocket messages with bad contents go
 * through the runtime's own socket, while broken framing goes out as raw bytes through WireClient.
 * Further tests cover a client that stops reading and one that never logs in. Well-behaved guests
 * stay connected in some of the tests to show that the others' closing does not touch them.
 */
#include "LiveServer.h"
#include "WireClient.h"

#include "protocol/Limits.h"
#include "runtime/services/WebSocket.h"

namespace server {
namespace {

using protocol::FrameKind;
namespace limits = protocol::limits;

const std::string DEVICE = "0123456789abcdef0123456789abcdef01234567";

std::string login()
{
    return protocol::encode(
        {.kind = FrameKind::GuestLogin, .request = 1, .version = protocol::VERSION, .id = "plumaroo", .text = DEVICE});
}

std::string say(std::size_t bytes)
{
    // None of the cases that use this joins a room first, so channel 1 belongs to nothing and the
    // close has to come from checks on the frames themselves.
    return protocol::encode({.channel = 1, .message = protocol::Message("say", std::string(bytes, 'x'))});
}

struct Hostile {
    const char* what;
    std::vector<std::string> frames;
    /// Part of the reason that the server gives when it closes.
    const char* reason;
};

/// Bytes that break the WebSocket framing itself, sent whole after the upgrade.
struct Unframed {
    const char* what;
    std::string bytes;
    // Decides which size limit applies: LOGIN_FRAME_BYTES holds before a login and
    // CLIENT_FRAME_BYTES after it.
    bool loggedIn;
    // A close code of the WebSocket standard: 1009 is a message too big, 1002 a protocol error and
    // 1000 a normal closure.
    std::uint16_t code;
    const char* reason;
};

std::string unfinished(std::string frame)
{
    // The top bit of a frame's first byte marks the last piece of a message. Clearing it keeps the
    // opcode, so a whole ping, 0x89, becomes 0x09. The frame must not be empty.
    frame[0] = static_cast<char>(frame[0] & 0x7f);
    return frame;
}

struct HostileFrames : LiveServer {
    HostileFrames() { startServer(); }

    /// Sends the frames at once and waits for the server to close the socket.
    std::string closeReason(const std::vector<std::string>& frames)
    {
        std::optional<std::string> reason;
        // Declared before it is made because onOpen sends through it. The handlers hold references
        // to these locals, which stay alive as the wait below lasts until the close is reported.
        std::shared_ptr<runtime::WebSocket> socket;
        const auto url = "ws" + m_url.substr(4) + std::string(protocol::SOCKET_PATH);
        socket = std::make_shared<runtime::WebSocket>(
            url, runtime::WebSocket::Handlers{.onOpen =
                                                  [&] {
                                                      for (const auto& frame : frames)
                                                          socket->send(frame);
                                                  },
                                              .onClosed = [&](const std::string& text) { reason = text; }});
        waitUntil([&] { return reason.has_value(); });
        return *reason;
    }
};

TEST_F(HostileFrames, EachEndsItsOwnConnectionAndCostsOthersNothing)
{
    const auto bystander = guest("ffffffffffffffffffffffffffffffffffffffff");
    const auto room = join(*bystander, "hall", "Echo");

    const std::vector<Hostile> cases = {
        {"too large before a login", {std::string(limits::LOGIN_FRAME_BYTES + 1, '\x08')}, "too large"},
        {"a text too long", {login(), say(limits::TEXT_BYTES + 1)}, "too large values"},
        {"text that is not UTF-8", {std::string("\x22\x02\xc3\x28", 4)}, "unreadable"},
        {"an unknown kind", {std::string("\x08\x63", 2)}, "unreadable"},
        {"not a frame at all", {"\xff\xff\xff"}, "unreadable"},
        {"a room before a login", {protocol::encode({.kind = FrameKind::ListRooms, .type = "Echo"})}, "Log in first"},
        {"a name too long",
         {protocol::encode({.kind = FrameKind::GuestLogin, .id = std::string(100, 'g')})},
         "too long"},
        {"too many segments",
         {protocol::encode({.kind = FrameKind::SocialLogin, .segments = std::vector<std::string>(limits::PAIRS + 1)})},
         "Too many segments"},
        {"too much room data",
         {login(), protocol::encode({.kind = FrameKind::CreateRoom,
                                     .data =
                                         [] {
                                             protocol::Pairs many;
                                             // The comparison includes PAIRS itself, which makes
                                             // one pair more than the limit. Each key is a
                                             // different number, as equal keys would fall together
                                             // in the map.
                                             for (std::size_t at = 0; at <= limits::PAIRS; ++at)
                                                 many[std::to_string(at)] = "x";
                                             return many;
                                         }()})},
         "room data"},
        {"an answer", {login(), protocol::encode({.kind = FrameKind::Done})}, "Only the server answers"},
        {"a flood",
         [] {
             std::vector<std::string> frames{login()};
             // Keeps the login as the first frame and fills up with copies of a tiny message, so
             // that only the number of frames can be at fault, not their size.
             frames.resize(limits::FRAMES_PER_SECOND * 2, say(1));
             return frames;
         }(),
         "Too many frames"},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT(closeReason(hostile.frames), testing::HasSubstr(hostile.reason)) << hostile.what;

    room->send("say", 1);
    // The bystander's own join was the first line and this message is the second, so nothing from
    // the hostile connections was heard in its room.
    waitUntil([&] { return m_heard.size() == 2; });
    EXPECT_EQ(m_heard.back(), "hall say 1");
}

TEST_F(HostileFrames, BytesThatAreNotFramesOrTooLargeOnesCloseWithTheirCodeAndReason)
{
    // Reads the port from behind the last colon of the server's address, as WireClient takes a
    // port and not an address.
    const auto port = static_cast<std::uint16_t>(std::stoi(m_url.substr(m_url.rfind(':') + 1)));
    // Each piece stays near half of the limit, but together they pass it. With a limit of 1000
    // they would carry 501 characters each, 1002 in all, so the size has to be counted across
    // pieces.
    const auto halfLarge = say(limits::CLIENT_FRAME_BYTES / 2 + 1);
    // For the pings, the standard allows a control frame at most 125 bytes and forbids splitting
    // it, hence the 126 bytes and the unfinished one.
    const std::vector<Unframed> cases = {
        {"too large before a login", support::socketFrame(std::string(limits::LOGIN_FRAME_BYTES + 1, 'x'), true), false,
         1009, "too large"},
        {"too large after a login", support::socketFrame(say(limits::CLIENT_FRAME_BYTES + 1), true), true, 1009,
         "too large"},
        {"too large in two pieces",
         unfinished(support::socketFrame(halfLarge, true)) +
             support::socketFrame(halfLarge, true, support::CONTINUATION),
         true, 1009, "too large"},
        {"not frames at all", "\xff\xff\xff\xff\xff\xff", false, 1002, "Not a WebSocket frame"},
        {"an unmasked frame", support::socketFrame(login(), false), false, 1002, "masked"},
        {"an unknown opcode", support::socketFrame("x", true, 0x3), true, 1002, "kind of frame"},
        {"a continuation of nothing", support::socketFrame("x", true, support::CONTINUATION), true, 1002,
         "out of order"},
        {"a message inside a message", unfinished(support::socketFrame("x", true)) + support::socketFrame("y", true),
         true, 1002, "out of order"},
        {"a ping too long", support::socketFrame(std::string(126, 'x'), true, support::PING), true, 1002,
         "control frame"},
        {"a ping in pieces", unfinished(support::socketFrame("x", true, support::PING)), true, 1002, "control frame"},
        {"the client's own close", support::socketFrame("\x03\xe8", true, support::CLOSE), true, 1000,
         "as the client asked"},
    };
    for (const auto& unframed : cases) {
        WireClient client(port);
        ASSERT_FALSE(client.broken()) << unframed.what;
        if (unframed.loggedIn) {
            ASSERT_TRUE(client.logInAsGuest(DEVICE)) << unframed.what;
        }
        client.sendBytes(unframed.bytes);
        WireClient* clients[] = {&client};
        // Gives up after ten seconds. The close reason is then missing, and the placeholder text
        // below fails the comparison under the case's name instead of leaving the test hanging.
        WireClient::pump(clients, WireClient::Clock::now() + std::chrono::seconds(10),
                         [&] { return client.closeReason().has_value(); });
        EXPECT_EQ(client.closeCode(), unframed.code) << unframed.what;
        EXPECT_THAT(client.closeReason().value_or("(no close frame)"), testing::HasSubstr(unframed.reason))
            << unframed.what;
    }
}

TEST_F(HostileFrames, AClientThatDoesNotReadIsDroppedBeforeItsQueueGrowsTooLong)
{
    const auto bob = guest("ffffffffffffffffffffffffffffffffffffffff");
    const auto room = join(*bob, "hall", "Echo");
    const auto port = static_cast<std::uint16_t>(std::stoi(m_url.substr(m_url.rfind(':') + 1)));
    // It logs in and joins, then never reads again.
    WireClient deaf(port, 4096);
    ASSERT_TRUE(deaf.logInAsGuest(DEVICE));
    deaf.send({.kind = FrameKind::JoinRoom, .request = 2, .id = "hall"});
    const auto inHall = [&] {
        const auto rooms = await<std::vector<protocol::RoomInfo>>(
            [&](auto onDone, auto onError) { bob->listRooms("Echo", {}, 0, 1, onDone, onError); });
        return rooms.at(0).onlineUsers;
    };
    // The pictures may only start once the silent client is counted as a member, or they would not
    // be sent to it.
    waitUntil([&] { return inHall() == 2; });

    const protocol::Bytes picture(limits::PICTURE_BYTES / 2, 0xD8);
    // Sends three times what the queue may hold, since the system's socket buffers can take up
    // part of it before the queue starts to grow.
    for (std::size_t sent = 0; sent < 3 * limits::OUTGOING_QUEUE_BYTES; sent += picture.size())
        room->send("all", picture);
    // One user left means that the silent client is gone while Bob, who was sent the same
    // pictures, is still inside.
    waitUntil([&] { return inHall() == 1; });
}

TEST_F(HostileFrames, AClientThatNeverLogsInIsDropped)
{
    // With no frames to send, the socket opens and stays silent until the server's own time limit
    // ends it.
    EXPECT_EQ(closeReason({}), "The client did not log in in time");
}

} // namespace
} // namespace server
