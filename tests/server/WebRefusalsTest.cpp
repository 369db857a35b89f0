/*
 * Sends a live server requests over a raw socket and checks how it refuses the ones it will not
 * take. Each case passes through exchange, which writes the pieces, keeps reading until the server
 * closes, and returns the whole answer as text. The test then looks for the status line, the
 * closing header and a JSON error in it. One ordinary request at the end runs against the same
 * server.
 */
#include "LiveServer.h"

#include "protocol/Limits.h"
#include "support/Peer.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <thread>

namespace server {
namespace {

namespace limits = protocol::limits;
using Clock = std::chrono::steady_clock;

/// A request that the server cannot take, in the pieces that arrive apart, and the status line that must answer it.
struct Refused {
    const char* what;
    std::vector<std::string> pieces;
    const char* status;
};

struct WebRefusals : LiveServer {
    WebRefusals() { startServer(); }

    // Takes the digits after the last colon of the address; stoi stops at the first character that
    // is no digit.
    std::uint16_t port() const { return static_cast<std::uint16_t>(std::stoi(m_url.substr(m_url.rfind(':') + 1))); }

    /// Sends the pieces a little apart, as a slow client would, and reads until the server closes the connection,
    /// or ten seconds pass.
    std::string exchange(const std::vector<std::string>& pieces) const
    {
        support::Peer peer(support::Peer::connectTo(port()));
        for (const auto& piece : pieces) {
            // Compares addresses, so the loop must go by reference; the first piece leaves without
            // a pause.
            if (&piece != &pieces.front())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            peer.send(piece);
            peer.flush();
        }
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        bool open = true;
        while (open && Clock::now() < deadline) {
            // POLLOUT is asked for only while output is left, since a socket with room would
            // otherwise end each poll at once.
            pollfd waiting{.fd = peer.descriptor(),
                           .events = static_cast<short>(POLLIN | (peer.hasOutput() ? POLLOUT : 0))};
            ::poll(&waiting, 1, 100);
            if (peer.hasOutput())
                peer.flush();
            open = peer.receive();
        }
        EXPECT_FALSE(open) << "the server keeps the connection";
        return peer.input();
    }
};

TEST_F(WebRefusals, ARequestRefusedUnreadIsAnsweredWithItsStatusBeforeTheConnectionCloses)
{
    const std::string longAddress(100 * 1024, 'a');
    const std::string longHeader(10 * 1024, 'b');
    const std::string longBody(20 * 1024, 'c');
    // If a limit grows past these sizes, the build breaks here instead of the cases no longer
    // exceeding it.
    static_assert(10 * 1024 > limits::HTTP_HEADER_BYTES && 20 * 1024 > limits::HTTP_BODY_BYTES);
    // The last case gives its length, 9 bytes and two line ends making 13, because its zero bytes
    // would otherwise cut the string after four.
    const std::vector<Refused> cases = {
        {"a 100 KB address", {"GET /" + longAddress + " HTTP/1.1\r\nHost: x\r\n\r\n"}, "HTTP/1.1 414 "},
        {"a 10 KB header", {"GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + longHeader + "\r\n\r\n"}, "HTTP/1.1 431 "},
        {"a 10 KB header that comes slowly",
         {"GET / HTTP/1.1\r\nHost: x\r\n", "X-Long: " + longHeader, "\r\n\r\n"},
         "HTTP/1.1 431 "},
        {"a 20 KB body",
         {"POST /sandbox/social/login HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(longBody.size()) +
              "\r\n\r\n",
          longBody},
         "HTTP/1.1 413 "},
        {"a length that is no number", {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: abc\r\n\r\n"}, "HTTP/1.1 400 "},
        {"two lengths",
         {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab"},
         "HTTP/1.1 400 "},
        {"no request line at all", {std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\r\n\r\n", 13)}, "HTTP/1.1 400 "},
    };
    for (const auto& refused : cases) {
        const auto answer = exchange(refused.pieces);
        EXPECT_THAT(answer, testing::StartsWith(refused.status)) << refused.what;
        EXPECT_THAT(answer, testing::HasSubstr("Connection: close")) << refused.what;
        EXPECT_THAT(answer, testing::HasSubstr(R"({"error":)")) << refused.what;
    }
    // The request asks for the close itself, as exchange counts a connection still open at its
    // deadline as a failure.
    EXPECT_THAT(exchange({"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"}),
                testing::StartsWith("HTTP/1.1 200 "))
        << "the server answers as before";
}

} // namespace
} // namespace server
