#pragma once

#include "game/layout/Popup.h"
#include "game/menus/rewards/RewardFlight.h"

namespace vantorix {
class UIMovie;
}

namespace game {

/// The published and the no-public-challenge notices, in one symbol; the published one sends a coin to the top bar.
class ChallengeAdvicesView : public Popup, public vantorix::IAnimatedObject {
public:
    static constexpr std::string_view ANIMATION_END = "animationend";
    /// The coin's path is divided by it for its sideways swing.
    static constexpr double COIN_SWING = 5;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void challengePublished();
    void noPublicChallengeAvailable();
    /// The coin flies from the published notice to the top bar's gold; "animationend" once it has arrived.
    void startAnimation();
    /// One step of the coin's flight.
    void onFrame(double dt) override { m_flight.onFrame(dt); }
    /// The coin, on the overlay layer while it flies.
    std::shared_ptr<vantorix::UIMovie> coin() const;

private:
    RewardFlight m_flight{RewardFlight::STEP, this};
};

} // namespace game
