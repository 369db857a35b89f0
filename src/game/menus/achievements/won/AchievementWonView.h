#pragma once

#include "game/layout/Popup.h"

namespace game {

/// An achievement just won, with its rewards; collecting is the only way out.
class AchievementWonView : public Popup {
public:
    static constexpr std::string_view COLLECT = "collect";

    void initialize(std::shared_ptr<runtime::Container> container) override;

    void setAchievementName(const std::string& name);
    void setCoins(int coins);
    void setXp(int xp);
    /// The icon's frame, the achievement's order id.
    void setAchievementId(int orderId);
};

} // namespace game
