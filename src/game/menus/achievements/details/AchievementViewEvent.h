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

    /// For `BUY_GOAL` from the popup: the goal's place in the achievement's goals; -1 from a slot.
    int goalId;
};

} // namespace game
