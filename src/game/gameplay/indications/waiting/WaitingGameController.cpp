/*
 * Opens a modal popup on the waiting message, gives it the seconds and the player data, and lets a
 * repeating timer count its clock down. Popup and timer belong together: onTick uses the view
 * without a check, so remove stops the timer before it takes the popup away. Reset, draw and turn
 * messages end the wait, as does destroy, and the popup's two buying events are passed on to the
 * delegate.
 */
#include "game/gameplay/indications/waiting/WaitingGameController.h"

#include "game/AssetManager.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/waiting/WaitingGameView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void WaitingGameController::initialize(std::shared_ptr<vantorix::Room> room)
{
    // Null is passed here because onWaiting fetches the popup's asset itself, at the time it is
    // needed.
    IndicationController::initialize(std::move(room), nullptr);
}

void WaitingGameController::addHandlers()
{
    addMessageHandler(M::WAITING, this, &WaitingGameController::onWaiting);
    addMessageHandler(M::RESET, this, &WaitingGameController::remove);
    addMessageHandler(M::DRAW, this, &WaitingGameController::remove);
    addMessageHandler(M::TURN, this, &WaitingGameController::remove);
}

void WaitingGameController::destroy()
{
    remove();
    IndicationController::destroy();
}

double WaitingGameController::time() const
{
    // The view's clock does not go below 0, so -1 cannot be mistaken for a time left.
    return m_indicationsView ? m_indicationsView->time() : -1;
}

void WaitingGameController::onWaiting(const vantorix::MultiplayerMessage& message)
{
    // A repeated waiting message replaces the popup, and as the timer stops here too, the new
    // countdown begins with a full tick.
    remove();
    auto* delegate = this->delegate();
    auto* assets = AssetManager::instance();
    m_indicationsView = Notices::show<WaitingGameView>(
        drawingArea(), assets ? assets->getAsset(AssetManager::NEW_MATCH_START).get() : nullptr, "NewMatchStart",
        {.isModal = true});
    m_indicationsView->setTime(M::getNumber(message, P::INTER_ROUND_TIME));
    // Without a delegate the popup still opens and counts, with zero gold and tickets and all
    // player slots hidden.
    if (delegate)
        m_indicationsView->setData(delegate->getCurrentGold(), delegate->getCurrentTickets(), delegate->getPlayers());
    else
        m_indicationsView->setData(0, 0, {});
    m_indicationsView->addListener(WaitingGameView::ADD_GOLD, this, &WaitingGameController::onAddGold);
    m_indicationsView->addListener(WaitingGameView::ADD_TICKETS, this, &WaitingGameController::onAddTickets);
    if (!m_timer.running())
        m_timer.every(TICK, this, &WaitingGameController::onTick);
}

void WaitingGameController::onTick()
{
    m_indicationsView->subtractSecond();
}

void WaitingGameController::onAddGold()
{
    if (auto* delegate = this->delegate())
        delegate->buyGold();
}

void WaitingGameController::onAddTickets()
{
    if (auto* delegate = this->delegate())
        delegate->buyTickets();
}

void WaitingGameController::remove()
{
    m_timer.stop();
    Notices::remove(m_indicationsView);
}

} // namespace game
