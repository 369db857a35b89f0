#pragma once

#include "game/mvc/Controller.h"

namespace vantorix {
class Achievement;
class ContentAsset;
} // namespace vantorix

namespace game {

class AchievementController;
class StatsView;

/// The profile popup of the top bar's profile button, and the details of the achievements it lists.
class StatsController : public Controller {
public:
    void initialize(std::shared_ptr<vantorix::ContentAsset> asset);
    /// Opens the profile unless it is shown; one that a sweep of every popup took away is made anew.
    void openProfile();
    void openAchievement(const std::shared_ptr<vantorix::Achievement>& achievement);
    void closeProfile();
    /// The lobby's word that an achievement was won: the profile shown marks it.
    void onAchievementWon(const std::string& id);
    void destroy() override;

    /// The profile shown, or null.
    const std::shared_ptr<StatsView>& statsView() const { return m_statsView; }
    const std::shared_ptr<AchievementController>& achievementController() const { return m_achievementController; }
    int currentRoomIdx() const { return m_currentRoomIdx; }

private:
    void showRoom(int position);
    void onNextRoom();
    void onPrevRoom();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<StatsView> m_statsView;
    std::shared_ptr<AchievementController> m_achievementController;
    int m_currentRoomIdx = 0;
};

} // namespace game
