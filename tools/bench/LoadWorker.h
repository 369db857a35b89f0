#pragma once

#include "bench/Tally.h"
#include "protocol/Frames.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace support {
class Peer;
} // namespace support

namespace bench {

/// Where a crowd plays: the game's server, or the bare relay with the same lines and chat.
enum class Venue { Server, Relay };

/// How the drawers draw.
struct Pace {
    double linesPerSecond = 60;
    /// A drawer stops after so many lines of its turn; 0 for never.
    std::uint64_t lines = 0;
    /// Each line's time is that of its sending, on the machine's steady clock, to be read wherever it arrives;
    /// otherwise it is the time since the stroke began, as the game sends it.
    bool stamped = true;
};

/// What a load process and the bench say to each other: one byte, and after some of them what they report.
namespace order {
constexpr char PLAY = 'p';
constexpr char DRAIN = 'd';
constexpr char SEATED = 's';
/// Followed by the length of the text and the text.
constexpr char FAILED = 'f';
/// Followed by the Tally.
constexpr char TALLY = 't';
} // namespace order

/// The players of a few rooms, played through one epoll set in a process of its own: in each room one draws while the
/// others chat their guesses, list the rooms now and then and buy each hint once.
class LoadWorker {
public:
    /// Rooms numbered from `firstRoom`, of these sizes.
    LoadWorker(Venue venue, std::uint16_t port, Pace pace, int firstRoom, const std::vector<int>& roomSizes);
    ~LoadWorker();
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;

    /// Plays as the orders on `control` say: says SEATED once every player sits, begins on PLAY, and on DRAIN stops
    /// drawing, waits a little for the lines still on their way and answers with its TALLY. Returns when the control
    /// connection closes; a failure is reported on it.
    void run(int control);

private:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    enum class Stage { Seating, Playing, Draining };
    struct Room;
    struct Player {
        Room* room = nullptr;
        int seat = 0;
        std::unique_ptr<support::Peer> peer;
        /// The pieces of a message so far.
        std::string message;
        bool upgraded = false;
        bool loggedIn = false;
        bool joining = false;
        /// The drawing has begun; a guesser may buy hints, the drawer draws.
        bool started = false;
        std::uint32_t channel = 0;
        int memberId = 0;
        std::uint32_t nextRequest = 0;
        Clock::time_point nextLine;
        Clock::time_point nextGuess;
        Clock::time_point nextListing;
        std::vector<Clock::time_point> hintTimes;
        std::uint64_t linesReceived = 0;
    };
    /// Where the drawer's pen is, in the pixels of a view of the game's.
    struct Pen {
        double x = 0;
        double y = 0;
        double ms = 0;
        std::uint32_t color = 0;
        double size = 0;
    };
    struct Room {
        int index = 0;
        std::string id;
        Player* drawer = nullptr;
        std::uint64_t linesSent = 0;
        Pen pen;
        std::vector<Player> players;
    };

    /// True when the bench has closed the control connection.
    bool command(int control);

    void connect(Player& player);
    void receive(Player& player);
    void onFrame(Player& player, std::string_view payload);
    void onAnswer(Player& player, const protocol::Frame& frame);
    void onMessage(Player& player, const protocol::Message& message);
    void join(Player& player);
    void begin(Clock::time_point now);
    /// Reports the tally once every line has arrived, or when waiting for them is over.
    void drain(int control, Clock::time_point now);
    /// The room's drawer sends its next line when it is due.
    void draw(Room& room, Clock::time_point now);
    /// A guesser guesses, lists the rooms and buys hints when each is due.
    void act(Player& player, Clock::time_point now);
    void sendLine(Room& room);
    Clock::duration linePeriod() const;
    /// A moment at random within `span` from `from`, so that players do not act in step.
    Clock::time_point someTimeWithin(Clock::time_point from, Milliseconds span);
    void sendFrame(Player& player, const protocol::Frame& frame);
    void sendToRoom(Player& player, protocol::Message message);
    void seated(Player& player);
    /// Lines that room-mates of their drawers have not received so far.
    std::uint64_t missing() const;

    Venue m_venue;
    std::uint16_t m_port;
    Pace m_pace;
    std::vector<Room> m_rooms;
    int m_poller;
    std::mt19937 m_random;
    Stage m_stage = Stage::Seating;
    int m_seated = 0;
    int m_toSeat = 0;
    Clock::time_point m_drainDeadline;
    /// CPU seconds and the clock when the playing began.
    double m_playCpu = 0;
    Clock::time_point m_playStart;
    Tally m_tally;
};

} // namespace bench
