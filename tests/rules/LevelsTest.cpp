/*
 * Checks how total experience is split into a level, the part gained within it and the part it
 * needs.
 */
#include "server/rules/Levels.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(Levels, EachLevelTakesAStepMoreThanTheOneBefore)
{
    const Levels levels({.firstXp = 100, .xpStep = 60, .gold = 100, .goldPerLevel = 25});
    struct Case {
        int totalXp, level, xp, xpToNext;
    };
    // Level 1 takes 100 and level 2 takes 160, so level 3 begins at 260 and takes 220. A negative
    // total counts as 0.
    for (const Case& want : {Case{0, 1, 0, 100}, Case{99, 1, 99, 100}, Case{100, 2, 0, 160}, Case{259, 2, 159, 160},
                             Case{260, 3, 0, 220}, Case{-5, 1, 0, 100}}) {
        const auto got = levels.at(want.totalXp);
        EXPECT_EQ(std::tie(got.level, got.xp, got.xpToNext), std::tie(want.level, want.xp, want.xpToNext))
            << want.totalXp;
        EXPECT_LT(got.progress, 1);
        EXPECT_EQ(levels.xpToReach(got.level) + got.xp, std::max(want.totalXp, 0));
    }
    // 100 + 2 * 25.
    EXPECT_EQ(levels.goldFor(2), 150);
}

} // namespace
} // namespace server
