/*
 * Arms a single delayed dispatch, which `destroyTimer` can cancel beforehand.
 */
#include "game/menus/challenge/util/ReconnectTimer.h"

namespace game {

void ReconnectTimer::reset()
{
    m_timer.once(WAIT, this, [this] { dispatch(END_TIMER); });
}

} // namespace game
