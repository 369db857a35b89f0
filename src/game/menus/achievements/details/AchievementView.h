#pragma once

#include "game/layout/Popup.h"

#include <array>

namespace vantorix {
class Achievement;
}

namespace game {

class GoalView;

/// The details of one achievement: its icon, name and rewards, and three rows, its prerequisites before its goals.
class AchievementView : public Popup {
public:
    static constexpr int SLOTS = 3;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setAchievement(const vantorix::Achievement& achievement);
    /// By the goal's place among the achievement's goals; a goal that has no row changes nothing.
    void setGoalBuyButtonEnabled(int index, bool enabled);
    void setGoalEnabled(int index, bool enabled);

    const std::array<std::shared_ptr<GoalView>, SLOTS>& slots() const { return m_slots; }
    /// The row of each goal shown, by its place among the achievement's goals.
    const std::vector<std::shared_ptr<GoalView>>& goalSlots() const { return m_goalSlots; }

private:
    void onBuyGoal(const runtime::Event& event);

    std::array<std::shared_ptr<GoalView>, SLOTS> m_slots;
    std::vector<std::shared_ptr<GoalView>> m_goalSlots;
};

} // namespace game
