/*
 * Adds up the scores in the win message and shows a modal popup when the total is zero. Handlers
 * for missing players and for a reset take it off again.
 */
#include "game/gameplay/indications/nobodyguessed/NobodyGuessedController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/nobodyguessed/NobodyGuessedView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void NobodyGuessedController::addHandlers()
{
    addMessageHandler(M::WIN, this, &NobodyGuessedController::onWin);
    addMessageHandler(M::NO_PLAYERS, this, &NobodyGuessedController::remove);
    addMessageHandler(M::RESET, this, &NobodyGuessedController::remove);
}

void NobodyGuessedController::destroy()
{
    // Drops the pointer without removing the popup from the screen.
    m_view = nullptr;
    IndicationController::destroy();
}

void NobodyGuessedController::onWin(const vantorix::MultiplayerMessage& message)
{
    // The wide type keeps a sum of several int scores from overflowing.
    long long total = 0;
    for (int player = 0; player < M::getLoopLength(message); ++player)
        total += M::getInt(message, P::SCORE, player);
    // A second win message while the popup is held does not stack another.
    if (m_view || total != 0)
        return;
    m_view = Notices::show<NobodyGuessedView>(drawingArea(), contentAsset(), "noGuess", {.isModal = true});
}

void NobodyGuessedController::remove()
{
    Notices::remove(m_view);
}

} // namespace game
