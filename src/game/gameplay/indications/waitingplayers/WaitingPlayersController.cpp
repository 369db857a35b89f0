/*
 * Keeps one panel that tells how many players are missing, put up by show when a welcome,
 * no-players or join message reports a need. A turn or draw message takes it down through
 * onRoundComing, and so does destroy. The panel's invite event is passed on to the delegate, if
 * there is one.
 */
#include "game/gameplay/indications/waitingplayers/WaitingPlayersController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/waitingplayers/WaitingPlayersView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void WaitingPlayersController::addHandlers()
{
    addMessageHandler(M::WELCOME, this, &WaitingPlayersController::onWelcome);
    addMessageHandler(M::NO_PLAYERS, this, &WaitingPlayersController::onNoPlayers);
    addMessageHandler(M::JOIN, this, &WaitingPlayersController::onJoin);
    addMessageHandler(M::TURN, this, &WaitingPlayersController::onRoundComing);
    addMessageHandler(M::DRAW, this, &WaitingPlayersController::onRoundComing);
}

void WaitingPlayersController::destroy()
{
    onRoundComing();
    IndicationController::destroy();
}

void WaitingPlayersController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    // The count is read only when the server says there are too few players; otherwise a panel
    // that is already up is left alone.
    if (!M::getBoolean(message, P::ENOUGH_PLAYERS))
        show(M::getNumber(message, P::PLAYERS_NEEDED));
}

void WaitingPlayersController::onNoPlayers(const vantorix::MultiplayerMessage& message)
{
    show(M::getNumber(message, P::PLAYERS_NEEDED));
}

void WaitingPlayersController::onJoin(const vantorix::MultiplayerMessage& message)
{
    // Zero, a negative count and NaN all fail this test, so such a join leaves the present panel
    // as it is.
    if (const double needed = M::getNumber(message, P::PLAYERS_NEEDED); needed > 0)
        show(needed);
}

void WaitingPlayersController::onRoundComing()
{
    Notices::remove(m_view);
    m_shown = false;
}

void WaitingPlayersController::onInvite()
{
    if (auto* delegate = this->delegate())
        delegate->inviteFriends(*this);
}

void WaitingPlayersController::show(double count)
{
    // This clears the popups of other owners as well, so it has to come before the new panel is
    // shown, or the panel would go with them.
    PopupLayoutManager::instance()->removeAllPopups();
    // The clearing above took the previous panel off the screen; only its view is left to destroy.
    if (const auto previous = std::exchange(m_view, nullptr))
        previous->destroy();
    m_view = Notices::show<WaitingPlayersView>(drawingArea(), contentAsset(), "waitingPanel", {});
    // Each call to show makes a new view, so the listener has to be added again each time.
    m_view->addListener(WaitingPlayersView::INVITE, this, &WaitingPlayersController::onInvite);
    m_view->setPlayersNeeded(count);
    m_shown = true;
}

} // namespace game
