/*
 * Plays the simulated members of several rooms from one epoll loop, steered by single-byte orders
 * on a control connection. Incoming bytes pass from the socket through frame decoding to handlers
 * for answers and for room messages, which log in, join, seat and start each player. After each
 * batch of events the loop performs whatever drawing, guessing, listing or hint buying has come
 * due. Rooms, players and the tally are shared by all these steps without locks, as the loop is
 * their only user. Errors are thrown from any depth and caught in one place, which reports them
 * and ends the run.
 */
#include "bench/LoadWorker.h"

#include "protocol/messages/Drawing.h"
#include "protocol/messages/Match.h"
#include "support/Peer.h"

#include <fmt/format.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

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
using Milliseconds = std::chrono::duration<double, std::milli>;
constexpr std::string_view MATCH_ROOM = "Zolvane9";
constexpr Milliseconds GUESS_PERIOD{3000};
constexpr Milliseconds LIST_PERIOD{10'000};
// A null second entry sends the hint with its name alone; any other value is added to the message
// as an argument.
constexpr std::array<std::pair<const char*, const char*>, 4> HINTS{
    {{"HintNumberOfLetters", nullptr}, {"HintLetter", nullptr}, {"HintVowel", "a"}, {"HintPhrase", ""}}};
constexpr std::chrono::seconds DRAIN_LIMIT{3};

constexpr std::uint32_t LOGIN = 1;
constexpr std::uint32_t JOIN = 2;
// Login and join use fixed request numbers and listings count up from here, so an answer with any
// number but the first two is taken for a listing.
constexpr std::uint32_t FIRST_LISTING = 3;

/// A drawing area of the game's at its odd width, and the brush sizes of its tool bar.
constexpr double VIEW_WIDTH = 706.25;
constexpr double VIEW_HEIGHT = 492;
constexpr std::array<double, 2> SIZES = {8, 16};
/// A stroke of two seconds, then a new one elsewhere.
constexpr std::uint64_t STROKE_LINES = 120;

double nowMilliseconds()
{
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor time of the whole process, so it measures this worker alone only while the worker has
// the process to itself.
double cpuSeconds()
{
    timespec spent{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

// One send may take only part of the bytes, so the loop goes on from where the last one stopped
// and retries after a signal. Any other error ends it without a report. MSG_NOSIGNAL turns a
// closed connection into such an error instead of a signal that would kill the process.
void write(int control, const void* bytes, std::size_t size)
{
    const auto* next = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = ::send(control, next, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

// The first room's number also seeds the random generator, so workers with different first rooms
// draw and guess differently, while the same number repeats the same sequence of random values.
LoadWorker::LoadWorker(Venue venue, std::uint16_t port, Pace pace, int firstRoom, const std::vector<int>& roomSizes)
    : m_venue(venue),
      m_port(port),
      m_pace(pace),
      m_rooms(roomSizes.size()),
      m_poller(::epoll_create1(EPOLL_CLOEXEC)),
      m_random(static_cast<unsigned>(firstRoom))
{
    for (std::size_t index = 0; index < roomSizes.size(); ++index) {
        // Players keep a pointer to their room, and epoll keeps pointers to the players. Both
        // vectors therefore get their final size here and must not grow or be reassigned later.
        Room& room = m_rooms[index];
        room.index = firstRoom + static_cast<int>(index);
        room.players.resize(static_cast<std::size_t>(roomSizes[index]));
        for (int seat = 0; seat < roomSizes[index]; ++seat)
            room.players[static_cast<std::size_t>(seat)] =
                Player{.room = &room, .seat = seat, .nextRequest = FIRST_LISTING};
        // Each player counts once, and its room once more when it knows its drawer.
        m_toSeat += roomSizes[index] + 1;
    }
}

LoadWorker::~LoadWorker()
{
    ::close(m_poller);
}

void LoadWorker::run(int control)
{
    try {
        // A null pointer marks the control connection among the events; every other event carries
        // the address of its player.
        epoll_event watch{.events = EPOLLIN, .data = {.ptr = nullptr}};
        ::epoll_ctl(m_poller, EPOLL_CTL_ADD, control, &watch);
        for (Room& room : m_rooms)
            for (Player& player : room.players)
                connect(player);
        bool saidSeated = false;
        std::array<epoll_event, 512> events{};
        while (true) {
            // The wait lasts at most one millisecond, so timed actions still come due when no
            // traffic arrives.
            const int count = ::epoll_wait(m_poller, events.data(), events.size(), 1);
            for (int index = 0; index < count; ++index) {
                const auto& event = events[static_cast<std::size_t>(index)];
                if (!event.data.ptr) {
                    if (command(control))
                        return;
                    continue;
                }
                auto& player = *static_cast<Player*>(event.data.ptr);
                if (event.events & EPOLLOUT)
                    player.peer->flush();
                // Hang-ups and errors also go through the reading path, which is where the end of
                // a connection is turned into an exception.
                if (event.events & (EPOLLIN | EPOLLHUP | EPOLLERR))
                    receive(player);
            }
            // With rooms of 4 and 6 players the goal is 5 + 7 = 12. The flag keeps the order from
            // being sent again on later passes, when both counts are still equal.
            if (!saidSeated && m_seated == m_toSeat) {
                saidSeated = true;
                write(control, &order::SEATED, 1);
            }
            const auto now = Clock::now();
            // Draining comes before the check for playing because it has its own drawing to do,
            // and no guesses, listings or hints may go out by then.
            if (m_stage == Stage::Draining)
                drain(control, now);
            if (m_stage != Stage::Playing)
                continue;
            for (Room& room : m_rooms) {
                draw(room, now);
                for (Player& player : room.players)
                    if (&player != room.drawer)
                        act(player, now);
            }
        }
    } catch (const std::exception& error) {
        // The report is the order byte, a four-byte length in native byte order and the text
        // without a terminator. "a connection ended" has 18 characters and so takes 23 bytes in
        // all.
        const std::string_view problem = error.what();
        const auto length = static_cast<std::uint32_t>(problem.size());
        write(control, &order::FAILED, 1);
        write(control, &length, sizeof length);
        write(control, problem.data(), problem.size());
    }
}

bool LoadWorker::command(int control)
{
    char said = 0;
    // One byte is read for each event. The control connection is watched level-triggered, so
    // further orders waiting in it wake the loop again. End of stream and read errors both count
    // as closed, and an unknown byte is ignored.
    if (::read(control, &said, 1) != 1)
        return true;
    if (said == order::PLAY) {
        m_stage = Stage::Playing;
        m_playCpu = cpuSeconds();
        m_playStart = Clock::now();
        begin(m_playStart);
    } else if (said == order::DRAIN) {
        m_stage = Stage::Draining;
        m_drainDeadline = Clock::now() + DRAIN_LIMIT;
        const double played = std::chrono::duration<double>(Clock::now() - m_playStart).count();
        // Processor seconds per second of play, fixed when the drain begins so that the waiting
        // afterwards does not dilute it. 4.5 processor seconds over 10 seconds of play give 0.45.
        m_tally.busiest = played > 0 ? (cpuSeconds() - m_playCpu) / played : 0;
    }
    return false;
}

void LoadWorker::connect(Player& player)
{
    player.peer = std::make_unique<Peer>(Peer::connectTo(m_port));
    // Edge-triggered events report a change only once, so each has to be followed by reading or
    // flushing as far as the socket allows. The event holds the player's address, which must stay
    // valid while the socket is watched.
    epoll_event watch{.events = EPOLLIN | EPOLLOUT | EPOLLET, .data = {.ptr = &player}};
    ::epoll_ctl(m_poller, EPOLL_CTL_ADD, player.peer->descriptor(), &watch);
    if (m_venue == Venue::Server)
        return player.peer->send(SOCKET_UPGRADE);
    // The relay is told the room as four bytes in network order and assigns nothing itself.
    // Channel, member id and drawer are therefore set here: seat 0 of room 0 gets channel 1 and
    // member id 1, and draws.
    const std::uint32_t room = htonl(static_cast<std::uint32_t>(player.room->index));
    player.peer->send(std::string_view(reinterpret_cast<const char*>(&room), sizeof room));
    player.channel = static_cast<std::uint32_t>(player.room->index + 1);
    player.memberId = player.seat + 1;
    if (player.seat == 0)
        player.room->drawer = &player;
}

void LoadWorker::receive(Player& player)
{
    const bool open = player.peer->receive();
    auto& input = player.peer->input();
    if (!player.upgraded) {
        if (m_venue == Venue::Relay) {
            if (input.empty())
                return;
            // The relay's first byte only confirms the connection and is not part of a frame. It
            // has to go before parsing, and its arrival is what seats the player.
            input.erase(0, 1);
            player.upgraded = true;
            seated(player);
        } else {
            const auto end = input.find("\r\n\r\n");
            if (end == std::string::npos)
                return;
            if (!input.starts_with("HTTP/1.1 101"))
                throw std::runtime_error("the server refused the socket: " + input.substr(0, input.find('\r')));
            // Only the response header and its blank line are removed. Frames that arrived in the
            // same read stay in the buffer and are parsed below.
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
    // Complete frames are taken one after another and their sizes added up, and the buffer is cut
    // once at the end. A frame that has only partly arrived stays there for the next read.
    while (const auto frame = firstFrame(std::string_view(input).substr(used))) {
        used += frame->size;
        if (frame->opcode == PING)
            player.peer->send(socketFrame(frame->payload, true, PONG));
        else if (frame->opcode == CLOSE)
            throw std::runtime_error("the server closed a socket");
        else if (frame->opcode == BINARY || frame->opcode == CONTINUATION) {
            // Long messages, such as listings, come in pieces.
            player.message.append(frame->payload);
            // The exchange empties the buffer for the next message before this one is handled. The
            // moved-out string lives until the call returns, so the view passed to the handler
            // stays valid.
            if (frame->final)
                onFrame(player, std::exchange(player.message, {}));
        }
    }
    // The end of the connection is checked only after this, so frames received just before it are
    // still handled.
    input.erase(0, used);
    if (!open)
        throw std::runtime_error("a connection ended");
}

// Anything a healthy game would not send is thrown as an error, so trouble with a single player
// ends the run for all rooms of this worker.
void LoadWorker::onFrame(Player& player, std::string_view payload)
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

// Seat 0 creates the room, and the others need its id to enter. A player whose login is answered
// after the id is known joins at once; one who was earlier waits until seat 0's join is answered
// and is picked up by the loop there. `joining` keeps anyone, seat 0 included, from joining twice.
void LoadWorker::onAnswer(Player& player, const Frame& frame)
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

void LoadWorker::join(Player& player)
{
    // Set before the request goes out, so a player whose join is still unanswered is already
    // passed over when the others are sent in.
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

// Moves a player through the game's opening and counts what arrives. Types that match no branch
// are ignored.
void LoadWorker::onMessage(Player& player, const protocol::Message& message)
{
    const auto& type = message.type();
    if (type == protocol::drawing::LineDraw::TYPE) {
        // Counted per player to find lost lines and in the tally for the total. The first number
        // of a stamped line is its sending time, so the difference to the present is the latency
        // in milliseconds.
        ++player.linesReceived;
        ++m_tally.delivered;
        if (m_pace.stamped)
            m_tally.addLatency(nowMilliseconds() - message.getNumber(0));
    } else if (type == protocol::match::Chat::TYPE || type == protocol::match::Say::TYPE) {
        ++m_tally.delivered;
    } else if (type.starts_with("hint") || type == "noMoney") {
        // A refusal for lack of money counts as an answer too, since the request made its round
        // trip.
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
        // Only the first notice of a drawer counts towards seating. Later ones merely change who
        // draws, and counting them would push the total past its goal.
        const bool first = !player.room->drawer;
        player.room->drawer = &player;
        if (first)
            seated(player);
    } else if (type == protocol::match::Start::TYPE) {
        player.started = true;
        // The drawers of a crowd are told to start at about the same moment; their hands keep no step with each other.
        player.nextLine = someTimeWithin(Clock::now(), linePeriod());
    } else if (type == protocol::match::Kick::TYPE) {
        throw std::runtime_error("a player was kicked: " + message.getString(0));
    }
}

// The relay sends no notice of who draws, so its seat 0 counts for itself and for the room's
// drawer. A room of 4 thus reaches 5 in both venues.
void LoadWorker::seated(Player& player)
{
    if (m_venue == Venue::Relay && player.seat == 0)
        ++m_seated;
    ++m_seated;
}

// Spreads the first actions of all players at random over one period, and the hints over two,
// which is six seconds. Every room must have its drawer by now; the seating count includes one for
// each room, so that holds if play is ordered only after SEATED.
void LoadWorker::begin(Clock::time_point now)
{
    const auto within = [&](Milliseconds span) { return someTimeWithin(now, span); };
    for (Room& room : m_rooms) {
        for (Player& player : room.players) {
            player.nextGuess = within(GUESS_PERIOD);
            player.nextListing = within(LIST_PERIOD);
            for (std::size_t hint = 0; hint < HINTS.size(); ++hint)
                player.hintTimes.push_back(within(GUESS_PERIOD * 2));
            player.nextLine = within(linePeriod());
        }
        // At the server the drawer has to choose a word, and drawing waits for the start message
        // that follows. The relay has no such rules, so its drawer is started directly.
        if (m_venue == Venue::Server)
            sendToRoom(*room.drawer, protocol::toMessage(protocol::match::request::ChooseWord{0}));
        else
            room.drawer->started = true;
    }
}

void LoadWorker::drain(int control, Clock::time_point now)
{
    // A drawer with a cap draws every line of it, however late the machine let it draw them.
    bool drawing = false;
    for (Room& room : m_rooms) {
        // Checked before drawing, so the pass that sends the last line of a cap still counts as
        // drawing, and the deadline runs from about that moment.
        drawing = drawing || (m_pace.lines > 0 && room.linesSent < m_pace.lines);
        draw(room, now);
    }
    if (drawing) {
        m_drainDeadline = now + DRAIN_LIMIT;
        return;
    }
    // Without a cap this is reached on the first pass. The wait ends as soon as nothing is
    // missing, or else at the deadline, and what is missing then is reported as lost.
    if (missing() != 0 && now <= m_drainDeadline)
        return;
    m_tally.linesLost = missing();
    write(control, &order::TALLY, 1);
    // The tally goes out as raw memory, so the reader must be built with the same layout of the
    // struct.
    write(control, &m_tally, sizeof m_tally);
    // Leaving the draining stage keeps the tally from being sent twice. The loop then idles until
    // the control connection closes or another order comes.
    m_stage = Stage::Seating;
}

// Sends at most one line per call. At 60 lines a second the period is about 16.7 ms: a line due at
// 100 ms and sent at 105 puts the next at 116.7, but one sent at 200 puts it at 183.3, so most of
// the delay is dropped.
void LoadWorker::draw(Room& room, Clock::time_point now)
{
    Player& drawer = *room.drawer;
    // A capped drawer goes by its count alone and so keeps drawing during the drain; an uncapped
    // one stops when the playing stage ends.
    const bool drawing = m_pace.lines == 0 ? m_stage == Stage::Playing : room.linesSent < m_pace.lines;
    if (!drawing || !drawer.started || now < drawer.nextLine)
        return;
    sendLine(room);
    // Lines keep their pace; a late one is not made up for with a burst.
    drawer.nextLine = std::max(drawer.nextLine + linePeriod(), now - linePeriod());
}

void LoadWorker::act(Player& player, Clock::time_point now)
{
    const bool atServer = m_venue == Venue::Server;
    if (now >= player.nextGuess) {
        // The period is added to the due time and not to the present, so late passes do not slow
        // the average rate. Guesses that were missed go out one per pass.
        player.nextGuess += std::chrono::duration_cast<Clock::duration>(GUESS_PERIOD);
        // Digits alone can neither be the word nor give it away.
        const auto guess = fmt::format("{}", m_random() % 100000);
        // The server takes a bare guess. The relay passes on what it gets, so there the player
        // sends the finished chat message with its own id and names.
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
    // Hints wait until this player has been told that the drawing started. Each time belongs to
    // the entry of HINTS with the same index.
    for (std::size_t hint = 0; player.started && hint < player.hintTimes.size(); ++hint) {
        if (now < player.hintTimes[hint])
            continue;
        // The latest possible time never comes due, so each hint is bought once.
        player.hintTimes[hint] = Clock::time_point::max();
        protocol::Message message("hint", std::string(HINTS[hint].first));
        if (HINTS[hint].second)
            message.add(std::string(HINTS[hint].second));
        sendToRoom(player, std::move(message));
    }
}

/// Strokes as a hand draws them: a press, then segments a few pixels long that each begin where the last one ended,
/// in a colour and a size of the stroke's own.
void LoadWorker::sendLine(Room& room)
{
    Pen& pen = room.pen;
    const bool press = room.linesSent++ % STROKE_LINES == 0;
    const double x = pen.x;
    const double y = pen.y;
    if (press) {
        // The margin of 20 keeps a stroke from starting at the very edge. The colour is one of
        // eight greys, from 0 to 0xE0E0E0.
        pen = {.x = std::uniform_real_distribution<double>(20, VIEW_WIDTH - 20)(m_random),
               .y = std::uniform_real_distribution<double>(20, VIEW_HEIGHT - 20)(m_random),
               .ms = 0,
               .color = static_cast<std::uint32_t>(m_random() % 8 * 0x202020),
               .size = SIZES[m_random() % SIZES.size()]};
    } else {
        std::uniform_real_distribution<double> step(-5, 5);
        pen.x = std::clamp(pen.x + step(m_random), 0.0, VIEW_WIDTH);
        pen.y = std::clamp(pen.y + step(m_random), 0.0, VIEW_HEIGHT);
        // Steps of 16 or 17 ms imitate frames at about 60 a second, whatever pace the lines are
        // really sent at.
        pen.ms += static_cast<double>(16 + m_random() % 2);
    }
    const double fromX = press ? pen.x : x;
    const double fromY = press ? pen.y : y;
    // Positions travel as fractions of the view, so x = 353.125 becomes 0.5. The size is sent both
    // as a fraction of the width, 8 / 706.25 or about 0.0113, and in pixels.
    sendToRoom(*room.drawer,
               protocol::toMessage(protocol::drawing::LineDraw{
                   m_pace.stamped ? nowMilliseconds() : pen.ms, fromX / VIEW_WIDTH, fromY / VIEW_HEIGHT,
                   pen.x / VIEW_WIDTH, pen.y / VIEW_HEIGHT, pen.color, pen.size / VIEW_WIDTH, 0, pen.size}));
    ++m_tally.linesSent;
}

// The pace must be above zero, as it is the divisor here.
LoadWorker::Clock::duration LoadWorker::linePeriod() const
{
    return std::chrono::duration_cast<Clock::duration>(Milliseconds{1000.0 / m_pace.linesPerSecond});
}

LoadWorker::Clock::time_point LoadWorker::someTimeWithin(Clock::time_point from, Milliseconds span)
{
    return from +
           std::chrono::duration_cast<Clock::duration>(span * std::uniform_real_distribution<double>(0, 1)(m_random));
}

void LoadWorker::sendFrame(Player& player, const Frame& frame)
{
    // Towards the relay a player sends what the server would pass on.
    player.peer->send(socketFrame(protocol::encode(frame), m_venue == Venue::Server));
}

// Uses the channel the player got on joining or, at the relay, on connecting, so it must not be
// called before that.
void LoadWorker::sendToRoom(Player& player, protocol::Message message)
{
    sendFrame(player, {.kind = FrameKind::RoomMessage, .channel = player.channel, .message = std::move(message)});
}

// Summed over the guessers: after 100 lines, three of them with 100, 98 and 95 received make 7
// missing. The minimum keeps the unsigned subtraction from wrapping if a player has received more
// than its room sent.
std::uint64_t LoadWorker::missing() const
{
    std::uint64_t missing = 0;
    for (const Room& room : m_rooms)
        for (const Player& player : room.players)
            if (&player != room.drawer)
                missing += room.linesSent - std::min(room.linesSent, player.linesReceived);
    return missing;
}

} // namespace bench
