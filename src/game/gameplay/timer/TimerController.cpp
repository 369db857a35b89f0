/*
 * Turns room messages into the state of a single clock popup. Messages that carry a time mostly
 * end in `show`, which makes the clock or reuses the one on screen, and `removeClock` takes it
 * away. Whether the add-time button is offered depends on the drawing role and on whether extra
 * time was already used, both tracked here from the messages. A press on that button only sends a
 * request; the clock changes when the reply arrives.
 */
#include "game/gameplay/timer/TimerController.h"

#include "game/gameplay/MatchLobby.h"
#include "game/gameplay/MatchParts.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/timer/TimerView.h"
#include "game/layout/PopupLayoutManager.h"
#include "protocol/messages/Match.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

void TimerController::initialize(std::shared_ptr<vantorix::Room> room,
                                 std::shared_ptr<vantorix::ContentAsset> contentAsset, runtime::Object* anchor,
                                 MatchLobby* lobby)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(contentAsset);
    m_anchor = anchor;
    m_lobby = lobby;
    addMessageHandler(M::TURN, this, &TimerController::onTurn);
    addMessageHandler(M::DRAW, this, &TimerController::onDraw);
    addMessageHandler(M::START, this, &TimerController::onStart);
    addMessageHandler(M::WIN, this, &TimerController::onWin);
    addMessageHandler(M::RESET, this, &TimerController::removeClock);
    addMessageHandler(M::CORRECT, this, &TimerController::onGuessed);
    addMessageHandler(M::GUESSED, this, &TimerController::onGuessed);
    addMessageHandler(M::ADD_TIME, this, &TimerController::onAddTimeReply);
    addMessageHandler(M::NO_MONEY, this, &TimerController::onNoMoney);
    addMessageHandler(M::WELCOME, this, &TimerController::onWelcome);
    addMessageHandler(M::IN_ROUND_JOIN, this, &TimerController::onRawTime);
    addMessageHandler(M::IN_ROUND_PLAY, this, &TimerController::onInRoundPlay);
    addMessageHandler(M::SET_CLOCK_TIME, this, &TimerController::onRawTime);
    addMessageHandler(M::HIDE_CLOCK, this, &TimerController::removeClock);
}

void TimerController::setClockId(int clockId)
{
    if (!m_clock)
        return;
    // Time and alarm are read before the removal, which drops the clock. The id must change before
    // `show`, which builds the symbol name from it: id 2 gives "clock2".
    const double time = m_clock->time();
    const bool alarm = m_clock->soundAlarm();
    removeClock();
    m_clockId = clockId;
    show(time, alarm, true);
}

// Lasts until the next `show`, which aligns a clock already on screen to the top right again.
void TimerController::centerTimer()
{
    if (auto* popups = PopupLayoutManager::instance(); popups && m_clock)
        popups->centerPopup(m_anchor.get(), m_clock, PopupLayoutManager::ALIGN_CENTER_CENTER);
}

void TimerController::destroy()
{
    m_contentAsset = nullptr;
    removeClock();
    // The next match begins with no role of this one.
    m_drawing = false;
    m_lobby = nullptr;
    RoomBaseController::destroy();
}

// Creates the clock if there is none, else realigns it. `alarm` counts only for a new clock; a
// reused one keeps its own setting. Without a layout manager nothing happens.
void TimerController::show(double seconds, bool alarm, bool keepAddTime)
{
    auto* popups = PopupLayoutManager::instance();
    if (!popups)
        return;
    if (!m_clock) {
        const auto symbol = "clock" + std::to_string(m_clockId);
        auto container = MatchParts::factory().createUIContainer(m_contentAsset.get(), symbol);
        m_clock = popups->createPopup<TimerView>(m_anchor.get(), container, PopupLayoutManager::ALIGN_TOP_RIGHT, false,
                                                 false, PopupLayoutManager::POPUP_LAYER_4);
        m_clock->setSoundAlarm(alarm);
        // A new view knows no price, so it gets the one stored from the welcome message.
        m_clock->setAddTimeCost(m_addTimeCost);
        m_clock->addListener(TimerView::ADD_TIME, this, &TimerController::onAddTimePressed);
    } else {
        popups->centerPopup(m_anchor.get(), m_clock, PopupLayoutManager::ALIGN_TOP_RIGHT);
    }
    // `setTime` hides the add-time button, so the button can only be restored after it.
    m_clock->setTime(seconds);
    if (keepAddTime)
        m_clock->setAddTimeEnabled(m_drawing && !m_addTimeUsed);
}

void TimerController::removeClock()
{
    // The member is emptied before the teardown, so code reached from it finds no clock, and a
    // second call does nothing.
    const auto clock = std::exchange(m_clock, nullptr);
    if (!clock)
        return;
    clock->removeListener(TimerView::ADD_TIME, this, &TimerController::onAddTimePressed);
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(clock);
    clock->destroy();
}

void TimerController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    // Ids 0 to 3 are kept; both 4 and -1 become 0.
    const int clockId = M::getInt(message, P::CLOCK_ID);
    // A design that the bundle lacks would leave the match without a clock.
    m_clockId = clockId >= 0 && clockId < CLOCK_DESIGNS ? clockId : 0;
    // Used when `show` makes a clock; one already on screen keeps its price.
    m_addTimeCost = M::getInt(message, P::ADD_TIME_PRICE);
}

void TimerController::onDraw(const vantorix::MultiplayerMessage& message)
{
    m_drawing = true;
    show(M::getNumber(message, P::TIME_TO_CHOOSE));
}

void TimerController::onTurn()
{
    m_drawing = false;
    removeClock();
}

void TimerController::onStart(const vantorix::MultiplayerMessage& message)
{
    show(M::getNumber(message, P::ROUND_DURATION), true);
    m_clock->setAddTimeEnabled(m_drawing);
    // A new round allows extra time again, and `setClockId` relies on this flag when it rebuilds
    // the clock.
    m_addTimeUsed = false;
}

void TimerController::onWin(const vantorix::MultiplayerMessage& message)
{
    show(M::getInt(message, P::TIME_BEFORE_NEXT_ROUND));
}

// The time is the first argument here, not a named property; an empty message leaves the clock as
// it is.
void TimerController::onRawTime(const vantorix::MultiplayerMessage& message)
{
    if (message.length() > 0)
        show(message.getNumber(0));
}

void TimerController::onInRoundPlay(const vantorix::MultiplayerMessage& message)
{
    show(M::getNumber(message, P::ROUND_TIME));
}

// Corrects a clock that is on screen but does not bring one up.
void TimerController::onGuessed(const vantorix::MultiplayerMessage& message)
{
    if (m_clock)
        m_clock->setTime(M::getInt(message, P::ROUND_TIME));
}

void TimerController::onAddTimeReply(const vantorix::MultiplayerMessage& message)
{
    const int amount = M::getInt(message, P::ADD_TIME_AMOUNT);
    // Only the drawer's gold is updated, while the animation runs for whoever has a clock.
    if (m_drawing && m_lobby)
        m_lobby->setGold(M::getInt(message, P::GOLD));
    if (m_clock)
        m_clock->startAddTimeAnimation(amount);
    // Set even without a clock, so a later change of design does not offer the button again.
    m_addTimeUsed = true;
}

void TimerController::onNoMoney()
{
    // The view disabled its button on the press; a refused purchase gives it back to the drawer.
    if (m_clock)
        m_clock->setAddTimeEnabled(m_drawing);
}

void TimerController::onAddTimePressed()
{
    send(protocol::match::request::AddTime::TYPE);
}

} // namespace game
