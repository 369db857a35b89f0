/*
 * Declares the popup that owns both tab views and stands between them and its listeners. Callers
 * push data in through the setters after initialize, and hear of clicks through the event names
 * below.
 */
#pragma once

#include "game/layout/Popup.h"
#include "game/menus/logic/players/StatsManager.h"

namespace vantorix {
class Achievement;
class ContentAsset;
} // namespace vantorix

namespace game {

class AchievementsView;
class GameRoom;
class StatisticsView;

/// The player's profile: picture, name, matches, and the tabs of statistics and of each room's achievements.
class StatsView : public Popup {
public:
    // The close button only dispatches this; the view does not take itself down, which is left to
    // the listener.
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view ACHIEVEMENTS_NEXT_ROOM = "achievementsnextroom";
    static constexpr std::string_view ACHIEVEMENTS_PREV_ROOM = "achievementsprevroom";
    static constexpr std::string_view ACHIEVEMENTS_ACHIEVEMENT_SELECTED = "achievementselected";
    // The two names that showTab knows. Any other name would unselect both buttons and hide both
    // tabs.
    static constexpr std::string_view STATISTICS_TAB = "statistics";
    static constexpr std::string_view ACHIEVEMENTS_TAB = "achievements";

    ~StatsView() override;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;
    void setStatistics(const Statistics& statistics);
    void setUserName(const std::string& name);
    void setUserPictureURL(const std::string& url);
    void setAchievementRoom(const GameRoom& room);
    void setIsAchievementRoomNext(bool shown);
    void setIsAchievementRoomPrev(bool shown);
    // Both getters ask the achievements tab, which exists only once initialize has run.
    std::shared_ptr<vantorix::Achievement> achievementSelected() const;
    int indexAchievementSelected() const;
    const std::shared_ptr<vantorix::ContentAsset>& contentAsset() const { return m_contentAsset; }
    void setContentAsset(std::shared_ptr<vantorix::ContentAsset> asset);

    const std::string& shownTab() const { return m_tab; }
    void showTab(std::string_view tab);
    const std::shared_ptr<AchievementsView>& achievementsView() const { return m_achievements; }

private:
    std::shared_ptr<StatisticsView> m_statistics;
    std::shared_ptr<AchievementsView> m_achievements;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    // The tab shown last, as an owned copy of the name; empty until the first showTab.
    std::string m_tab;
};

} // namespace game
