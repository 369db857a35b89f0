#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Timer.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {

class Popup;

/// The turning pencil that the challenge screens show while they wait for the server. After 20 seconds a click on its
/// overlay gives up, so that a server that never answers strands no one.
class ChallengeLoading : public runtime::Object {
public:
    static constexpr runtime::Milliseconds GIVE_UP_AFTER = 20'000;

    ChallengeLoading();
    /// Keeps the popup in the owner's slot and waits on the owner's timer, for an owner that holds them itself.
    ChallengeLoading(std::shared_ptr<Popup>& popup, runtime::Timer& timer);

    /// Shows the popup on the layer unless it is shown; `onGiveUp` runs on a click after the wait.
    void show(std::string_view layer, std::function<void()> onGiveUp);
    void remove();
    bool shown() const { return m_popup != nullptr; }

private:
    void onOverlayClick();

    std::shared_ptr<Popup> m_ownPopup;
    runtime::Timer m_ownTimer;
    std::shared_ptr<Popup>& m_popup;
    runtime::Timer& m_timer;
    std::function<void()> m_onGiveUp;
};

} // namespace game
