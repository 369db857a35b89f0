#pragma once

#include "game/layout/Popup.h"
#include "game/menus/rewards/RewardFlight.h"
#include "runtime/core/Timer.h"

namespace game {

/// The published and the no-public-challenge notices, in one symbol; the published one sends a coin to the top bar.
class ChallengeAdvicesView : public Popup {
public:
    static constexpr std::string_view ANIMATION_END = "animationend";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void challengePublished();
    void noPublicChallengeAvailable();
    void destroy() override;

private:
    RewardFlight m_flight;
};

/// Shows one notice at a time for 3 seconds; after the published one's coin has landed the lobby refreshes the
/// player's data ("updateuserdatarequired").
class ChallengeAdvicesController : public runtime::EventDispatcher {
public:
    static constexpr std::string_view UPDATE_USER_DATA_REQUIRED = "updateuserdatarequired";
    static constexpr runtime::Milliseconds SHOWN_FOR = 3000;

    void challengePublished();
    void noAvailablePublicChallenge();
    void destroy();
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
