#pragma once

#include "game/mvc/View.h"

namespace vantorix {
class UIButton;
}

namespace game {

/// One row of the details popup: a prerequisite or a goal, with its counter and its buy button.
class GoalView : public View {
public:
    static constexpr std::string_view BUY_GOAL = "buyGoal";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setGoalData(const std::string& description, int currentCount, int totalCount, int price, bool isAccomplished,
                     bool isPrerequisite);
    /// False greys the row and disables its buy button; true changes nothing.
    void setEnabled(bool enabled);
    void setBuyEnabled(bool enabled);
    bool buyEnabled() const;
    bool buyVisible() const;

private:
    std::shared_ptr<vantorix::UIButton> m_buy;
};

} // namespace game
