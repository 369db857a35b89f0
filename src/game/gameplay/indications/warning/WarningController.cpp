/*
 * Shows a modal popup that names the warned player, until its continue event or the next turn,
 * draw or win message closes it through the same method.
 */
#include "game/gameplay/indications/warning/WarningController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/warning/WarningView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void WarningController::addHandlers()
{
    addMessageHandler(M::WARN, this, &WarningController::onWarn);
    addMessageHandler(M::TURN, this, &WarningController::close);
    addMessageHandler(M::DRAW, this, &WarningController::close);
    addMessageHandler(M::WIN, this, &WarningController::close);
}

void WarningController::destroy()
{
    setDelegate(nullptr);
    // Only the reference is dropped: unlike close, this does not take the popup off the screen.
    m_view = nullptr;
    IndicationController::destroy();
}

void WarningController::onWarn(const vantorix::MultiplayerMessage& message)
{
    m_view = Notices::show<WarningView>(drawingArea(), contentAsset(), "warningReceived", {.isModal = true});
    m_view->addListener(WarningView::CONTINUEEVENT, this, &WarningController::close);
    // The message identifies the player by id, so the name is looked up before it reaches the
    // view.
    m_view->setNamePlayer(playerName(M::getInt(message, P::ID)));
}

void WarningController::close()
{
    Notices::remove(m_view);
}

} // namespace game
