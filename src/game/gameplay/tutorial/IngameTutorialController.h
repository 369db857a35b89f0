#pragma once

#include "game/mvc/RoomBaseController.h"

namespace game {

class MatchLobby;

/// Asks the lobby for the drawing tutorial when a round starts with the player drawing, else for the guessing one.
class IngameTutorialController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, MatchLobby* lobby);
    void destroy() override;

private:
    void onDraw() { m_drawing = true; }
    void onTurn() { m_drawing = false; }
    void onStart();

    MatchLobby* m_lobby = nullptr;
    bool m_drawing = false;
};

} // namespace game
