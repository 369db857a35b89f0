#pragma once

#include "game/menus/logic/players/Friend.h"
#include "game/mvc/View.h"

#include <vector>

namespace vantorix {
class ContentAsset;
class UILabel;
class UIProgressBar;
} // namespace vantorix

namespace game {

/// The main menu's weekly team bar: active friends against the week's target, a reward coin at each step and the
/// time left in the week.
class ProgressView : public View {
public:
    /// The share of the bar's width left at each end, where the first and last coins stand.
    static constexpr double BORDER = 0.0424;

    /// `menuContainer` is the main menu's; the view is its child "friends.days".
    void initialize(const std::shared_ptr<vantorix::UIContainer>& menuContainer,
                    std::shared_ptr<vantorix::ContentAsset> asset);
    void setProgressData(const std::vector<WeeklyProgressItem>& steps);
    void setTime(runtime::Milliseconds left);
    void setProgress(int active, int needed);
    /// Shows or hides the reward coins only: the bar and its labels stay.
    void setVisible(bool visible) override;
    double barProgress() const;
    void destroy() override;

private:
    using View::initialize;

    std::shared_ptr<vantorix::ContentAsset> m_asset;
    std::shared_ptr<vantorix::UIProgressBar> m_bar;
    std::shared_ptr<vantorix::UILabel> m_active;
    std::shared_ptr<vantorix::UILabel> m_days, m_hours, m_minutes, m_seconds;
    std::vector<std::shared_ptr<vantorix::UIContainer>> m_coins;
};

} // namespace game
