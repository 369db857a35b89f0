/*
 * Counts a time down on the frame loop and shows it rounded up. `setTime` is the way in: it stores
 * the time and joins the loop, and `onFrame` subtracts the elapsed time until zero, where the view
 * leaves the loop by itself. Extra time runs through a separate clip whose callback calls
 * `setTime` again, so the countdown goes on meanwhile.
 */
#include "game/gameplay/timer/TimerView.h"

#include "game/gameplay/MatchSounds.h"
#include "game/gameplay/timer/AddTimeAnim.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>

namespace game {

namespace {

constexpr auto ALARM = "alarm";
constexpr auto PLUS_SECONDS = "plus_seconds";

} // namespace

void TimerView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    const auto& clock = uiContainer();
    m_label = clock->child<vantorix::UILabel>("canvasClock.clock.clockTimerLabel");
    m_addTimeButton = clock->child<vantorix::UIButton>("canvasClock.clock.addTimeBtn");
    m_animation = clock->child<vantorix::UIMovie>("canvasClockAnim");
    m_animationLabel = clock->child<vantorix::UILabel>("canvasClockAnim.canvasClock.clock.clockTimerLabel");
    // The clip holds its own copy of the clock, button included. That copy is hidden and gets no
    // listener.
    clock->child<vantorix::UIButton>("canvasClockAnim.canvasClock.clock.addTimeBtn")->setVisible(false);
    m_animation->gotoAndStop(1);
    m_animation->setVisible(false);
    m_addTimeButton->setVisible(false);
    m_addTimeButton->addListener(runtime::PointerEvent::PRESS, this, &TimerView::onAddTime);
}

void TimerView::destroy()
{
    // Leaves the loop before the label is released, since `onFrame` writes to the label without a
    // check.
    stop();
    // Stopping the clip also drops its callback, so no time is added to a destroyed clock.
    if (const auto anim = std::exchange(m_addTimeAnim, nullptr))
        anim->stop();
    MatchSounds::playEffect(PLUS_SECONDS);
    if (m_addTimeButton)
        m_addTimeButton->removeListener(runtime::PointerEvent::PRESS, this, &TimerView::onAddTime);
    m_addTimeButton = nullptr;
    m_label = nullptr;
    m_animation = nullptr;
    m_animationLabel = nullptr;
    Popup::destroy();
}

void TimerView::setTime(double seconds)
{
    if (!m_label)
        return;
    m_addTimeButton->setVisible(false);
    // A negative time becomes 0, and the next frame then ends the countdown.
    m_time = std::max(0.0, seconds);
    showTime();
    joinFrameLoop();
}

void TimerView::joinFrameLoop()
{
    m_counting = true;
    vantorix::ProcessManager::i().addAnimatedObject(this);
    // Inside a frame pass the loop takes no newcomers, so the clock joins again once the pass is over.
    runtime::later(this, [this] {
        // A `stop` made before this deferred call has cleared the flag, and the clock must not
        // rejoin then.
        if (m_counting)
            vantorix::ProcessManager::i().addAnimatedObject(this);
    });
}

void TimerView::stop()
{
    m_counting = false;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    MatchSounds::stopMusic(ALARM);
}

void TimerView::setAddTimeEnabled(bool enabled)
{
    if (!m_addTimeButton)
        return;
    m_addTimeButton->setVisible(enabled);
    m_addTimeButton->setEnabled(enabled);
}

void TimerView::setAddTimeCost(int cost)
{
    if (m_addTimeButton)
        m_addTimeButton->setText(std::to_string(cost));
}

void TimerView::startAddTimeAnimation(int seconds)
{
    if (!m_label)
        return;
    m_pendingSeconds = seconds;
    if (m_addTimeAnim)
        m_addTimeAnim->stop();
    // At 12.4 seconds left and 15 added, the clip ends on 12 + 15 = 27. The callback adds to the
    // time left when it runs: at 11.9 that is 26.9, which is also shown as 27.
    const auto endText = std::to_string(static_cast<long>(std::floor(m_time)) + seconds);
    m_addTimeAnim = AddTimeAnim::create(m_animation, m_animationLabel, m_label->text(), endText,
                                        runtime::bound(this, [this] { setTime(m_time + m_pendingSeconds); }));
}

void TimerView::onFrame(double elapsed)
{
    m_time = std::max(0.0, m_time - elapsed);
    showTime();
    // The flag starts the music once, not on every frame. Exactly 10 is still silent; 9.9 sounds.
    if (m_soundAlarm && !m_alarmStarted && m_time < ALARM_FROM) {
        m_alarmStarted = true;
        MatchSounds::stopMusic(ALARM);
        MatchSounds::playMusic(ALARM);
    }
    // The exact comparison works because the clamp above yields a true 0.
    if (m_time == 0)
        stop();
}

void TimerView::onAddTime()
{
    MatchSounds::playEffect(PLUS_SECONDS);
    // Stays disabled until the owner enables it again, so repeated presses cannot ask twice.
    m_addTimeButton->setEnabled(false);
    m_alarmStarted = false;
    dispatch(ADD_TIME);
}

void TimerView::showTime()
{
    // With 0.2 seconds left it still reads 1; 0 appears only when the time is up.
    m_label->setText(std::to_string(static_cast<long>(std::ceil(m_time))));
}

} // namespace game
