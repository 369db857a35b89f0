#pragma once

#include <string>

namespace game {

/// One player of a challenge's leaderboard.
class ChallengeLeaderboardDataEntry {
public:
    /// The server's numbering: 0, 1 and 2 are the medal places.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    const std::string& imageURL() const { return m_imageURL; }
    void setImageURL(std::string imageURL) { m_imageURL = std::move(imageURL); }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Tenths of a second; 10000000 for a player without a right guess.
    int time() const { return m_time; }
    void setTime(int time) { m_time = time; }
    bool isMe() const { return m_isMe; }
    void setIsMe(bool isMe) { m_isMe = isMe; }
    int coinsReward() const { return m_coinsReward; }
    void setCoinsReward(int coinsReward) { m_coinsReward = coinsReward; }
    bool isChallengeOver() const { return m_isChallengeOver; }
    void setIsChallengeOver(bool isChallengeOver) { m_isChallengeOver = isChallengeOver; }

private:
    int m_position = 0;
    std::string m_imageURL;
    std::string m_name;
    int m_time = 10'000'000;
    bool m_isMe = false;
    int m_coinsReward = 0;
    bool m_isChallengeOver = false;
};

} // namespace game
