/*
 * Runs a forked process that hands WebSocket frames to the other connections of a room, in a
 * single epoll loop. The constructor listens before it forks, so the port is known and connections
 * can queue as soon as it returns. A connection's first bytes seat it in a room, and after that
 * its whole frames are passed on. The parent holds one end of a pipe, and closing that end stops
 * the child.
 */
#include "bench/Relay.h"

#include "support/Peer.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace bench {
namespace {

using support::firstFrame;
using support::Peer;

constexpr std::size_t HELLO_BYTES = 4;

struct Member {
    explicit Member(int descriptor) : peer(descriptor) {}

    Peer peer;
    // Null until the four bytes are in; then it points into `rooms`, whose values keep their
    // address when the map grows.
    std::vector<Member*>* room = nullptr;
};

/// Passes frames on until `lifeline` closes; runs in the relay's process.
[[noreturn]] void relay(int listener, int lifeline)
{
    const int poller = ::epoll_create1(0);
    epoll_event watch{.events = EPOLLIN, .data = {.ptr = nullptr}};
    ::epoll_ctl(poller, EPOLL_CTL_ADD, listener, &watch);
    // The pointer tells the sources apart: null is the listener, this address the pipe, anything
    // else a Member.
    watch.data.ptr = &lifeline;
    ::epoll_ctl(poller, EPOLL_CTL_ADD, lifeline, &watch);
    std::unordered_map<std::uint32_t, std::vector<Member*>> rooms;
    // Nothing is taken out of this list, so the pointers held by epoll and by the rooms stay valid
    // while the process runs.
    std::vector<std::unique_ptr<Member>> members;

    const auto pass = [](Member& from) {
        auto& input = from.peer.input();
        std::size_t used = 0;
        while (const auto frame = firstFrame(std::string_view(input).substr(used))) {
            const auto bytes = std::string_view(input).substr(used, frame->size);
            for (Member* other : *from.room)
                if (other != &from)
                    other->peer.send(bytes);
            used += frame->size;
        }
        // A frame that has come in only partly stays for the next read: after frames of 10 and 20
        // bytes and 5 bytes of a third, 30 go and 5 remain.
        input.erase(0, used);
    };
    const auto enter = [&](Member& member) {
        auto& input = member.peer.input();
        if (input.size() < HELLO_BYTES)
            return;
        std::uint32_t room = 0;
        std::memcpy(&room, input.data(), HELLO_BYTES);
        input.erase(0, HELLO_BYTES);
        member.room = &rooms[ntohl(room)];
        member.room->push_back(&member);
        // Answered after joining the room, so whoever has the answer gets each frame that is
        // passed on from then on.
        member.peer.send("+");
    };

    epoll_event events[256];
    while (true) {
        const int count = ::epoll_wait(poller, events, 256, -1);
        for (int index = 0; index < count; ++index) {
            if (events[index].data.ptr == &lifeline)
                ::_exit(0);
            if (!events[index].data.ptr) {
                // One accept for each event is enough: the listener is level-triggered and reports
                // again while connections wait.
                const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
                if (accepted < 0)
                    continue;
                const int on = 1;
                ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                auto& member = *members.emplace_back(std::make_unique<Member>(accepted));
                // Edge-triggered: an event tells of a change, not of bytes left over, so each read
                // has to take all there is.
                epoll_event peerWatch{.events = EPOLLIN | EPOLLOUT | EPOLLET, .data = {.ptr = &member}};
                ::epoll_ctl(poller, EPOLL_CTL_ADD, accepted, &peerWatch);
                continue;
            }
            auto& member = *static_cast<Member*>(events[index].data.ptr);
            if (events[index].events & EPOLLOUT)
                member.peer.flush();
            if (!(events[index].events & EPOLLIN) || !member.peer.receive())
                continue;
            if (!member.room)
                enter(member);
            // Not an else: frames that arrived together with the first four bytes must go out now,
            // as no further event would announce them.
            if (member.room)
                pass(member);
        }
    }
}

} // namespace

Relay::Relay()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the relay cannot listen on the loopback");
    m_port = ntohs(address.sin_port);
    int ends[2];
    if (::pipe(ends) != 0)
        throw std::runtime_error("no pipe for the relay");
    m_pid = ::fork();
    // The child closes its copy of the writing end; with that open, it would not see the parent's
    // end close.
    if (m_pid == 0) {
        ::close(ends[1]);
        relay(listener, ends[0]);
    }
    ::close(listener);
    ::close(ends[0]);
    m_lifeline = ends[1];
    if (m_pid < 0)
        throw std::runtime_error("the relay cannot start");
}

// Closes the pipe before waiting, because the child leaves its loop on that signal alone.
Relay::~Relay()
{
    ::close(m_lifeline);
    if (m_pid > 0)
        ::waitpid(m_pid, nullptr, 0);
}

} // namespace bench
