#pragma once

#include "game/layout/Popup.h"
#include "game/menus/rewards/RewardFlight.h"

namespace vantorix {
class UILabel;
}

namespace game {

/// The gold that a level-up brought, whose coin flies from the popup into the top bar's gold count.
class GoldRewardView : public Popup, public vantorix::IAnimatedObject {
public:
    /// Close or continue was clicked.
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SHARE = "share";
    /// The coin has landed, also after the popup was closed.
    static constexpr std::string_view ANIMATION_END = "animationend";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setData(int gold, int level);
    /// Flies the coin from the gold label to the top bar's; the amount is not used.
    void startAnimation(int gold);
    void onFrame(double seconds) override { m_coin.onFrame(seconds); }
    bool flying() const { return m_coin.flying(); }

private:
    std::shared_ptr<vantorix::UILabel> m_gold;
    RewardFlight m_coin{RewardFlight::STEP, this};
};

} // namespace game
