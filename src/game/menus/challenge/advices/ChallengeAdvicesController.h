#pragma once

#include "game/layout/Popup.h"
#include "game/menus/rewards/RewardFlight.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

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

/// Shows one notice at a time for 3 seconds; after the published one's coin has landed the lobby refreshes the
/// player's data ("updateuserdatarequired"). Never bound to a room, and kept for the whole run: a coin still flying
/// when the lobby starts over still lands and reports.
class ChallengeAdvicesController : public RoomBaseController {
public:
    static constexpr std::string_view UPDATE_USER_DATA_REQUIRED = "updateuserdatarequired";
    static constexpr runtime::Milliseconds SHOWN_FOR = 3000;

    void challengePublished();
    void noAvailablePublicChallenge();
    const std::shared_ptr<ChallengeAdvicesView>& toast() const { return m_toast; }

private:
    bool show();
    void removeToast();

    std::shared_ptr<ChallengeAdvicesView> m_toast;
    /// The toasts whose coin still flies after they left the screen.
    std::vector<std::shared_ptr<ChallengeAdvicesView>> m_flying;
    runtime::Timer m_timer;
};

} // namespace game
