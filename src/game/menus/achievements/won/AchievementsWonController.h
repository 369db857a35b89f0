#pragma once

#include "game/mvc/RoomBaseController.h"

#include <deque>
#include <functional>
#include <set>

namespace vantorix {
class ContentAsset;
}

namespace game {

class AchievementWonView;

/// Shows the rewards of achievements won, one popup at a time, and collects each on its button.
class AchievementsWonController : public RoomBaseController {
public:
    static constexpr std::string_view PENDING_REWARDS = "pendingAchievementRewards";
    static constexpr std::string_view ACCOMPLISHED = "achievementsAccomplished";
    static constexpr std::string_view COLLECT_REWARD = "collectAchievementReward";
    /// Values of one reward in a "pendingAchievementRewards" reply.
    static constexpr int REWARD_FIELDS = 6;

    using WonHandler = std::function<void(const std::string& achievementId)>;

    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> uiAssets);
    bool enabled() const { return m_enabled; }
    /// Off, the server's notices go unheard; on again, the rewards won meanwhile are asked for.
    void setEnabled(bool enabled);
    const WonHandler& achievementWonHandler() const { return m_onWon; }
    void setAchievementWonHandler(WonHandler handler) { m_onWon = std::move(handler); }
    void destroy() override;

    /// The popup shown, or null.
    const std::shared_ptr<AchievementWonView>& popup() const { return m_popup; }
    std::size_t queued() const { return m_queue.size(); }

private:
    struct RewardDescription {
        std::string id;
        int orderId = 0;
        std::string achievementName;
        int goldReward = 0;
        int xpReward = 0;
        double xpProgress = 0;
    };

    void listen();
    void onPendingRewards(const vantorix::MultiplayerMessage& message);
    void onAccomplished();
    /// A popup that a sweep of every popup took away counts as closed: its reward waits again, uncollected.
    void dropSweptPopup();
    void showNext();
    void closePopup();
    bool known(const std::string& id) const;

    bool m_enabled = false;
    std::deque<RewardDescription> m_queue;
    /// Collected since the start: a list asked for before a collection reached the server may still hold them.
    std::set<std::string, std::less<>> m_collected;
    std::optional<RewardDescription> m_current;
    std::shared_ptr<AchievementWonView> m_popup;
    std::shared_ptr<vantorix::ContentAsset> m_uiAssets;
    WonHandler m_onWon;
};

} // namespace game
