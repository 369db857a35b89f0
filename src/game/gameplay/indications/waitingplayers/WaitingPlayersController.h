#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class WaitingPlayersView;

/// Tells the room how many more players the match needs before it can start.
class WaitingPlayersController : public IndicationController {
public:
    void destroy() override;

private:
    void addHandlers() override;
    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onNoPlayers(const vantorix::MultiplayerMessage& message);
    void onJoin(const vantorix::MultiplayerMessage& message);
    void onRoundComing();
    void onInvite();
    void show(double count);

    std::shared_ptr<WaitingPlayersView> m_view;
    bool m_shown = false;
};

} // namespace game
