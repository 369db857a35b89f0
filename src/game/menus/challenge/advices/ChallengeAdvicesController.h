#pragma once

#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

#include <memory>
#include <vector>

namespace game {

class ChallengeAdvicesView;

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
