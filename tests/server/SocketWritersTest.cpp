#include "server/host/SocketWriters.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace server {
namespace {

constexpr std::uint8_t CLOSE = 0x8;

/// One end of a socket pair that the writers write, and a reader on the other that keeps every byte. Frames are told
/// apart by their opcode's digit before the payload.
struct Pipe {
    Pipe()
    {
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
        // A small buffer, so that a turn's frames do not all fit and the writer has to finish them.
        const int bytes = 4096;
        ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
        reader = std::thread([this] {
            std::array<char, 4096> chunk{};
            while (true) {
                const auto got = ::recv(ends[1], chunk.data(), chunk.size(), 0);
                if (got > 0)
                    received.append(chunk.data(), static_cast<std::size_t>(got));
                else if (got == 0 || errno != EAGAIN)
                    return;
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    ~Pipe()
    {
        if (ends[0] >= 0)
            ::close(ends[0]);
        ::close(ends[1]);
    }

    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    /// The payloads of the frames that arrived, once the writing end has shut; with the opcode before each.
    std::vector<std::string> frames()
    {
        reader.join();
        std::vector<std::string> out;
        std::size_t at = 0;
        while (at + 2 <= received.size()) {
            const auto opcode = static_cast<char>('0' + (received[at] & 0x0f));
            std::size_t length = static_cast<std::uint8_t>(received[at + 1]) & 0x7f;
            at += 2;
            if (length == 126) {
                length = static_cast<std::uint8_t>(received[at]) << 8 | static_cast<std::uint8_t>(received[at + 1]);
                at += 2;
            }
            out.push_back(opcode + received.substr(at, length));
            at += length;
        }
        EXPECT_EQ(at, received.size()) << "a frame arrived cut";
        return out;
    }

    int ends[2]{-1, -1};
    std::string received;
    std::thread reader;
};

Packet payload(int number, std::size_t size)
{
    auto text = std::to_string(number) + ":";
    text.resize(size, 'x');
    return std::make_shared<std::string>(text);
}

TEST(SocketWriters, FramesOfManyTurnsArriveWholeAndInOrderThroughTheLoopAndTheWriter)
{
    Pipe first;
    Pipe second;
    std::atomic<int> shut = 0;
    std::vector<std::string> sent[2];
    {
        int requests = 0;
        SocketWriters writers(1, [&] { ++requests; });
        const SocketWriters::Events events{.onFailed = [] { ADD_FAILURE() << "a socket failed"; },
                                           .onShutDown = [&] { ++shut; },
                                           .onOverflow = [] { ADD_FAILURE() << "an outbox overflowed"; },
                                           .onClose = [](const std::string&) {}};
        const auto one = writers.open(first.ends[0], std::size_t(1) << 30, events);
        const auto two = writers.open(second.ends[0], std::size_t(1) << 30, events);
        // Turns of a few small frames, which the loop writes, and turns of large ones, which fill the socket midway.
        int number = 0;
        for (int turn = 0; turn < 60; ++turn) {
            const std::size_t size = turn % 3 == 0 ? 3000 : 40;
            for (int frame = 0; frame < 1 + turn % 7; ++frame) {
                for (int end = 0; end < 2; ++end) {
                    const auto packet = payload(number++, size);
                    (end == 0 ? one : two)->send(packet);
                    sent[end].push_back('2' + *packet);
                }
            }
            EXPECT_EQ(requests, turn + 1) << "each turn asks once to be ended";
            writers.endTurn();
        }
        // A close frame follows what its turn had queued before it.
        one->send(payload(number, 10));
        sent[0].push_back('2' + *payload(number, 10));
        one->queue(CLOSE, std::make_shared<std::string>("bye"), std::size_t(1) << 30, true);
        sent[0].push_back(std::string(1, static_cast<char>('0' + CLOSE)) + "bye");
        two->queue(CLOSE, std::make_shared<std::string>("bye"), std::size_t(1) << 30, true);
        sent[1].push_back(std::string(1, static_cast<char>('0' + CLOSE)) + "bye");
        // After the last frame nothing more goes.
        one->send(payload(-1, 10));
        writers.endTurn();
        while (shut < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(first.frames(), sent[0]);
    EXPECT_EQ(second.frames(), sent[1]);
}

TEST(SocketWriters, AHandOverSendsTheTurnsFramesBeforeTheDescriptorCloses)
{
    Pipe pipe;
    std::vector<std::string> sent;
    {
        SocketWriters writers(1, [] {});
        const auto outbox = writers.open(pipe.ends[0], std::size_t(1) << 30, {});
        for (int number = 0; number < 3; ++number) {
            outbox->send(payload(number, 100));
            sent.push_back('2' + *payload(number, 100));
        }
        // The session ends within the turn that queued them: the writer writes them, then closes.
        outbox->handOver(std::exchange(pipe.ends[0], -1));
        writers.endTurn();
    }
    EXPECT_EQ(pipe.frames(), sent);
}

} // namespace
} // namespace server
