/*
 * Takes a player through two forms of one notice: a popup with join and wait buttons, then the
 * tool bar's small bar once the player chose to wait. Both forms are WaitingRoundView objects, and
 * hideAll ends either. Joining only sends a message; the popup closes when a message of that same
 * type comes in through the handlers.
 */
#include "game/gameplay/indications/waitinground/WaitingRoundController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/waitinground/WaitingRoundView.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void WaitingRoundController::addHandlers()
{
    addMessageHandler(M::RESET, this, &WaitingRoundController::hideAll);
    addMessageHandler(M::WAITING, this, &WaitingRoundController::hideAll);
    addMessageHandler(M::NO_PLAYERS, this, &WaitingRoundController::hideAll);
    addMessageHandler(M::ROUND_INFO, this, &WaitingRoundController::onRoundInfo);
    addMessageHandler(M::IN_ROUND_PLAY, this, &WaitingRoundController::hideAll);
}

void WaitingRoundController::destroy()
{
    hideAll();
    IndicationController::destroy();
}

void WaitingRoundController::onRoundInfo(const vantorix::MultiplayerMessage& message)
{
    // Either form counts as shown, so a round message during the wait updates the bar instead of
    // opening the popup again.
    if (!m_waitingRoundView && !m_waitingRoundSmallView) {
        m_waitingRoundView = Notices::show<WaitingRoundView>(drawingArea(), contentAsset(), "matchStarted", {});
        m_waitingRoundView->addListener(WaitingRoundView::JOIN, this, &WaitingRoundController::onJoin);
        m_waitingRoundView->addListener(WaitingRoundView::WAIT, this, &WaitingRoundController::onWait);
    }
    // A negative count is no count of drawings: it reads as none left.
    m_roundsLeft = std::max(M::getInt(message, P::ROUNDS_LEFT), 0);
    (m_waitingRoundView ? m_waitingRoundView : m_waitingRoundSmallView)->setRoundsLeft(m_roundsLeft);
}

void WaitingRoundController::onJoin()
{
    send(M::IN_ROUND_PLAY);
}

// If there is no tool bar, or it lacks this bar, the player waits without a notice, but the
// delegate is still asked to reset the scores.
void WaitingRoundController::onWait()
{
    Notices::remove(m_waitingRoundView);
    auto* delegate = this->delegate();
    auto* toolBar = Notices::toolBar();
    auto bar = toolBar ? toolBar->optionalChild<vantorix::UIMovie>("matchStarted_bar") : nullptr;
    if (bar) {
        // Only the view is new: it is wrapped around the movie that already sits in the tool bar.
        m_waitingRoundSmallView = std::make_shared<WaitingRoundView>();
        m_waitingRoundSmallView->initialize(std::shared_ptr<vantorix::UIContainer>(bar));
        // An earlier hideAll may have left the bar invisible, so it has to be switched on again.
        m_waitingRoundSmallView->setVisible(true);
        // The new view has no count of its own, so it gets the one the popup last showed: with 3
        // kept, the bar says "3 DRAWINGS" without waiting for another message.
        m_waitingRoundSmallView->setRoundsLeft(m_roundsLeft);
    }
    if (delegate)
        delegate->resetScores(*this);
}

void WaitingRoundController::hideAll()
{
    // The bar belongs to the tool bar, which keeps it for the next wait.
    if (const auto bar = std::exchange(m_waitingRoundSmallView, nullptr))
        bar->setVisible(false);
    Notices::remove(m_waitingRoundView);
}

} // namespace game
