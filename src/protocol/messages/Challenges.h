#pragma once

#include "protocol/messages/Layout.h"

// The challenges: the lobby's list, the drawing room, the guessing room and the leaderboard.
namespace protocol::challenges::request {

struct GetChallenges {
    static constexpr std::string_view TYPE = "getChallenges";
};

/// The name and gender that the player's own profile gives, either maybe "".
struct AddToChallenge {
    static constexpr std::string_view TYPE = "addToChallenge";
    std::string name;
    std::string gender;
};

struct BuyWords {
    static constexpr std::string_view TYPE = "buyWords";
};

/// The request id becomes the challenge's id; it and the recipients (bare social ids joined by ",") are "" for a
/// public challenge. The word is the sender's current word of the hardness.
struct SendChallenge {
    static constexpr std::string_view TYPE = "sendChallenge";
    std::string requestId;
    std::string recipients;
    int hardness = 0;
    Bytes picture;
    std::string senderName;
};

struct InitChallenge {
    static constexpr std::string_view TYPE = "initChallenge";
};

/// As typed, maybe empty.
struct Guess {
    static constexpr std::string_view TYPE = "guess";
    std::string text;
};

struct PlayerReport {
    static constexpr std::string_view TYPE = "playerReport";
    Bytes picture;
};

struct GetChallengeData {
    static constexpr std::string_view TYPE = "getChallengeData";
    std::string challengeId;
};

/// Player ids ("fb" and a social id) joined by ",".
struct InviteToChallenge {
    static constexpr std::string_view TYPE = "inviteToChallenge";
    std::string challengeId;
    std::string players;
};

} // namespace protocol::challenges::request

namespace protocol::challenges {

/// A JSON document whose "challenges" holds the list.
struct Challenges {
    static constexpr std::string_view TYPE = "getChallenges";
    std::string json;
};

struct AddedToChallenge {
    static constexpr std::string_view TYPE = "addToChallenge";
    std::string challengeId;
};

struct CurrentMoney {
    static constexpr std::string_view TYPE = "currentMoney";
    int gold = 0;
};

struct PublicChallengeNoAvailable {
    static constexpr std::string_view TYPE = "publicChallengeNoAvailable";
};

/// One word of each hardness, easy first.
struct Words {
    std::string easy;
    std::string medium;
    std::string hard;
};

/// The slots' marks are joined by "|": "_" for a word still to draw. Then the seconds until the next free words.
struct WordsSet {
    static constexpr std::string_view TYPE = "wordsSet";
    Words words;
    std::string marks;
    double nextFree = 0;
};

struct WordsBought {
    static constexpr std::string_view TYPE = "buyWords";
    Words words;
    int tickets = 0;
    std::string marks;
    double nextFree = 0;
};

struct ChallengeSent {
    static constexpr std::string_view TYPE = "challengeSent";
};

struct InitChallenge {
    static constexpr std::string_view TYPE = "initChallenge";
};

/// The picture and the hint prices, as the match's welcome has them.
struct WelcomeChallenge {
    static constexpr std::string_view TYPE = "welcomeChallenge";
    Bytes picture;
    int phrase = 0;
    int phraseForAll = 0;
    int wordLength = 0;
    int letter = 0;
    int vowel = 0;
    int addTime = 0;
    int allStrokes = 0;
};

struct IncorrectGuess {
    static constexpr std::string_view TYPE = "incorrectGuess";
    int attemptsMade = 0;
    int attemptsLeft = 0;
};

struct EndChallenge {
    static constexpr std::string_view TYPE = "endChallenge";
    bool won = false;
    int xp = 0;
    double progress = 0;
    int change = 0;
};

struct PlayerReported {
    static constexpr std::string_view TYPE = "playerReport";
};

/// The record as JSON, the picture, and the viewer's progress through the level after any reward.
struct ChallengeData {
    static constexpr std::string_view TYPE = "getChallengeData";
    std::string json;
    Bytes picture;
    double progress = 0;
};

struct Invited {
    static constexpr std::string_view TYPE = "inviteToChallenge";
};

} // namespace protocol::challenges
