/*
 * Requests achievement lists from the service room and turns each flat reply into AchievementImpl
 * records for a single callback. Both load methods go through request, which counts the requests
 * in flight; onAchievements counts the replies down and delivers the last one. init has to come
 * before a load, because without a room a request is dropped and its callback is not called.
 */
#include "game/menus/achievements/AchievementManagerImpl.h"

#include "game/menus/achievements/AchievementImpl.h"
#include "runtime/core/Numbers.h"
#include "vantorix/locale/Locale.h"

namespace game {

AchievementManagerImpl::~AchievementManagerImpl()
{
    destroy();
}

void AchievementManagerImpl::init(std::shared_ptr<vantorix::Room> room)
{
    destroy();
    m_room = std::move(room);
}

std::shared_ptr<vantorix::Achievement>
AchievementManagerImpl::createAchievement(const std::string& id, const std::string& type, const std::string& nameKey,
                                          bool isAccomplished, int orderId, runtime::Value rewards)
{
    return std::make_shared<AchievementImpl>(id, type, vantorix::localized(nameKey), isAccomplished, std::move(rewards),
                                             m_room, orderId);
}

void AchievementManagerImpl::loadAchievementsByType(const std::string& type, LoadCallback onDone)
{
    request(type, std::move(onDone));
}

void AchievementManagerImpl::loadAchievements(LoadCallback onDone)
{
    request(std::nullopt, std::move(onDone));
}

void AchievementManagerImpl::request(std::optional<std::string> type, LoadCallback onDone)
{
    if (!m_room)
        return;
    m_onLoaded = std::move(onDone);
    // One registration serves all overlapping requests, so the handler is added only when the
    // count leaves zero.
    if (m_pending++ == 0)
        m_room->addMessageHandler(GET_ACHIEVEMENTS, this, &AchievementManagerImpl::onAchievements);
    if (type)
        m_room->send(GET_ACHIEVEMENTS, *type);
    else
        m_room->send(GET_ACHIEVEMENTS);
}

void AchievementManagerImpl::accomplishGoal(const std::string& /*goalId*/, vantorix::DoneCallback /*onDone*/) {}

void AchievementManagerImpl::onAchievements(const vantorix::MultiplayerMessage& message)
{
    // With two requests waiting, the first reply takes the count from 2 to 1 and is ignored; the
    // second takes it to 0 and is delivered.
    if (m_pending > 0 && --m_pending > 0)
        return; // an earlier request's reply: the last one is still on its way
    m_room->removeMessageHandler(GET_ACHIEVEMENTS, this, &AchievementManagerImpl::onAchievements);
    Achievements achievements;
    // An incomplete last group is skipped: 15 values give two achievements and the fifteenth is
    // not read.
    for (int at = 0; at + ACHIEVEMENT_FIELDS <= message.length(); at += ACHIEVEMENT_FIELDS) {
        runtime::Record rewards{
            {"goldReward", std::to_string(message.getInt(at + 4))},
            {"xpReward", std::to_string(runtime::toInt32(message.getNumber(at + 5) * 100)) + "%"},
        };
        achievements.push_back(std::make_shared<AchievementImpl>(
            message.getString(at), message.getString(at + 3), vantorix::localized(message.getString(at + 1)),
            message.getBoolean(at + 2), runtime::Value(std::move(rewards)), m_room, message.getInt(at + 6)));
    }
    // The member is emptied before the call, so a callback that starts another load does not have
    // its new callback wiped afterwards.
    if (auto onLoaded = std::exchange(m_onLoaded, nullptr))
        onLoaded(achievements);
}

void AchievementManagerImpl::destroy()
{
    if (m_room)
        m_room->removeMessageHandler(GET_ACHIEVEMENTS, this, &AchievementManagerImpl::onAchievements);
    m_onLoaded = nullptr;
    m_pending = 0;
}

} // namespace game
