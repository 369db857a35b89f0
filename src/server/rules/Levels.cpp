/*
 * Converts between total XP and levels by walking through the levels one by one.
 */
#include "server/rules/Levels.h"

namespace server {

LevelProgress Levels::at(int totalXp) const
{
    LevelProgress where{.xp = std::max(totalXp, 0)};
    // With firstXp 100 and xpStep 50, a total of 260 pays for spans of 100 and 150 and leaves 10
    // XP at level 3.
    while (where.xp >= span(where.level)) {
        where.xp -= span(where.level);
        ++where.level;
    }
    where.xpToNext = span(where.level);
    where.progress = static_cast<double>(where.xp) / where.xpToNext;
    return where;
}

int Levels::xpToReach(int level) const
{
    int xp = 0;
    for (int below = 1; below < level; ++below)
        xp += span(below);
    return xp;
}

} // namespace server
