/*
 * Shows a countdown popup on each turn message and runs a timer that lowers its seconds and
 * dispatches a tick. m_readyToStart chooses the form: a turn, draw or skip sets it, and a start,
 * win or lack of players clears it. A turn that finds it set therefore follows one that never
 * started, and the popup also names the player who refused. A draw message removes the popup.
 */
#include "game/gameplay/indications/startinggame/StartingGameController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/startinggame/StartingGameAfterSkipView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

constexpr Notices::Place PLACE{.isModal = true, .asMovie = true};

} // namespace

void StartingGameController::addHandlers()
{
    addMessageHandler(M::DRAW, this, &StartingGameController::onDraw);
    addMessageHandler(M::TURN, this, &StartingGameController::onTurn);
    addMessageHandler(M::START, this, &StartingGameController::onRoundStarted);
    addMessageHandler(M::RESET, this, &StartingGameController::onReset);
    addMessageHandler(M::WIN, this, &StartingGameController::onRoundStarted);
    addMessageHandler(M::NO_PLAYERS, this, &StartingGameController::onRoundStarted);
    addMessageHandler(M::SKIP_ROUND, this, &StartingGameController::onSkip);
}

void StartingGameController::destroy()
{
    m_readyToStart = false;
    remove(true);
    IndicationController::destroy();
}

double StartingGameController::time() const
{
    return m_indicationsView ? m_indicationsView->time() : -1;
}

void StartingGameController::onTurn(const vantorix::MultiplayerMessage& message)
{
    if (m_readyToStart)
        showAfterSkip(message);
    else
        showPlain(message);
    m_readyToStart = true;
}

void StartingGameController::onDraw()
{
    // The flag stays set without a popup, so if the local player refuses, the next turn message
    // shows the form that says so.
    m_readyToStart = true;
    remove(true);
}

void StartingGameController::onRoundStarted()
{
    m_readyToStart = false;
    remove(true);
}

void StartingGameController::onReset()
{
    // Leaves m_readyToStart as it is and keeps a popup of the after-skip form, though its clock
    // stops.
    remove(false);
}

void StartingGameController::onSkip()
{
    m_readyToStart = true;
}

void StartingGameController::onTick()
{
    // The view is used unchecked, so the timer must not outlive it. The seconds go down before the
    // dispatch, so a listener that asks for time() gets the new value.
    m_indicationsView->subtractSecond();
    dispatch(CLOCK_TICK);
}

void StartingGameController::showPlain(const vantorix::MultiplayerMessage& message)
{
    m_indicationsView = Notices::show<StartingGameView>(drawingArea(), contentAsset(), "drawNext", PLACE);
    fill(*m_indicationsView, message);
    // A clock that already runs is not started again.
    if (!m_timer.running())
        m_timer.every(TICK, this, &StartingGameController::onTick);
}

void StartingGameController::showAfterSkip(const vantorix::MultiplayerMessage& message)
{
    // Stops the clock and takes off a plain popup, but leaves an after-skip one, which the cast
    // below finds and refills when several players refuse in a row.
    remove(false);
    auto afterSkip = std::dynamic_pointer_cast<StartingGameAfterSkipView>(m_indicationsView);
    if (!afterSkip) {
        afterSkip = Notices::show<StartingGameAfterSkipView>(drawingArea(), contentAsset(), "drawNext", PLACE);
        m_indicationsView = afterSkip;
    }
    afterSkip->setSkipDrawName(playerName(M::getInt(message, P::LAST_TO_DRAW)));
    fill(*afterSkip, message);
    m_timer.every(TICK, this, &StartingGameController::onTick);
}

void StartingGameController::fill(StartingGameView& view, const vantorix::MultiplayerMessage& message)
{
    const int drawer = M::getInt(message, P::ID);
    view.setNextToDrawName(playerName(drawer));
    view.setPictureUrl(playerImageURL(drawer));
    view.setTime(M::getNumber(message, P::TIME_TO_CHOOSE));
}

void StartingGameController::remove(bool forced)
{
    // The timer stops before the popup goes, so no tick can meet a missing view.
    m_timer.stop();
    if (forced || !std::dynamic_pointer_cast<StartingGameAfterSkipView>(m_indicationsView))
        Notices::remove(m_indicationsView);
}

} // namespace game
