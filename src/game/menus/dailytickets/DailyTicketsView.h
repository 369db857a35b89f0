#pragma once

#include "game/layout/Popup.h"
#include "game/menus/rewards/RewardFlight.h"

namespace vantorix {
class UILabel;
}

namespace game {

/// The day's grant of tickets and coins, whose collect button sends them flying to the top bar.
class DailyTicketsView : public Popup, public vantorix::IAnimatedObject {
public:
    static constexpr std::string_view COLLECT = "collectDailyTickets";
    static constexpr std::string_view CLOSE = "closeDailyTickets";
    static constexpr std::string_view ANIMATION_END = "animationEnd";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setData(int tickets, int coins);
    /// Flies a ticket and a coin from the labels to the top bar's counters; again from the start on a second call.
    void startAnimation();
    void onFrame(double seconds) override { m_flight.onFrame(seconds); }
    bool flying() const { return m_flight.flying(); }

private:
    std::shared_ptr<vantorix::UILabel> m_tickets;
    std::shared_ptr<vantorix::UILabel> m_coins;
    RewardFlight m_flight{RewardFlight::STEP, this};
};

} // namespace game
