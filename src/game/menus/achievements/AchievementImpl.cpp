/*
 * An achievement that fetches its own goals over a multiplayer room. load sends its id and waits
 * for the reply of the same message type; onGoals cuts that flat message into groups of fields,
 * builds one row from each and sorts the rows into goals and prerequisites. The load callback is
 * told last, when both lists are complete.
 */
#include "game/menus/achievements/AchievementImpl.h"

#include "game/menus/MenusManager.h"
#include "game/menus/achievements/GoalImpl.h"
#include "game/menus/logic/rooms/RoomsManager.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Numbers.h"
#include "vantorix/locale/Locale.h"

namespace game {

namespace {

// Gives an empty name for an empty id, a missing lobby or an unknown room.
std::string roomName(const std::string& roomId)
{
    auto* lobby = MenusManager::instance();
    if (roomId.empty() || !lobby)
        return {};
    const auto room = lobby->roomsManager()->getRoomById(roomId);
    return room ? room->description() : std::string();
}

} // namespace

AchievementImpl::AchievementImpl(std::string id, std::string type, std::string name, bool isAccomplished,
                                 runtime::Value rewards, std::shared_ptr<vantorix::Room> room, int orderId)
    : m_id(std::move(id)),
      m_type(std::move(type)),
      m_name(std::move(name)),
      m_isAccomplished(isAccomplished),
      m_rewards(std::move(rewards)),
      m_room(std::move(room)),
      m_orderId(orderId)
{
}

AchievementImpl::~AchievementImpl()
{
    // The room may outlive this object and must not call a handler on it afterwards.
    if (m_room)
        m_room->removeMessageHandler(GET_GOALS, this, &AchievementImpl::onGoals);
}

void AchievementImpl::load(LoadCallback onDone)
{
    m_onLoaded = std::move(onDone);
    if (!m_room)
        return;
    // Removing first keeps a single registration when load is called again before the reply. Only
    // the latest callback is then told.
    m_room->removeMessageHandler(GET_GOALS, this, &AchievementImpl::onGoals);
    m_room->addMessageHandler(GET_GOALS, this, &AchievementImpl::onGoals);
    m_room->send(GET_GOALS, m_id);
}

std::shared_ptr<vantorix::Goal> AchievementImpl::getGoalById(const std::string& id) const
{
    for (const auto& goal : m_goals)
        if (goal->id() == id)
            return goal;
    return nullptr;
}

void AchievementImpl::onGoals(const vantorix::MultiplayerMessage& message)
{
    m_loaded = true;
    m_room->removeMessageHandler(GET_GOALS, this, &AchievementImpl::onGoals);
    // Emptied first, so loading again replaces the rows instead of doubling them.
    m_prerequisites.clear();
    m_goals.clear();
    const auto name = roomName(m_type);
    // An incomplete last group is not read.
    for (int at = 0; at + GOAL_FIELDS <= message.length(); at += GOAL_FIELDS) {
        const auto targetValue = message.getInt(at + 5);
        const auto totalCount = message.getInt(at + 4);
        // The texts count rooms from one: a target value of 2 becomes targetRoom 3, and a room
        // field of "0" becomes 1.
        const runtime::Record tokens{
            {"targetValue", targetValue},
            {"totalCount", totalCount},
            {"targetRoom", targetValue + 1},
            {"room", runtime::toInt32(runtime::parseNumber(message.getString(at + 7))) + 1},
            {"roomName", name},
        };
        const auto description = vantorix::localized(message.getString(at + 1), tokens);
        std::shared_ptr<vantorix::Goal> row;
        // Such a row is an achievement itself. It shares the room, so it can load its own goals,
        // and field 7 becomes its type, which roomName later takes as a room id.
        if (message.getBoolean(at + 8))
            row = std::make_shared<AchievementImpl>(message.getString(at), message.getString(at + 7), description,
                                                    message.getBoolean(at + 2), runtime::Value(), m_room, 0);
        else
            row = std::make_shared<GoalImpl>(message.getString(at), message.getBoolean(at + 2), description,
                                             message.getInt(at + 6), message.getInt(at + 3), totalCount, targetValue);
        (message.getBoolean(at + 9) ? m_prerequisites : m_goals).push_back(std::move(row));
    }
    // The member is emptied before the call, so the callback may start another load without its
    // new callback being lost.
    if (auto onLoaded = std::exchange(m_onLoaded, nullptr)) {
        const auto self = std::static_pointer_cast<AchievementImpl>(shared_from_this());
        onLoaded(self);
    }
}

} // namespace game
