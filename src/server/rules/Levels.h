#pragma once

#include "server/rules/Rules.h"

namespace server {

/// Where a total of XP stands: the level, and how far it is towards the next.
struct LevelProgress {
    int level = 1;
    /// Earned since the level was reached.
    int xp = 0;
    /// What the level takes in all, from its start to the next level.
    int xpToNext = 0;
    /// From 0 to below 1.
    double progress = 0;
};

/// Turns XP into levels, and says what reaching a level pays.
class Levels {
public:
    explicit Levels(const Rules::Levels& rules) : m_rules(rules) {}

    LevelProgress at(int totalXp) const;
    int goldFor(int level) const { return m_rules.gold + m_rules.goldPerLevel * level; }
    /// The XP in all that the level takes from a new player.
    int xpToReach(int level) const;

private:
    int span(int level) const { return m_rules.firstXp + m_rules.xpStep * (level - 1); }

    Rules::Levels m_rules;
};

} // namespace server
