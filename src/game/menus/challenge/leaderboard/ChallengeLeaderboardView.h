#pragma once

#include "game/layout/Popup.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardDataEntry.h"
#include "game/menus/rewards/RewardFlight.h"
#include "runtime/core/Timer.h"
#include "vantorix/ui/components/UIListDataProvider.h"

namespace vantorix {
class UILabel;
} // namespace vantorix

namespace game {

/// The leaderboard of one challenge: its players, the time left, the word and the drawing; after a collection the
/// reward flies to the top bar.
class ChallengeLeaderboardView : public Popup, public vantorix::UIListDataProvider, public vantorix::IAnimatedObject {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view ANIMATION_END = "animationend";
    static constexpr double FLIGHT_STEP = 0.04;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    /// Keeps only the rows with a name and a picture.
    void setPlayersData(std::vector<ChallengeLeaderboardDataEntry> rows);
    const std::vector<ChallengeLeaderboardDataEntry>& playersData() const { return m_players; }
    std::string word;
    int timeLeft = 0;
    bool isCreatedByMe = false;
    bool challengeReported = false;
    bool isRewardCalculated = false;
    bool collectReward = false;
    int xpReward = 0;
    int coinsReward = 0;
    std::string challengeByteArray;

    void redraw();
    /// The reward flies: from `redraw` until "animationend" or `destroy`.
    bool flying() const { return m_flight.flying(); }
    /// "The challenge ends in: HH:MM:SS", hours uncapped.
    static std::string countdownText(int seconds);

    int numberOfRows(vantorix::UIList& list) override;
    std::shared_ptr<vantorix::UIComponent> cellAtIndex(vantorix::UIList& list, int row) override;
    double cellHeightAtIndex(vantorix::UIList& list, int row) override;
    /// One step of the reward flight.
    void onFrame(double dt) override { m_flight.onFrame(dt); }

private:
    void tick();
    void startFlight();

    std::vector<ChallengeLeaderboardDataEntry> m_players;
    std::shared_ptr<vantorix::UILabel> m_timer;
    double m_cellHeight = 56;
    double m_placeholderWidth = 0;
    double m_placeholderHeight = 0;
    unsigned m_picture = 0;
    runtime::Timer m_countdown;
    /// The star, then the coin.
    RewardFlight m_flight{FLIGHT_STEP, this};
};

} // namespace game
