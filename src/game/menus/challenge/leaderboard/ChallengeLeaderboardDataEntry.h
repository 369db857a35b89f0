#pragma once

#include <string>

namespace game {

/// One player of a challenge's leaderboard.
struct ChallengeLeaderboardDataEntry {
    int position = 0;
    std::string imageURL;
    std::string name;
    /// Tenths of a second; 10000000 for a player without a right guess.
    int time = 10'000'000;
    bool isMe = false;
    int coinsReward = 0;
    bool isChallengeOver = false;
};

} // namespace game
