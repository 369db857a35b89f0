#pragma once

#include "server/rules/Counter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// A kind of task: the client's text key for it, and the counter that advances it.
struct GoalKind {
    std::string_view key;
    Counter counter;
    /// Whether only the achievement's own room counts.
    bool inRoom = false;
};

/// Where a player stands on one goal, as the details window shows it.
struct GoalStanding {
    bool met = false;
    int current = 0;
    int total = 1;
};

/// One task of an achievement.
struct Goal {
    std::string id;
    const GoalKind* kind = nullptr;
    int amount = 1;
    /// 0 for a prerequisite, which cannot be bought.
    int price = 0;

    bool isPrerequisite() const { return price == 0; }
    /// Where a figure of the goal's counter stands; `figure` is empty when nothing was counted yet.
    GoalStanding standing(std::optional<int> figure) const;
};

/// A title that is won by reaching all its goals.
struct Achievement {
    /// Also the client's text key for its name.
    std::string id;
    int orderId = 0;
    int room = 0;
    int gold = 0;
    /// A share of the XP that the player's level takes.
    double xp = 0;
    /// Achievements that must be won first; they stand earlier in the list.
    std::vector<std::string> after;
    std::vector<Goal> goals;
};

/// The achievements of data/achievements.toml.
class AchievementList {
public:
    /// Throws DataError.
    static AchievementList load(const std::string& file, int roomCount);

    const std::vector<Achievement>& all() const { return m_achievements; }
    const Achievement* find(std::string_view id) const;
    /// Both are null for an unknown id.
    std::pair<const Achievement*, const Goal*> findGoal(std::string_view id) const;

private:
    std::vector<Achievement> m_achievements;
};

} // namespace server
