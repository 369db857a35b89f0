/*
 * Sends two kinds of request to one room and passes each answer to a stored callback. Each kind
 * has a single slot, so a second request made before the answer replaces the first one's callback.
 * loadUserData binds the handlers when its room differs from the current one; loadUserStatistics
 * uses whichever room is already set.
 */
#include "game/menus/logic/players/StatsManager.h"

#include "runtime/core/Callback.h"

namespace game {

void StatsManager::initialize(std::shared_ptr<vantorix::Room> room)
{
    // The old room must lose its handlers while m_serviceRoom still points to it; this also drops
    // both waiting callbacks.
    destroy();
    m_serviceRoom = std::move(room);
    if (!m_serviceRoom)
        return;
    m_serviceRoom->addMessageHandler("getUserData", this, &StatsManager::onUserData);
    m_serviceRoom->addMessageHandler("getUserStatistics", this, &StatsManager::onUserStatistics);
}

void StatsManager::loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded)
{
    if (room != m_serviceRoom)
        initialize(std::move(room));
    // Stored only after initialize, whose destroy() would otherwise clear it.
    m_getUserDataCallback = std::move(onLoaded);
    if (const auto message = m_serviceRoom ? m_serviceRoom->createMessage("getUserData") : nullptr)
        m_serviceRoom->sendMessage(*message);
}

void StatsManager::loadUserStatistics(StatisticsLoaded onLoaded)
{
    m_getUserStatisticsCallback = std::move(onLoaded);
    if (const auto message = m_serviceRoom ? m_serviceRoom->createMessage("getUserStatistics") : nullptr)
        m_serviceRoom->sendMessage(*message);
}

void StatsManager::onUserData()
{
    runtime::callOnce(m_getUserDataCallback);
}

void StatsManager::onUserStatistics(const vantorix::MultiplayerMessage& message)
{
    // The slot is emptied before the callback runs, so a callback that asks for statistics again
    // keeps its new entry.
    auto onLoaded = std::exchange(m_getUserStatisticsCallback, nullptr);
    if (!onLoaded)
        return;
    Statistics statistics;
    // The order here is the order of the values in the message: value 0 goes to plays, 1 to wins,
    // 2 to lose. Statistics::COUNT must not exceed the length of this list, or the loop would
    // write through a pointer past its end.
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
    m_getUserDataCallback = nullptr;
    m_getUserStatisticsCallback = nullptr;
    if (m_serviceRoom) {
        m_serviceRoom->removeMessageHandler("getUserData", this, &StatsManager::onUserData);
        m_serviceRoom->removeMessageHandler("getUserStatistics", this, &StatsManager::onUserStatistics);
    }
    m_serviceRoom = nullptr;
}

} // namespace game
