/*
 * Shows a popup when the time-over message arrives and takes it down once the display time from
 * that message is used up in onFrame. The controller registers itself for frames in onTimeOver,
 * and unregisters when the time is spent or in destroy.
 */
#include "game/gameplay/indications/timesUp/TimesUpController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/timesUp/TimesUpView.h"
#include "vantorix/util/ProcessManager.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void TimesUpController::addHandlers()
{
    addMessageHandler(M::TIME_OVER, this, &TimesUpController::onTimeOver);
}

void TimesUpController::destroy()
{
    removePopup();
    // The process manager was given this object's raw pointer, so it has to be taken back before
    // the controller goes.
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    IndicationController::destroy();
}

void TimesUpController::onFrame(double seconds)
{
    m_displayTime -= seconds;
    // Exactly 0 still counts as time left, so a display time of 0 lasts until the first frame with
    // a positive step.
    if (m_displayTime >= 0)
        return;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    removePopup();
}

void TimesUpController::removePopup()
{
    Notices::remove(m_view);
}

void TimesUpController::onTimeOver(const vantorix::MultiplayerMessage& message)
{
    // While a popup is up, a further message changes neither its word nor its remaining time.
    if (m_view)
        return;
    const double displayTime = M::getNumber(message, P::DISPLAY_TIME);
    // A time that is no number would keep the notice for good.
    m_displayTime = std::isnan(displayTime) ? 0 : displayTime;
    m_view = Notices::show<TimesUpView>(drawingArea(), contentAsset(), "timeOver",
                                        {.layer = PopupLayoutManager::POPUP_LAYER_4, .asMovie = true});
    m_view->setLastWord(M::getString(message, P::LAST_WORD));
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

} // namespace game
