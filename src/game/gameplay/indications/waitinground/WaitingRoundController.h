#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class WaitingRoundView;

/// Offers a player who came into a running match to join its round now or to wait for the next match.
class WaitingRoundController : public IndicationController {
public:
    void destroy() override;

private:
    void addHandlers() override;
    void onRoundInfo(const vantorix::MultiplayerMessage& message);
    void onJoin();
    void onWait();
    void hideAll();

    std::shared_ptr<WaitingRoundView> m_waitingRoundView;
    std::shared_ptr<WaitingRoundView> m_waitingRoundSmallView;
    std::int32_t m_roundsLeft = 0;
};

} // namespace game
