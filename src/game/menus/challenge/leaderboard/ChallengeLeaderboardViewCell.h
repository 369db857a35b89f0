#pragma once

#include "game/menus/challenge/leaderboard/ChallengeLeaderboardDataEntry.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

/// A row of a challenge's leaderboard: one player, and where its reward mark stands for the coin's flight.
class ChallengeLeaderboardViewCell : public virtual vantorix::UIContainer {
public:
    static constexpr std::string_view INTERFACE = "ChallengeLeaderboardViewCell";

    virtual void setData(const ChallengeLeaderboardDataEntry& entry) = 0;
    /// The global position of the row's reward mark.
    virtual runtime::Point rewardGlobalPosition() = 0;
};

} // namespace game
