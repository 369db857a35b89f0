#pragma once

#include "game/mvc/View.h"
#include "game/util/GridViewDataProvider.h"

#include <vector>

namespace vantorix {
class Achievement;
class ContentAsset;
class UIButton;
class UIScroll;
} // namespace vantorix

namespace game {

class AchievementCell;
class GameRoom;
class GridView;

/// The profile's achievements of one lobby room, four to a row, with the arrows to the rooms around it.
class AchievementsView : public View, public GridViewDataProvider {
public:
    static constexpr std::string_view NEXT_ROOM = "nextroom";
    static constexpr std::string_view PREV_ROOM = "prevroom";
    static constexpr std::string_view ACHIEVEMENT_SELECTED = "achievementselected";
    static constexpr std::string_view ALL_DONE = "Congratulations, you unlocked all the achievements!";
    static constexpr int COLUMNS = 4;

    using Achievements = std::vector<std::shared_ptr<vantorix::Achievement>>;

    ~AchievementsView() override;

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;
    /// Shows the room and loads its achievements.
    void setAchievementRoom(const GameRoom& room);
    void setIsAchievementRoomNext(bool shown);
    void setIsAchievementRoomPrev(bool shown);
    void setIsRewardsReceived(bool received);
    /// An achievement of the list shown, won since the list came, shows as won.
    void markAccomplished(const std::string& id);
    const std::shared_ptr<vantorix::ContentAsset>& contentAsset() const { return m_contentAsset; }
    void setContentAsset(std::shared_ptr<vantorix::ContentAsset> asset) { m_contentAsset = std::move(asset); }
    const std::shared_ptr<vantorix::Achievement>& achievementSelected() const { return m_selected; }
    /// Counted from 1.
    int indexAchievementSelected() const { return m_selectedIndex; }
    const Achievements& achievements() const { return m_achievements; }
    const std::vector<std::shared_ptr<AchievementCell>>& cells() const { return m_cells; }

    int numberOfRows() const override;
    int numberOfColumns() const override { return COLUMNS; }
    int numberOfItems() const override { return static_cast<int>(m_achievements.size()); }
    runtime::Point cellOffsetAt(int row, int column) const override;
    std::shared_ptr<vantorix::UIComponent> cellAt(int row, int column) override;

private:
    void onAchievements(const Achievements& achievements);
    void showList();
    void onCellSelected(const runtime::Event& event);
    void destroyCells();

    std::shared_ptr<GridView> m_grid;
    std::shared_ptr<vantorix::UIScroll> m_scroll;
    std::shared_ptr<vantorix::UIButton> m_next;
    std::shared_ptr<vantorix::UIButton> m_prev;
    Achievements m_achievements;
    std::vector<std::shared_ptr<AchievementCell>> m_cells;
    std::shared_ptr<vantorix::Achievement> m_selected;
    int m_selectedIndex = 0;
    int m_roomId = 0;
    std::string m_rewardText;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    /// Changes with every room shown and with `destroy`, so that a late list is dropped.
    unsigned m_load = 0;
};

} // namespace game
