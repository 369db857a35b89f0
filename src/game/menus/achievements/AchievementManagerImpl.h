#pragma once

#include "vantorix/achievements/AchievementManager.h"
#include "vantorix/multiplayer/Room.h"

namespace game {

/// Makes the lobby's achievement records and loads a room's achievements from the service room.
class AchievementManagerImpl : public vantorix::AchievementManager {
public:
    static constexpr std::string_view GET_ACHIEVEMENTS = "getAchievements";
    /// Values of one achievement in a "getAchievements" reply.
    static constexpr int ACHIEVEMENT_FIELDS = 7;

    ~AchievementManagerImpl() override;

    /// Keeps the service room for every later call.
    void init(std::shared_ptr<vantorix::Room> room);

    std::shared_ptr<vantorix::Achievement> createAchievement(const std::string& id, const std::string& type,
                                                             const std::string& nameKey, bool isAccomplished,
                                                             int orderId, runtime::Value rewards = {}) override;
    /// Replies carry no request marker: while requests overlap, only the reply to the last one reaches `onDone`.
    void loadAchievementsByType(const std::string& type, LoadCallback onDone = {}) override;
    void loadAchievements(LoadCallback onDone = {}) override;
    void accomplishGoal(const std::string& goalId, vantorix::DoneCallback onDone = {}) override;
    void destroy() override;

private:
    void request(std::optional<std::string> type, LoadCallback onDone);
    void onAchievements(const vantorix::MultiplayerMessage& message);

    std::shared_ptr<vantorix::Room> m_room;
    LoadCallback m_onLoaded;
    int m_pending = 0;
};

} // namespace game
