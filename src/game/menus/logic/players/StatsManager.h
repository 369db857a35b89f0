#pragma once

#include "vantorix/multiplayer/Room.h"

#include <functional>

namespace game {

/// The player's counters of the profile, in the order of the "getUserStatistics" reply.
struct Statistics {
    int plays = 0;
    int wins = 0;
    int lose = 0;
    int level = 0;
    int wordsGuessed = 0;
    int peopleWhoGuessed = 0;
    int drawingDraw = 0;
    int warnings = 0;
    int friends = 0;
    int unlockedRooms = 0;
    int rank = 0;
    int achievements = 0;
    int avatars = 0;

    static constexpr int COUNT = 13;
};

/// Asks the service room for the player's own data and statistics.
class StatsManager : public runtime::Object {
public:
    using StatisticsLoaded = std::function<void(const Statistics&)>;

    void initialize(std::shared_ptr<vantorix::Room> room);
    /// Sends "getUserData"; `onLoaded` runs on the next reply, whoever asked for it.
    void loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded);
    /// Sends "getUserStatistics"; `onLoaded` runs on the next reply. A newer request replaces the callback.
    void loadUserStatistics(StatisticsLoaded onLoaded);
    void destroy();

private:
    void onUserData();
    void onUserStatistics(const vantorix::MultiplayerMessage& message);

    std::shared_ptr<vantorix::Room> m_serviceRoom;
    std::function<void()> m_getUserDataCallback;
    StatisticsLoaded m_getUserStatisticsCallback;
};

} // namespace game
