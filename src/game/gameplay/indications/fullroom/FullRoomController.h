#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class FullRoomView;

/// Tells the player that the room is full and takes the player back to the lobby.
class FullRoomController : public IndicationController {
public:
    /// A shown popup is left to the match's final clearing.
    void destroy() override;

private:
    void addHandlers() override;
    void onFullRoom();
    void onGoHome();

    std::shared_ptr<FullRoomView> m_view;
};

} // namespace game
