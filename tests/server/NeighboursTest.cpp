/*
 * Plays one drawing match on a server in a process of its own and measures whether its lines still
 * arrive, complete and in time, beside badly behaved clients. The three players are seated first;
 * then come a client that stops reading and one that floods, and only then is the server's
 * descriptor limit lowered and used up by silent connections. One loop sends numbered lines at a
 * fixed pace, reads for the players and the flooder, and notes when the silent ones are taken and
 * closed. The checks run after it, on the times and numbers gathered.
 */
#include "WireClient.h"

#include "protocol/Limits.h"
#include "support/ServerProcess.h"

#include <dirent.h>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <iostream>
#include <numeric>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace server {
namespace {

using protocol::Frame;
using protocol::FrameKind;
using protocol::Message;
using Clock = WireClient::Clock;
using namespace std::chrono_literals;
namespace limits = protocol::limits;

/// Long enough for the clients that never log in to be dropped.
constexpr auto PLAYING = limits::LOGIN_TIMEOUT + 2s;
constexpr int LINES_PER_SECOND = 100;
constexpr int ASKS_PER_SECOND = 900;
// Three times what a second allows, so a quick burst goes over the limit.
constexpr int FLOOD = 3 * limits::FRAMES_PER_SECOND;
/// Descriptors that the server may still open once its match is seated, and more clients that never log in.
constexpr int FREE_DESCRIPTORS = 30;
// 40 connections for 30 free descriptors, so at least ten have to wait until others are closed.
constexpr int SILENT = FREE_DESCRIPTORS + 10;

Message line(int number)
{
    // The time of a line numbers it; the eraser is everyone's.
    return Message("lineDraw", static_cast<double>(number), 0.5, 0.5, 0.5001, 0.5001, 0U, 0.01, -1, 8.0);
}

int descriptorsOf(int pid)
{
    int count = 0;
    if (DIR* folder = ::opendir(fmt::format("/proc/{}/fd", pid).c_str())) {
        while (::readdir(folder))
            ++count;
        ::closedir(folder);
    }
    // The folder lists "." and ".." as well, which are not descriptors.
    return count - 2;
}

/// Seconds of processor time that the process has used.
double processorSeconds(int pid)
{
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The second field is the program's name in parentheses and may itself hold spaces or
    // parentheses, so reading starts behind the last one. From "7 (a b) S 1" that leaves "S 1",
    // whose first field is number 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        // Fields 14 and 15 are the user and system time in clock ticks: at 100 ticks a second, 250
        // ticks give 2.5 seconds.
        if (index == 14 || index == 15)
            ticks += std::stol(field);
    }
    return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// A connection that asks for the socket and then says nothing: no login, no answer to anything.
struct SilentClient {
    explicit SilentClient(std::uint16_t port) : peer(support::Peer::connectTo(port))
    {
        // The system holds one that the server has not taken yet, and what it sends, until the server can.
        peer.send(support::SOCKET_UPGRADE);
    }

    /// Notes when the server took the connection and when it closed it.
    void look()
    {
        // Keeps the first closing time; later looks must not move it.
        if (closed)
            return;
        const bool open = peer.receive();
        // The system completes a connection without the server's help, so only bytes from the
        // server prove that it took this one. This is checked before the closing, so an answer and
        // a close seen in the same look are both noted.
        if (!peer.input().empty() && !accepted)
            accepted = Clock::now();
        if (!open)
            closed = Clock::now();
    }

    support::Peer peer;
    // Both times are when look noticed the event, so they are only as exact as the calls to it are
    // frequent.
    std::optional<Clock::time_point> accepted;
    std::optional<Clock::time_point> closed;
};

struct Neighbours : testing::Test {
    support::ServerProcess server;
    // Initialised from server, which therefore has to be declared above it.
    std::uint16_t port = server.port();
    int devices = 0;

    std::unique_ptr<WireClient> guest(int receiveBuffer = 0)
    {
        auto client = std::make_unique<WireClient>(port, receiveBuffer);
        // The counter is padded with zeros to 40 digits, which gives the guests of a test
        // different device ids of equal length.
        if (!client->logInAsGuest(fmt::format("{:040}", ++devices)))
            throw std::runtime_error("no login");
        return client;
    }

    std::uint32_t sit(WireClient& client, const std::string& name)
    {
        const auto channel = client.join({.kind = FrameKind::CreateJoinRoom,
                                          .id = "busy",
                                          .type = "Zolvane9",
                                          .visible = true,
                                          .data = {{"gameRoomId", "0"}, {"started", "_"}},
                                          .joinData = {{"first_name", name}, {"version", "40"}}});
        // value() throws if the room was not joined, so the plain dereference below it is reached
        // only with a channel.
        client.sendMessage(channel.value(), Message("init"));
        return *channel;
    }

    static bool heard(const WireClient& client, std::string_view type, const std::string& first = {})
    {
        // Searches all that the client has heard so far, not just what is new. A non-empty first
        // is compared with the value at index 1; an empty one accepts any message of the type.
        return std::ranges::any_of(client.heard(), [&](const Frame& frame) {
            return frame.message.type() == type && (first.empty() || frame.message.getString(1) == first);
        });
    }
};

TEST_F(Neighbours, AMatchGetsEveryLineWhileOthersStopReadingFloodOrNeverLogIn)
{
    std::vector<std::unique_ptr<WireClient>> players;
    std::vector<std::uint32_t> channels;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        players.push_back(guest());
        channels.push_back(sit(*players.back(), name));
    }
    std::vector<WireClient*> everyone(players.size());
    std::ranges::transform(players, everyone.begin(), &std::unique_ptr<WireClient>::get);
    ASSERT_TRUE(WireClient::pump(everyone, Clock::now() + 10s, [&] {
        return std::ranges::any_of(players, [](const auto& player) { return heard(*player, "draw"); });
    }));
    // The wait above has proved that someone heard "draw", so the search ends on a player and the
    // index is valid.
    const auto drawer = static_cast<std::size_t>(
        std::ranges::find_if(players, [](const auto& player) { return heard(*player, "draw"); }) - players.begin());
    players[drawer]->sendMessage(channels[drawer], Message("chooseWord", 0));
    ASSERT_TRUE(WireClient::pump(everyone, Clock::now() + 10s, [&] {
        return std::ranges::all_of(players, [](const auto& player) { return heard(*player, "start"); });
    }));

    // One stops reading and keeps asking for the rooms, one floods the chat, and many never log in.
    const auto deaf = guest(4096);
    // This client is never put into everyone, so the pumping below does not read for it, and its
    // small receive buffer fills early.
    sit(*deaf, "Deaf");
    const auto deafLobby =
        deaf->join({.kind = FrameKind::CreateJoinRoom, .type = "ServiceRoom9", .visible = true}).value();
    const auto flooder = guest();
    const auto floodChannel = sit(*flooder, "Flood");
    rlimit descriptors{};
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, nullptr, &descriptors), 0);
    // Only the soft limit changes: with 25 descriptors open it becomes 55. The clients above must
    // be connected by now, or they would compete for the free ones.
    descriptors.rlim_cur = static_cast<rlim_t>(descriptorsOf(server.pid())) + FREE_DESCRIPTORS;
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, &descriptors, nullptr), 0);
    std::vector<std::unique_ptr<SilentClient>> silent(SILENT);
    for (auto& client : silent)
        client = std::make_unique<SilentClient>(port);
    // With its descriptors taken and nothing to do, the server has nothing to spend its time on.
    const double quietFrom = processorSeconds(server.pid());
    // The pause lasts one second, so the difference in processor seconds is also the share of one
    // processor: 0.12 means 12%.
    std::this_thread::sleep_for(1s);
    const double quietShare = processorSeconds(server.pid()) - quietFrom;
    for (int count = 0; count < FLOOD && !flooder->broken(); ++count)
        flooder->sendMessage(floodChannel, Message("guess", "spam"));
    // Pumped from here on, so that the server's reason for closing the flooder is read.
    everyone.push_back(flooder.get());

    std::vector<WireClient*> receivers;
    for (std::size_t seat = 0; seat < players.size(); ++seat)
        if (seat != drawer)
            receivers.push_back(players[seat].get());
    // The index is the line's number, so its size is both the next number to send and the count
    // sent.
    std::vector<Clock::time_point> sentAt;
    std::vector<std::vector<int>> received(receivers.size());
    // How far into a receiver's heard frames take has got, so that a frame is counted once over
    // many calls.
    std::vector<std::size_t> read(receivers.size());
    Clock::duration slowest{};
    const auto take = [&] {
        const auto now = Clock::now();
        for (std::size_t index = 0; index < receivers.size(); ++index) {
            const auto& frames = receivers[index]->heard();
            for (; read[index] < frames.size(); ++read[index]) {
                const auto& message = frames[read[index]].message;
                if (message.type() != "lineDraw")
                    continue;
                const auto number = static_cast<int>(message.getNumber(0));
                received[index].push_back(number);
                // Measured to the moment of take, so the wait includes the time a frame lay unread
                // in this loop.
                slowest = std::max(slowest, now - sentAt.at(static_cast<std::size_t>(number)));
            }
        }
    };
    const auto began = Clock::now();
    int asked = 0;
    // Until those that never log in are dropped, and the deaf one too, which a slow machine takes longer to reach.
    const auto deafGone = [&] { return heard(*receivers.front(), "left", "Deaf"); };
    while (Clock::now() < began + PLAYING || (!deafGone() && Clock::now() < began + PLAYING + 10s)) {
        const auto elapsed = std::chrono::duration<double>(Clock::now() - began).count();
        // Sends what is due by the clock rather than one line a turn: at 0.25 seconds 25 lines are
        // due, so with 20 sent five follow at once. A slow turn delays lines but does not reduce
        // their number.
        while (std::ssize(sentAt) < static_cast<int>(elapsed * LINES_PER_SECOND)) {
            players[drawer]->sendMessage(channels[drawer], line(static_cast<int>(sentAt.size())));
            sentAt.push_back(Clock::now());
        }
        // Follows the clock in the same way, 225 requests by 0.25 seconds, and ends when the
        // server has dropped the connection.
        for (; !deaf->broken() && asked < static_cast<int>(elapsed * ASKS_PER_SECOND); ++asked)
            deaf->sendMessage(deafLobby, Message("getRooms"));
        // The condition never holds, so this pumps until its 2 ms are over and sets the pace of
        // the loop.
        WireClient::pump(everyone, Clock::now() + 2ms, [] { return false; });
        take();
        for (const auto& client : silent)
            client->look();
    }
    // Leaves the last lines time to arrive. take has to run inside the condition, since received
    // grows nowhere else.
    WireClient::pump(everyone, Clock::now() + 5s, [&] {
        take();
        return std::ranges::all_of(received, [&](const auto& lines) { return lines.size() == sentAt.size(); });
    });

    std::vector<int> all(sentAt.size());
    std::iota(all.begin(), all.end(), 0);
    // Comparing with 0, 1, 2 and so on catches a lost, a doubled and a misplaced line alike.
    for (const auto& lines : received)
        EXPECT_EQ(lines, all) << "every line, in order";
    EXPECT_LT(slowest, 1s) << "no line waited long";
    EXPECT_LT(quietShare, 0.5) << "the server does not spin while it has no descriptor left";
    EXPECT_TRUE(deafGone()) << "the one that stopped reading was dropped";
    EXPECT_THAT(flooder->closeReason().value_or(""), testing::HasSubstr("Too many frames"));
    EXPECT_TRUE(heard(*receivers.front(), "left", "Flood"));
    int dropped = 0;
    for (const auto& client : silent) {
        // PLAYING is the login timeout plus 2 s, so the bound comes to began + 1 s. A client taken
        // later might still be within its time when the loop ends, and is not judged.
        if (!client->accepted || *client->accepted > began + PLAYING - limits::LOGIN_TIMEOUT - 1s)
            continue;
        // Has to stop the test on failure, because the next line reads the closing time.
        ASSERT_TRUE(client->closed) << "a client that never logged in stays";
        EXPECT_LT(*client->closed - *client->accepted, limits::LOGIN_TIMEOUT + 1s);
        ++dropped;
    }
    EXPECT_GE(dropped, FREE_DESCRIPTORS / 2) << "the server took clients until it had no descriptor left";
    std::cout << fmt::format(
        "{} lines to {} players, the slowest in {} ms; the server busy {:.0f}% of a quiet second without descriptors; "
        "{} silent clients dropped\n",
        sentAt.size(), receivers.size(), std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count(),
        100 * quietShare, dropped);
    EXPECT_TRUE(guest()) << "and takes new ones once those are gone";
}

} // namespace
} // namespace server
