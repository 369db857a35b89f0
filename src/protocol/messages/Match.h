/*
 * Describes what client and server say to each other in a match, as plain data with no behaviour.
 * The nested `request` namespace holds what the client asks, the outer one what the room sends. A
 * struct with a `TYPE` is a message of its own; `Player`, `Word` and `Result` have none because
 * they travel inside `Welcome`, `Draw` and `Win`. `Init`, `AddTime` and `InRoundPlay` exist on
 * both sides under the same type string, so the string alone does not settle which struct is
 * meant: the direction must be known too. Numbers and flags start at zero or false, so a field
 * nobody set cannot be told from one set to that value.
 */
#pragma once

#include "protocol/messages/Goods.h"

// The match room. `id` is a player's number in the room; `userId` names the account.
namespace protocol::match::request {

struct Init {
    static constexpr std::string_view TYPE = "init";
};

struct ChooseWord {
    static constexpr std::string_view TYPE = "chooseWord";
    // Names one of the three words of `Draw` by a number, not by its text. Nothing here limits the
    // range, so the receiver has to check it.
    int hardness = 0;
};

struct Guess {
    static constexpr std::string_view TYPE = "guess";
    std::string text;
};

struct AddTime {
    static constexpr std::string_view TYPE = "addTime";
};

struct SkipRound {
    static constexpr std::string_view TYPE = "skipRound";
};

struct InRoundPlay {
    static constexpr std::string_view TYPE = "inroundplay";
};

struct PlayAgain {
    static constexpr std::string_view TYPE = "playAgain";
};

/// A product key.
struct ChangeAvatar {
    static constexpr std::string_view TYPE = "changeAvatar";
    // A string key, whereas `AvatarChanged` and the player records give the avatar as an int;
    // whoever handles both needs a mapping between them.
    std::string key;
};

} // namespace protocol::match::request

namespace protocol::match {

struct Init {
    static constexpr std::string_view TYPE = "init";
    int id = 0;
    std::string name;
    int xp = 0;
    int level = 0;
    int xpToLevel = 0;
    int avatar = 0;
    std::string userId;
    int gold = 0;
};

// One entry of `Welcome::players`. `Join` brings the same data for a single newcomer, but without
// `xp` and `xpProgress`, so a `Player` filled from a `Join` keeps 0 in those two.
struct Player {
    int id = 0;
    std::string name;
    int score = 0;
    int level = 0;
    double xpProgress = 0;
    int state = 0;
    int xp = 0;
    int avatar = 0;
    std::string userId;
    bool waitingNextRound = false;
};

struct Welcome {
    static constexpr std::string_view TYPE = "welcome";
    bool enoughPlayers = false;
    bool inGame = false;
    // A double, though it counts players, and the same goes for `Join` and `NoPlayers`. Convert it
    // on purpose before showing it or comparing it with an int.
    double playersNeeded = 0;
    int clockId = 0;
    std::vector<Player> players;
    goods::Prices prices;
};

struct Join {
    static constexpr std::string_view TYPE = "join";
    int id = 0;
    std::string name;
    int score = 0;
    int level = 0;
    int avatar = 0;
    int state = 0;
    std::string userId;
    double playersNeeded = 0;
    bool waitingNextRound = false;
};

// Carries the name as well as both ids, so the departure can be shown even after the player's
// entry has been removed.
struct Left {
    static constexpr std::string_view TYPE = "left";
    int id = 0;
    std::string name;
    std::string userId;
};

struct AvatarChanged {
    static constexpr std::string_view TYPE = "avatarChanged";
    int id = 0;
    std::string userId;
    int avatar = 0;
};

// Has the same four fields as `Say`; only the type string separates the two, so it must be kept
// when a line is passed on.
struct Chat {
    static constexpr std::string_view TYPE = "chat";
    int id = 0;
    std::string text;
    std::string name;
    std::string userId;
};

/// A line that is no guess: the drawer's, one said outside a turn's drawing, or one of a player who waits.
struct Say {
    static constexpr std::string_view TYPE = "say";
    int id = 0;
    std::string text;
    std::string name;
    std::string userId;
};

/// A line of the room's own, written under the name "System".
struct System {
    static constexpr std::string_view TYPE = "system";
    std::string text;
};

struct Word {
    std::string word;
    std::string hint;
};

/// To the next drawer only; everyone else gets `Turn`.
struct Draw {
    static constexpr std::string_view TYPE = "draw";
    // The three words on offer. They are sent to the drawer alone, and `ChooseWord` answers with a
    // hardness.
    Word easy;
    Word medium;
    Word hard;
    double timeToChoose = 0;
    std::string lastWord;
    int lastToDraw = 0;
    int id = 0;
    int lastPlayersGuessed = 0;
};

// `Draw` without the three words, and with the drawer's `userId` added. Adding a word here would
// give the answer away to those who are about to guess.
struct Turn {
    static constexpr std::string_view TYPE = "turn";
    int id = 0;
    double timeToChoose = 0;
    std::string lastWord;
    int lastToDraw = 0;
    std::string userId;
    int lastPlayersGuessed = 0;
};

struct Hardness {
    static constexpr std::string_view TYPE = "hardness";
    int hardness = 0;
    int id = 0;
    std::string userId;
};

struct Start {
    static constexpr std::string_view TYPE = "start";
    // Seconds may have a fraction here, while `Correct`, `Guessed` and `CorrectGuess` hold the
    // duration as an int: 45.5 copied into one of those becomes 45.
    double roundDuration = 0;
    double timeToChoose = 0;
};

/// To the guesser; everyone else gets `Guessed`, and the drawer `CorrectGuess` as well.
struct Correct {
    static constexpr std::string_view TYPE = "correct";
    int points = 0;
    int score = 0;
    int drawAward = 0;
    int roundDuration = 0;
    int roundTime = 0;
    int id = 0;
    std::string word;
    bool waitingNextRound = false;
};

// Leaves out the word that `Correct` holds, since it also reaches players who are still guessing.
struct Guessed {
    static constexpr std::string_view TYPE = "guessed";
    int id = 0;
    int points = 0;
    int score = 0;
    int drawAward = 0;
    int roundDuration = 0;
    int roundTime = 0;
    std::string userId;
};

struct CorrectGuess {
    // Spelled with an underscore, unlike `allGuessed` or `nobodyGuess`. The text is compared
    // letter by letter, so both ends must keep this spelling.
    static constexpr std::string_view TYPE = "correct_guess";
    int drawAward = 0;
    int score = 0;
    int roundDuration = 0;
    int roundTime = 0;
    int id = 0;
    // The `other` fields describe the guesser; the plain `id` and `score` above belong to the
    // drawer who receives the message.
    std::string otherName;
    int otherPoints = 0;
    int otherScore = 0;
    int otherId = 0;
};

struct AllGuessed {
    static constexpr std::string_view TYPE = "allGuessed";
    int id = 0;
};

struct NobodyGuess {
    static constexpr std::string_view TYPE = "nobodyGuess";
};

struct AddTime {
    static constexpr std::string_view TYPE = "addTime";
    int roundTime = 0;
    int amount = 0;
    int gold = 0;
};

struct Skip {
    static constexpr std::string_view TYPE = "skip";
    int id = 0;
};

struct Warn {
    static constexpr std::string_view TYPE = "warn";
    int id = 0;
    int warningsLeft = 0;
    std::string userId;
};

struct TimeOver {
    static constexpr std::string_view TYPE = "timeOver";
    std::string word;
    double displayTime = 0;
};

/// Sets the round clock to these seconds, and lets it count down from there.
struct SetClockTime {
    static constexpr std::string_view TYPE = "setClockTime";
    double seconds = 0;
};

/// Takes the round clock down: what it counted no longer says when the turn ends.
struct HideClock {
    static constexpr std::string_view TYPE = "hideClock";
};

struct Reset {
    static constexpr std::string_view TYPE = "reset";
    int playersLeft = 0;
    // An int, not a bool, so it can hold more than 0 and 1.
    int resetScores = 0;
};

/// Gold, XP and tickets are amounts won, not balances.
struct Result {
    int id = 0;
    int score = 0;
    int xpEarned = 0;
    double xpProgress = 0;
    int place = 0;
    std::string name;
    std::string userId;
    double gold = 0;
    double level = 0;
    int tickets = 0;
};

struct Win {
    static constexpr std::string_view TYPE = "win";
    // Each entry states its own `place`; nothing here promises that the list is sorted by it.
    std::vector<Result> results;
    int timeBeforeNextRound = 0;
    std::string lastWord;
    int lastToDraw = 0;
};

struct LevelUp {
    static constexpr std::string_view TYPE = "levelUp";
    int level = 0;
    int xp = 0;
    int xpToLevel = 0;
    double xpProgress = 0;
    int gold = 0;
    int room = 0;
    int avatar = 0;
};

struct Waiting {
    static constexpr std::string_view TYPE = "waiting";
    double seconds = 0;
};

struct WaitingPlayersJoined {
    static constexpr std::string_view TYPE = "waitingPlayersJoined";
    // Numbers in the room, as in `Player::id`, not account ids, which are strings.
    std::vector<int> ids;
};

struct RoundInfo {
    static constexpr std::string_view TYPE = "roundInfo";
    int count = 0;
    int total = 0;
    int roundsLeft = 0;
};

// Gives together the drawer and the hardness, which `Turn` and `Hardness` otherwise announce one
// by one.
struct InRoundPlay {
    static constexpr std::string_view TYPE = "inroundplay";
    int drawerId = 0;
    int hardness = 0;
    double roundTime = 0;
};

struct NoPlayers {
    static constexpr std::string_view TYPE = "noPlayers";
    double playersNeeded = 0;
};

struct Kick {
    static constexpr std::string_view TYPE = "kick";
    std::string reason;
};

} // namespace protocol::match
