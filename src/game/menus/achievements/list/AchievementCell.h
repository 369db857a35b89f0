#pragma once

#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace game {

/// One achievement of the profile's grid: its icon and name, in colour once accomplished.
class AchievementCell : public vantorix::DisplayUIContainer {
public:
    static constexpr std::string_view INTERFACE = "AchievementCell";
    static constexpr std::string_view ACHIEVEMENT_SELECTED = "achievementselected";
    static constexpr int ACCOMPLISHED_FRAME = 1;
    static constexpr int OPEN_FRAME = 2;

    void initComponent() override;
    void destroyComponent() override;
    void setAchievementData(int orderId, const std::string& id, const std::string& name, bool isAccomplished);
    const std::string& achievementId() const { return m_achievementId; }

private:
    std::string m_achievementId;
};

} // namespace game
