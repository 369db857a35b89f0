#include "game/gameplay/tutorial/IngameTutorialController.h"

#include "game/gameplay/MatchLobby.h"
#include "game/gameplay/ReceivedMessage.h"

namespace game {

using M = ReceivedMessage;

void IngameTutorialController::initialize(std::shared_ptr<vantorix::Room> room, MatchLobby* lobby)
{
    initRoom(std::move(room));
    m_lobby = lobby;
    addMessageHandler(M::DRAW, this, &IngameTutorialController::onDraw);
    addMessageHandler(M::TURN, this, &IngameTutorialController::onTurn);
    addMessageHandler(M::START, this, &IngameTutorialController::onStart);
}

void IngameTutorialController::destroy()
{
    // A guesser of the next match who sees a round start before any turn must not get the drawing tutorial.
    m_drawing = false;
    m_lobby = nullptr;
    RoomBaseController::destroy();
}

void IngameTutorialController::onStart()
{
    if (!m_lobby)
        return;
    if (m_drawing)
        m_lobby->showDrawingTutorial();
    else
        m_lobby->showGuessingTutorial();
}

} // namespace game
