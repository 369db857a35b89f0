#include "bench/Crowd.h"

#include "protocol/Frames.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"
#include "support/Peer.h"

#include <fmt/format.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <sys/epoll.h>

namespace bench {
namespace {

using protocol::Frame;
using protocol::FrameKind;
using support::BINARY;
using support::CLOSE;
using support::CONTINUATION;
using support::firstFrame;
using support::Peer;
using support::PING;
using support::PONG;
using support::SOCKET_UPGRADE;
using support::socketFrame;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int WORKERS = 4;
constexpr std::string_view MATCH_ROOM = "Zolvane9";
constexpr Milliseconds LINE_PERIOD{1000.0 / 60};
constexpr Milliseconds GUESS_PERIOD{3000};
constexpr Milliseconds LIST_PERIOD{10'000};
constexpr std::array<std::pair<const char*, const char*>, 4> HINTS{
    {{"HintNumberOfLetters", nullptr}, {"HintLetter", nullptr}, {"HintVowel", "a"}, {"HintPhrase", ""}}};
constexpr std::chrono::seconds DRAIN_LIMIT{3};

constexpr std::uint32_t LOGIN = 1;
constexpr std::uint32_t JOIN = 2;
constexpr std::uint32_t FIRST_LISTING = 3;

double nowMilliseconds()
{
    return Milliseconds(Clock::now().time_since_epoch()).count();
}

} // namespace

/// Plays the rooms given to one thread, all through one epoll set.
class Crowd::Worker {
public:
    Worker(Crowd& crowd, int firstRoom, int rooms);

    void run();
    Tally tally() const;
    std::size_t rooms() const { return m_rooms.size(); }

private:
    struct Room;
    struct Player {
        Room* room = nullptr;
        int seat = 0;
        std::unique_ptr<Peer> peer;
        /// The pieces of a message so far.
        std::string message;
        bool upgraded = false;
        bool loggedIn = false;
        bool joining = false;
        bool seated = false;
        /// The drawing has begun; a guesser may buy hints, the drawer draws.
        bool started = false;
        std::uint32_t channel = 0;
        int memberId = 0;
        std::uint32_t nextRequest = FIRST_LISTING;
        Clock::time_point nextLine;
        Clock::time_point nextGuess;
        Clock::time_point nextListing;
        std::vector<Clock::time_point> hintTimes;
        std::uint64_t linesReceived = 0;
    };
    struct Room {
        int index = 0;
        std::string id;
        Player* drawer = nullptr;
        std::uint64_t linesSent = 0;
        std::vector<Player> players;
    };

    void connect(Player& player);
    void receive(Player& player);
    void onFrame(Player& player, std::string_view payload);
    void onAnswer(Player& player, const Frame& frame);
    void onMessage(Player& player, const protocol::Message& message);
    void join(Player& player);
    void begin(Clock::time_point now);
    void act(Player& player, Clock::time_point now);
    void sendLine(Player& drawer);
    void sendFrame(Player& player, const Frame& frame);
    void sendToRoom(Player& player, protocol::Message message)
    {
        sendFrame(player, {.kind = FrameKind::RoomMessage, .channel = player.channel, .message = std::move(message)});
    }
    void seated(Player& player);
    /// Every room-mate has every line of its drawer.
    bool drained() const;

    Crowd& m_crowd;
    std::vector<Room> m_rooms;
    int m_poller;
    std::mt19937 m_random;
    bool m_begun = false;
    bool m_drained = false;
    Tally m_tally;
};

Crowd::Worker::Worker(Crowd& crowd, int firstRoom, int rooms)
    : m_crowd(crowd),
      m_rooms(static_cast<std::size_t>(rooms)),
      m_poller(::epoll_create1(EPOLL_CLOEXEC)),
      m_random(static_cast<unsigned>(firstRoom))
{
    for (int index = 0; index < rooms; ++index) {
        Room& room = m_rooms[static_cast<std::size_t>(index)];
        room.index = firstRoom + index;
        room.players.resize(ROOM_SIZE);
        for (int seat = 0; seat < ROOM_SIZE; ++seat)
            room.players[static_cast<std::size_t>(seat)] = Player{.room = &room, .seat = seat};
    }
}

void Crowd::Worker::run()
{
    try {
        for (Room& room : m_rooms)
            for (Player& player : room.players)
                connect(player);
        epoll_event events[512];
        while (m_crowd.m_stage != Stage::Over) {
            const int count = ::epoll_wait(m_poller, events, 512, 1);
            for (int index = 0; index < count; ++index) {
                auto& player = *static_cast<Player*>(events[index].data.ptr);
                if (events[index].events & EPOLLOUT)
                    player.peer->flush();
                if (events[index].events & (EPOLLIN | EPOLLHUP | EPOLLERR))
                    receive(player);
            }
            if (m_crowd.m_stage == Stage::Draining && !m_drained && drained()) {
                m_drained = true;
                ++m_crowd.m_drained;
            }
            if (m_crowd.m_stage != Stage::Playing)
                continue;
            const auto now = Clock::now();
            if (!std::exchange(m_begun, true))
                begin(now);
            for (Room& room : m_rooms)
                for (Player& player : room.players)
                    act(player, now);
        }
    } catch (const std::exception& error) {
        m_crowd.fail(error.what());
    }
}

void Crowd::Worker::connect(Player& player)
{
    player.peer = std::make_unique<Peer>(Peer::connectTo(m_crowd.m_port));
    epoll_event watch{.events = EPOLLIN | EPOLLOUT | EPOLLET, .data = {.ptr = &player}};
    ::epoll_ctl(m_poller, EPOLL_CTL_ADD, player.peer->descriptor(), &watch);
    if (m_crowd.m_venue == Venue::Server)
        return player.peer->send(SOCKET_UPGRADE);
    const std::uint32_t room = htonl(static_cast<std::uint32_t>(player.room->index));
    player.peer->send(std::string_view(reinterpret_cast<const char*>(&room), sizeof room));
    player.channel = static_cast<std::uint32_t>(player.room->index + 1);
    player.memberId = player.seat + 1;
    if (player.seat == 0)
        player.room->drawer = &player;
}

void Crowd::Worker::receive(Player& player)
{
    const bool open = player.peer->receive();
    auto& input = player.peer->input();
    if (!player.upgraded) {
        if (m_crowd.m_venue == Venue::Relay) {
            if (input.empty())
                return;
            input.erase(0, 1);
            player.upgraded = true;
            seated(player);
        } else {
            const auto end = input.find("\r\n\r\n");
            if (end == std::string::npos)
                return;
            if (!input.starts_with("HTTP/1.1 101"))
                throw std::runtime_error("the server refused the socket: " + input.substr(0, input.find('\r')));
            input.erase(0, end + 4);
            player.upgraded = true;
            sendFrame(player, {.kind = FrameKind::GuestLogin,
                               .request = LOGIN,
                               .version = protocol::VERSION,
                               .id = "plumaroo",
                               .text = fmt::format("bench-player-{}-{}", player.room->index, player.seat)});
        }
    }
    std::size_t used = 0;
    while (const auto frame = firstFrame(std::string_view(input).substr(used))) {
        used += frame->size;
        if (frame->opcode == PING)
            player.peer->send(socketFrame(frame->payload, true, PONG));
        else if (frame->opcode == CLOSE)
            throw std::runtime_error("the server closed a socket");
        else if (frame->opcode == BINARY || frame->opcode == CONTINUATION) {
            // Long messages, such as listings, come in pieces.
            player.message.append(frame->payload);
            if (frame->final)
                onFrame(player, std::exchange(player.message, {}));
        }
    }
    input.erase(0, used);
    if (!open)
        throw std::runtime_error("a connection ended");
}

void Crowd::Worker::onFrame(Player& player, std::string_view payload)
{
    const auto frame = protocol::decode(payload);
    if (!frame)
        throw std::runtime_error("an unreadable frame");
    switch (frame->kind) {
    case FrameKind::RoomMessage:
        return onMessage(player, frame->message);
    case FrameKind::Done:
        return onAnswer(player, *frame);
    case FrameKind::Failed:
        throw std::runtime_error("the server refused a request: " + frame->text);
    case FrameKind::Leave:
        throw std::runtime_error("a player was put out of its room");
    default:
        throw std::runtime_error("an unexpected frame");
    }
}

void Crowd::Worker::onAnswer(Player& player, const Frame& frame)
{
    Room& room = *player.room;
    if (frame.request == LOGIN) {
        player.loggedIn = true;
        if (player.seat == 0 || !room.id.empty())
            join(player);
    } else if (frame.request == JOIN) {
        player.channel = frame.channel;
        if (player.seat == 0) {
            room.id = frame.id;
            for (Player& other : room.players)
                if (other.loggedIn && !other.joining)
                    join(other);
        }
    } else {
        ++m_tally.listings;
    }
}

void Crowd::Worker::join(Player& player)
{
    player.joining = true;
    const protocol::Pairs joinData{{"first_name", fmt::format("Player {}", player.seat + 1)},
                                   {"id", ""},
                                   {"platform", "FB"},
                                   {"version", "40"},
                                   {"site", "mobile"}};
    if (player.seat == 0)
        return sendFrame(player, {.kind = FrameKind::CreateJoinRoom,
                                  .request = JOIN,
                                  .type = std::string(MATCH_ROOM),
                                  .visible = true,
                                  .data = {{"gameRoomId", "0"}, {"started", "_"}},
                                  .joinData = joinData});
    sendFrame(player, {.kind = FrameKind::JoinRoom, .request = JOIN, .id = player.room->id, .joinData = joinData});
}

void Crowd::Worker::onMessage(Player& player, const protocol::Message& message)
{
    const auto& type = message.type();
    if (type == protocol::drawing::LineDraw::TYPE) {
        ++player.linesReceived;
        ++m_tally.delivered;
        m_tally.latencies.push_back(static_cast<float>(nowMilliseconds() - message.getNumber(0)));
    } else if (type == protocol::match::Chat::TYPE || type == protocol::match::Say::TYPE) {
        ++m_tally.delivered;
    } else if (type.starts_with("hint") || type == "noMoney") {
        ++m_tally.hintAnswers;
    } else if (type == protocol::match::Init::TYPE) {
        player.memberId = message.getInt(0);
        sendToRoom(player, protocol::Message(std::string(protocol::match::request::Init::TYPE)));
    } else if (type == protocol::match::Welcome::TYPE) {
        seated(player);
    } else if (type == protocol::match::RoundInfo::TYPE) {
        // A late joiner asks to play the running match, as the join button does.
        sendToRoom(player, protocol::Message(std::string(protocol::match::request::InRoundPlay::TYPE)));
    } else if (type == protocol::match::Draw::TYPE) {
        const bool first = !player.room->drawer;
        player.room->drawer = &player;
        if (first)
            seated(player);
    } else if (type == protocol::match::Start::TYPE) {
        player.started = true;
    } else if (type == protocol::match::Kick::TYPE) {
        throw std::runtime_error("a player was kicked: " + message.getString(0));
    }
}

/// Counts a player in; a room counts once more when it knows its drawer.
void Crowd::Worker::seated(Player& player)
{
    if (m_crowd.m_venue == Venue::Relay && player.seat == 0)
        ++m_crowd.m_seated;
    ++m_crowd.m_seated;
}

void Crowd::Worker::begin(Clock::time_point now)
{
    const auto within = [&](Milliseconds span) {
        return now + std::chrono::duration_cast<Clock::duration>(
                         span * std::uniform_real_distribution<double>(0, 1)(m_random));
    };
    for (Room& room : m_rooms) {
        for (Player& player : room.players) {
            player.nextGuess = within(GUESS_PERIOD);
            player.nextListing = within(LIST_PERIOD);
            for (std::size_t hint = 0; hint < HINTS.size(); ++hint)
                player.hintTimes.push_back(within(GUESS_PERIOD * 2));
            player.nextLine = within(LINE_PERIOD);
        }
        if (m_crowd.m_venue == Venue::Server)
            sendToRoom(*room.drawer, protocol::toMessage(protocol::match::request::ChooseWord{0}));
        else
            room.drawer->started = true;
    }
}

void Crowd::Worker::act(Player& player, Clock::time_point now)
{
    const bool atServer = m_crowd.m_venue == Venue::Server;
    if (&player == player.room->drawer) {
        if (player.started && now >= player.nextLine) {
            sendLine(player);
            // Lines keep their pace; a late one is not made up for with a burst.
            player.nextLine = std::max(player.nextLine + std::chrono::duration_cast<Clock::duration>(LINE_PERIOD),
                                       now - std::chrono::duration_cast<Clock::duration>(LINE_PERIOD));
        }
        return;
    }
    if (now >= player.nextGuess) {
        player.nextGuess += std::chrono::duration_cast<Clock::duration>(GUESS_PERIOD);
        // Digits alone can neither be the word nor give it away.
        const auto guess = fmt::format("{}", m_random() % 100000);
        if (atServer)
            sendToRoom(player, protocol::toMessage(protocol::match::request::Guess{guess}));
        else
            sendToRoom(player, protocol::toMessage(protocol::match::Chat{player.memberId, guess,
                                                                         fmt::format("Player {}", player.seat + 1),
                                                                         fmt::format("guest{}", player.memberId)}));
    }
    if (!atServer)
        return;
    if (now >= player.nextListing) {
        player.nextListing += std::chrono::duration_cast<Clock::duration>(LIST_PERIOD);
        sendFrame(player, {.kind = FrameKind::ListRooms,
                           .request = player.nextRequest++,
                           .type = std::string(MATCH_ROOM),
                           .data = {{"gameRoomId", "0"}},
                           .limit = 2147483647});
    }
    for (std::size_t hint = 0; player.started && hint < player.hintTimes.size(); ++hint) {
        if (now < player.hintTimes[hint])
            continue;
        player.hintTimes[hint] = Clock::time_point::max();
        protocol::Message message("hint", std::string(HINTS[hint].first));
        if (HINTS[hint].second)
            message.add(std::string(HINTS[hint].second));
        sendToRoom(player, std::move(message));
    }
}

void Crowd::Worker::sendLine(Player& drawer)
{
    const auto count = static_cast<double>(drawer.room->linesSent++);
    const double x = 0.1 + 0.8 * std::fmod(count * 0.003, 1);
    const double y = 0.5 + 0.3 * std::sin(count * 0.05);
    // The time of sending travels in the line's own clock value, to be read wherever it arrives.
    sendToRoom(drawer, protocol::toMessage(protocol::drawing::LineDraw{nowMilliseconds(), x, y, x + 0.003, y + 0.001,
                                                                       0x202020, 0.02, 0, 16}));
    ++m_tally.linesSent;
}

void Crowd::Worker::sendFrame(Player& player, const Frame& frame)
{
    // Towards the relay a player sends what the server would pass on.
    player.peer->send(socketFrame(protocol::encode(frame), m_crowd.m_venue == Venue::Server));
}

bool Crowd::Worker::drained() const
{
    for (const Room& room : m_rooms)
        for (const Player& player : room.players)
            if (&player != room.drawer && player.linesReceived < room.linesSent)
                return false;
    return true;
}

Tally Crowd::Worker::tally() const
{
    Tally tally = m_tally;
    for (const Room& room : m_rooms)
        for (const Player& player : room.players)
            if (&player != room.drawer && player.linesReceived < room.linesSent)
                tally.linesLost += room.linesSent - player.linesReceived;
    return tally;
}

Crowd::Crowd(Venue venue, std::uint16_t port, int rooms) : m_venue(venue), m_port(port)
{
    for (int worker = 0; worker < WORKERS; ++worker) {
        const int first = rooms * worker / WORKERS;
        m_workers.push_back(std::make_unique<Worker>(*this, first, rooms * (worker + 1) / WORKERS - first));
    }
}

Crowd::~Crowd()
{
    stop();
}

void Crowd::stop()
{
    m_stage = Stage::Over;
    m_threads.clear();
}

void Crowd::fail(const std::string& problem)
{
    const std::lock_guard lock(m_mutex);
    if (m_problem.empty())
        m_problem = problem;
}

template <class Done>
void Crowd::await(Done done, std::chrono::seconds limit, const char* what)
{
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_problem.empty())
                throw std::runtime_error(m_problem);
        }
        if (Clock::now() > deadline)
            throw std::runtime_error(what);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Crowd::seat()
{
    int rooms = 0;
    for (const auto& worker : m_workers) {
        rooms += static_cast<int>(worker->rooms());
        m_threads.emplace_back([&worker = *worker] { worker.run(); });
    }
    const int expected = rooms * (ROOM_SIZE + 1);
    await([&] { return m_seated == expected; }, std::chrono::seconds(30), "the players could not all sit down");
}

Tally Crowd::play(std::chrono::milliseconds time)
{
    m_stage = Stage::Playing;
    std::this_thread::sleep_for(time);
    m_stage = Stage::Draining;
    try {
        await([&] { return m_drained == std::ssize(m_workers); }, DRAIN_LIMIT, "");
    } catch (const std::runtime_error& error) {
        // Lines that never come are counted as lost, not as a failure of the crowd.
        if (*error.what())
            throw;
    }
    stop();
    Tally total;
    for (const auto& worker : m_workers) {
        const auto part = worker->tally();
        total.linesSent += part.linesSent;
        total.linesLost += part.linesLost;
        total.delivered += part.delivered;
        total.hintAnswers += part.hintAnswers;
        total.listings += part.listings;
        total.latencies.insert(total.latencies.end(), part.latencies.begin(), part.latencies.end());
    }
    return total;
}

} // namespace bench
