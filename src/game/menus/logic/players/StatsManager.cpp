#include "game/menus/logic/players/StatsManager.h"

#include "runtime/core/Callback.h"

namespace game {

void StatsManager::loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded)
{
    if (room != m_room) {
        destroy();
        m_room = std::move(room);
        m_room->addMessageHandler("getUserData", this, &StatsManager::onUserData);
    }
    m_onLoaded = std::move(onLoaded);
    m_room->send("getUserData");
}

void StatsManager::onUserData()
{
    runtime::callOnce(m_onLoaded);
}

void StatsManager::destroy()
{
    m_onLoaded = nullptr;
    if (m_room)
        m_room->removeMessageHandler("getUserData", this, &StatsManager::onUserData);
    m_room = nullptr;
}

} // namespace game
