/*
 * Feeds the weekly bar from two sources: a timer that recomputes the time left, and the friend
 * manager's change event that refreshes the fill. The steps for the coins are handed over once, in
 * initialize.
 */
#include "game/menus/weekly/ProgressController.h"

#include "game/menus/MenusManager.h"
#include "game/menus/logic/players/FriendManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/weekly/ProgressView.h"
#include "runtime/core/Scheduler.h"

namespace game {
namespace {

constexpr runtime::Milliseconds DAY = 86'400'000;

} // namespace

runtime::Milliseconds ProgressController::untilWeekEnd(runtime::Milliseconds now)
{
    // Division truncates toward zero, so times before 1970 are shifted to round down: -1 gives day
    // -1, not 0.
    const auto day = now >= 0 ? now / DAY : (now - DAY + 1) / DAY;
    // 1970-01-01 was a Thursday; Sunday is weekday 0.
    const auto weekday = ((day + 4) % 7 + 7) % 7;
    // For now = 0, day 0 is weekday 4, so the end falls on day 2 and 259,199,999 ms are left.
    const auto end = (day + 6 - weekday) * DAY + DAY - 1;
    return end - now;
}

void ProgressController::initialize(std::shared_ptr<vantorix::Room> room)
{
    initRoom(std::move(room));
    if (!m_view)
        return;
    m_friends = &MenusManager::instance()->profileManager()->friendManager();
    m_view->setProgressData(m_friends->weeklyProgressData());
    m_timer.every(TICK, this, &ProgressController::tick);
    // Sets the countdown at once, without waiting for the timer's first call.
    tick();
    m_friends->addListener(runtime::Event::CHANGE, this, &ProgressController::update);
    update();
}

void ProgressController::tick()
{
    m_view->setTime(untilWeekEnd(runtime::Scheduler::instance().wallTime()));
}

void ProgressController::update()
{
    m_view->setProgress(m_friends->numActiveTeammates(), m_friends->maxActiveFriendsNeeded());
}

void ProgressController::hide()
{
    if (m_view)
        m_view->setVisible(false);
}

void ProgressController::show()
{
    if (m_view)
        m_view->setVisible(true);
}

void ProgressController::destroy()
{
    // tick and update use the view unchecked, so the listener and the timer go before the view
    // does.
    if (m_friends)
        m_friends->removeListener(runtime::Event::CHANGE, this, &ProgressController::update);
    m_friends = nullptr;
    m_timer.stop();
    if (const auto view = std::exchange(m_view, nullptr))
        view->destroy();
    RoomBaseController::destroy();
}

} // namespace game
