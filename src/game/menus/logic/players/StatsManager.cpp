#include "game/menus/logic/players/StatsManager.h"

#include "runtime/core/Callback.h"

namespace game {

void StatsManager::initialize(std::shared_ptr<vantorix::Room> room)
{
    destroy();
    m_room = std::move(room);
    if (!m_room)
        return;
    m_room->addMessageHandler("getUserData", this, &StatsManager::onUserData);
    m_room->addMessageHandler("getUserStatistics", this, &StatsManager::onUserStatistics);
}

void StatsManager::loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded)
{
    if (room != m_room)
        initialize(std::move(room));
    m_onLoaded = std::move(onLoaded);
    if (const auto message = m_room ? m_room->createMessage("getUserData") : nullptr)
        m_room->sendMessage(*message);
}

void StatsManager::loadUserStatistics(StatisticsLoaded onLoaded)
{
    m_onStatistics = std::move(onLoaded);
    if (const auto message = m_room ? m_room->createMessage("getUserStatistics") : nullptr)
        m_room->sendMessage(*message);
}

void StatsManager::onUserData()
{
    runtime::callOnce(m_onLoaded);
}

void StatsManager::onUserStatistics(const vantorix::MultiplayerMessage& message)
{
    auto onLoaded = std::exchange(m_onStatistics, nullptr);
    if (!onLoaded)
        return;
    Statistics statistics;
    int* const fields[] = {&statistics.plays,         &statistics.wins,         &statistics.lose,
                           &statistics.level,         &statistics.wordsGuessed, &statistics.peopleWhoGuessed,
                           &statistics.drawingDraw,   &statistics.warnings,     &statistics.friends,
                           &statistics.unlockedRooms, &statistics.rank,         &statistics.achievements,
                           &statistics.avatars};
    for (int at = 0; at < Statistics::COUNT; ++at)
        *fields[at] = message.getInt(at);
    onLoaded(statistics);
}

void StatsManager::destroy()
{
    m_onLoaded = nullptr;
    m_onStatistics = nullptr;
    if (m_room) {
        m_room->removeMessageHandler("getUserData", this, &StatsManager::onUserData);
        m_room->removeMessageHandler("getUserStatistics", this, &StatsManager::onUserStatistics);
    }
    m_room = nullptr;
}

} // namespace game
