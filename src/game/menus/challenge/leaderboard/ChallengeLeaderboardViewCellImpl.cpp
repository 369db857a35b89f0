/*
 * Turns one leaderboard entry into the look of a row: picture, name, time, background frame and
 * reward. While the challenge runs the reward stays hidden; once it is over, place and coins
 * choose the frames. setData sets the reward's visibility on each path, so a cell can be filled
 * again.
 */
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardViewCellImpl.h"

#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <fmt/format.h>

namespace game {

namespace {

// In tenths, so 10000 seconds. The entry's default time of 10000000 lies far above it.
constexpr int NO_TIME_ABOVE = 100'000;

} // namespace

std::string ChallengeLeaderboardViewCellImpl::timeText(int tenths)
{
    // The limit itself still counts as a time: 100000 gives "10000.0s", 100001 gives dashes.
    if (tenths > NO_TIME_ABOVE)
        return "-----";
    return fmt::format("{}.{}s", tenths / 10, tenths % 10);
}

void ChallengeLeaderboardViewCellImpl::setData(const ChallengeLeaderboardDataEntry& entry)
{
    const auto holder = child<vantorix::UIImageHolder>("userImageHolder");
    holder->loadImageFromURL(nullptr, entry.imageURL(), true);
    child<vantorix::UILabel>("userName_label")->setText(entry.name());
    child<vantorix::UILabel>("points_label")->setText(timeText(entry.time()));
    const auto background = child<vantorix::UIMovie>("slotInstances");
    const auto reward = child<vantorix::UIMovie>("rewardInstances");
    const auto coins = child<vantorix::UILabel>("goldCounter_label");
    background->gotoAndStop(entry.isMe() ? 2 : 1);
    if (!entry.isChallengeOver()) {
        reward->setVisible(false);
        coins->setVisible(false);
        return;
    }
    coins->setVisible(true);
    // An ended challenge without a reward still shows "+0", but no mark.
    if (entry.coinsReward() <= 0) {
        reward->setVisible(false);
        coins->setText("+0");
        return;
    }
    reward->setVisible(true);
    // Places 0, 1 and 2 map to frames 1, 2 and 3; later places with a reward share frame 3. Only
    // the player's own row in a medal place replaces its background frame 2 with 3.
    if (entry.position() >= 0 && entry.position() <= 2) {
        reward->gotoAndStop(entry.position() + 1);
        if (entry.isMe())
            background->gotoAndStop(3);
    } else {
        reward->gotoAndStop(3);
    }
    coins->setText("+" + std::to_string(entry.coinsReward()));
}

runtime::Point ChallengeLeaderboardViewCellImpl::rewardGlobalPosition()
{
    return child<vantorix::UIComponent>("rewardInstances")->globalPosition();
}

} // namespace game
