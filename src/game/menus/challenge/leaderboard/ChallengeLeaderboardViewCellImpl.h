#pragma once

#include "game/menus/challenge/leaderboard/ChallengeLeaderboardViewCell.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace game {

/// A row of the leaderboard ("friendSlotChallengeLB").
class ChallengeLeaderboardViewCellImpl : public vantorix::DisplayUIContainer, public ChallengeLeaderboardViewCell {
public:
    void setData(const ChallengeLeaderboardDataEntry& entry) override;
    runtime::Point rewardGlobalPosition() override;
    /// "12.3s", or dashes for no time.
    static std::string timeText(int tenths);
};

} // namespace game
