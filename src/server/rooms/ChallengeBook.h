#pragma once

#include "protocol/Message.h"
#include "server/host/Scheduler.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace server {

class Room;
struct Member;
struct RoomContext;

/// A challenge as stored. Times are seconds of the server's clock.
struct Challenge {
    std::string id;
    std::string creator;
    std::string creatorName;
    std::string word;
    std::string hint;
    int hardness = 0;
    bool isPublic = false;
    double ends = 0;
    bool reported = false;
    bool collected = false;
};

/// Where a player stands in a challenge.
enum class Standing { Invited = 0, Guessing = 1, Won = 2, OutOfAttempts = 3 };

struct Entrant {
    std::string player;
    std::string name;
    std::string gender;
    Standing standing = Standing::Invited;
    int attempts = 0;
    std::optional<double> started;
    /// Tenths of a second from the start to the right guess.
    std::optional<int> timeGuess;
    bool reported = false;
    bool collected = false;

    bool hasFinished() const { return standing == Standing::Won || standing == Standing::OutOfAttempts; }
};

/// Three words to draw, easy first, and whether each is drawn already.
struct WordSlots {
    std::array<std::string, 3> words;
    std::array<bool, 3> used{};

    std::string marks() const;
};

struct Reward {
    int gold = 0;
    int xp = 0;
};

/// Every challenge, its players and every player's words to draw, in the database. It also knows the lobby lists
/// that are open, so that each change reaches the players' lists as it happens, and an ending one at its time.
class ChallengeBook {
public:
    ChallengeBook(RoomContext& context, Scheduler& scheduler);

    /// The player's words, dealt afresh on the first look of each day.
    WordSlots words(const std::string& player);
    /// Nothing, and nothing taken, when the tickets do not reach.
    std::optional<WordSlots> buyWords(const std::string& player);
    /// Seconds until the next day's free words.
    double untilNextWords() const;

    struct Draft {
        std::string requestId;
        std::string recipients;
        int hardness = 0;
        const protocol::Bytes* picture = nullptr;
        std::string senderName;
    };
    /// Stores the challenge, uses up its word and pays the creator; gives its id, or nothing if the draft is unsound.
    /// Of the recipients, only the creator's friends are invited.
    std::optional<std::string> publish(const std::string& player, const Draft& draft);
    /// Picks a stranger's open public challenge and charges for it; gives the id and the balance afterwards.
    struct Joined {
        std::string id;
        int gold = 0;
    };
    enum class JoinFailure { NoneOpen, NoMoney };
    std::variant<Joined, JoinFailure> joinPublic(const std::string& player, std::string_view name,
                                                 std::string_view gender);
    /// Invites players ("fb" and a social id) who are the player's friends to its own challenge; false if it is not
    /// the player's own.
    bool invite(const std::string& player, const std::string& id, std::string_view players);
    /// The ids of a list joined by ",".
    static std::vector<std::string> idsOf(std::string_view list);

    std::optional<Challenge> find(const std::string& id);
    std::optional<Entrant> entrant(const std::string& id, const std::string& player);
    std::optional<protocol::Bytes> picture(const std::string& id);
    bool hasEnded(const Challenge& challenge) const;
    double timeLeft(const Challenge& challenge) const;

    /// Starts the player's clock once; later starts keep it.
    void start(const std::string& id, const std::string& player);
    /// Counts a guess; the entrant afterwards.
    Entrant guess(const Challenge& challenge, const std::string& player, bool right);
    void report(const std::string& id, const std::string& player);

    /// The right guessers first, fastest first, then the others who finished.
    std::vector<Entrant> board(const std::string& id);
    Reward rewardOf(const Challenge& challenge, const std::string& player);
    /// Pays the player's reward of an ended challenge once; nothing on later calls.
    std::optional<Reward> collect(const Challenge& challenge, const std::string& player);

    /// The lobby's list of the player's challenges, as JSON.
    std::string list(const std::string& player);
    /// The leaderboard's record, as JSON, for the viewer; `paid` is what this look paid, if anything.
    std::string record(const Challenge& challenge, const Member& viewer, const std::optional<Reward>& paid);

    /// The room hears `push` for each player of its members whose list changed.
    void watch(Room& room, std::function<void(const std::string&)> push);
    void unwatch(Room& room);
    /// Pushes the lists of everyone in the challenge.
    void changed(const std::string& id);
    void changed(const std::string& id, const std::string& player);

private:
    /// Whom a challenge for friends invites, as players; nobody for a public one, and nothing for an unsound request.
    std::optional<std::vector<std::string>> invitedBy(const std::string& player, const Draft& draft);
    /// A fresh id for a public challenge, or the request's own id while no challenge has it.
    std::optional<std::string> newId(const Draft& draft);
    std::int64_t today() const;
    void storeWords(const std::string& player, const WordSlots& slots);
    WordSlots deal(const std::string& player);
    void pushTo(const std::string& player);
    void watchEnds();

    RoomContext& m_context;
    Scheduler& m_scheduler;
    std::map<Room*, std::function<void(const std::string&)>> m_watchers;
    Timer m_nextEnd;
    double m_lastEnd = 0;
};

} // namespace server
