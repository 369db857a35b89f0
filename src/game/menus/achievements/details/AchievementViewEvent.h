#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace game {

/// A goal of the details popup to buy, or the popup closed.
class AchievementViewEvent : public runtime::Event {
public:
    static constexpr std::string_view BUY_GOAL = "buyGoal";
    static constexpr std::string_view CLOSE = "close";

    explicit AchievementViewEvent(std::string_view type, int goalId = -1) : runtime::Event(type), goalId(goalId) {}

    /// A fresh event of the same type and goal, to dispatch again.
    AchievementViewEvent clone() const { return AchievementViewEvent(type(), goalId); }
    /// As `[AchievementViewEvent type="buyGoal" eventPhase=2 goalId=1]`: the phase is 0 before a dispatch, 2 at the
    /// target and 3 on the way up from it.
    std::string toString() const
    {
        const int phase = !target() ? 0 : (currentTarget() == target() ? 2 : 3);
        return "[AchievementViewEvent type=\"" + type() + "\" eventPhase=" + std::to_string(phase) +
               " goalId=" + std::to_string(goalId) + "]";
    }

    /// For `BUY_GOAL` from the popup: the goal's place in the achievement's goals; -1 from a slot.
    int goalId;
};

} // namespace game
