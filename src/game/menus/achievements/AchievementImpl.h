#pragma once

#include "vantorix/achievements/Achievement.h"
#include "vantorix/multiplayer/Room.h"

namespace game {

/// One achievement of a lobby room, which loads its goals and prerequisites from the service room.
class AchievementImpl : public vantorix::Achievement {
public:
    static constexpr std::string_view GET_GOALS = "getGoals";
    /// Values of one goal in a "getGoals" reply.
    static constexpr int GOAL_FIELDS = 10;

    AchievementImpl(std::string id, std::string type, std::string name, bool isAccomplished, runtime::Value rewards,
                    std::shared_ptr<vantorix::Room> room, int orderId);
    ~AchievementImpl() override;

    std::string id() const override { return m_id; }
    bool isAccomplished() const override { return m_isAccomplished; }
    void setIsAccomplished(bool accomplished) override { m_isAccomplished = accomplished; }
    bool loaded() const override { return m_loaded; }
    /// Asks for the goals on every call; `onDone` runs with the achievement when they have come.
    void load(LoadCallback onDone) override;
    const Goals& prerequisites() const override { return m_prerequisites; }
    const Goals& goals() const override { return m_goals; }
    std::shared_ptr<vantorix::Goal> getGoalById(const std::string& id) const override;
    std::string type() const override { return m_type; }
    std::string name() const override { return m_name; }
    runtime::Value rewards() const override { return m_rewards; }
    int orderId() const override { return m_orderId; }

    /// True from `load` until its reply.
    bool loading() const { return static_cast<bool>(m_onLoaded); }

private:
    void onGoals(const vantorix::MultiplayerMessage& message);

    std::string m_id;
    std::string m_type;
    std::string m_name;
    bool m_isAccomplished;
    runtime::Value m_rewards;
    std::shared_ptr<vantorix::Room> m_room;
    int m_orderId;
    bool m_loaded = false;
    Goals m_prerequisites;
    Goals m_goals;
    LoadCallback m_onLoaded;
};

} // namespace game
