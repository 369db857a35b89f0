#pragma once

#include "game/mvc/View.h"

#include <vector>

namespace vantorix {
class Achievement;
class ContentAsset;
class UIButton;
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

class AchievementController;

/// The carousel's small window of the shown room's achievements: a page of icons, bright when won and faint when
/// not, with arrows through the pages. A click on an icon opens that achievement's details.
class AchievementsMiniWindowView : public View {
public:
    using Achievements = std::vector<std::shared_ptr<vantorix::Achievement>>;

    AchievementsMiniWindowView();
    ~AchievementsMiniWindowView() override;

    using View::initialize;
    /// Also readies the window's own details controller on the lobby's service room; the asset is not used.
    void init(std::shared_ptr<vantorix::UIContainer> container, std::shared_ptr<vantorix::ContentAsset> asset);
    /// Shows a room's achievements from the first page.
    void setAchievements(int roomId, Achievements achievements);
    void redraw();
    int pageSize() const { return static_cast<int>(m_done.size()); }
    int page() const { return m_page; }
    int pages() const { return m_pages; }
    int roomId() const { return m_roomId; }
    /// The achievement whose icon was clicked last.
    const std::shared_ptr<vantorix::Achievement>& achievementSelected() const { return m_selected; }
    const std::shared_ptr<AchievementController>& achievementController() const { return m_details; }
    /// Also closes the details that the window opened, which would have nobody left to close them.
    void destroy() override;

private:
    void turn(int pages);
    void onIcon(int slot);

    int m_roomId = 0;
    Achievements m_achievements;
    int m_page = 0;
    int m_pages = 1;
    std::shared_ptr<vantorix::Achievement> m_selected;
    std::shared_ptr<AchievementController> m_details;
    std::shared_ptr<vantorix::UIButton> m_previous, m_next;
    std::shared_ptr<vantorix::UILabel> m_label;
    std::vector<std::shared_ptr<vantorix::UIMovie>> m_done, m_undone;
};

} // namespace game
