/*
 * Keeps the lobby's rooms in step with the service room, whose messages fill the list, open bought
 * rooms and date the challenges. `init` needs the service room set and asks for the list; the
 * reply rebuilds `m_rooms`, and a first sweep counts each room's players one after another before
 * completion is reported. After that a timer repeats the sweep. Both sweeps share
 * `m_currentlyLoadingRoom` as their cursor, and `m_sweep` tells answers for an earlier list from
 * current ones.
 */
#include "game/menus/logic/rooms/RoomsManager.h"

#include "game/menus/logic/UtcDate.h"
#include "game/util/fb/GameActions.h"
#include "game/util/fb/GameObjects.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/achievements/AchievementManager.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/pay/PayManager.h"

namespace game {

namespace {

constexpr int FIELDS_PER_ROOM = 11;

} // namespace

void RoomsManager::setAchievementManager(std::shared_ptr<vantorix::AchievementManager> manager)
{
    m_achievementManager = std::move(manager);
}

void RoomsManager::init()
{
    m_room->addMessageHandler("roomsData", this, &RoomsManager::onRoomsData);
    m_room->addMessageHandler("buyRoom", this, &RoomsManager::onBuyRoom);
    m_room->addMessageHandler("getChallengeInfo", this, &RoomsManager::onChallengeInfo);
    m_room->send("getRooms");
}

void RoomsManager::loadChallengeInfo()
{
    m_room->send("getChallengeInfo");
}

void RoomsManager::onRoomsData(const vantorix::MultiplayerMessage& message)
{
    // Listings still under way were asked for the old list, so the sweep number changes and the
    // timer stops before the rooms are replaced.
    ++m_sweep;
    m_timer.stop();
    m_rooms.clear();
    // Reads whole records only: 25 fields give rooms at 0 and 11, and the last three are left
    // because 22 + 11 exceeds 25. Offset 3 of a record is not used.
    for (int at = 0; at + FIELDS_PER_ROOM <= message.length(); at += FIELDS_PER_ROOM) {
        auto room = std::make_shared<GameRoom>(message.getString(at));
        room->setName(message.getString(at + 1));
        room->setDescription(message.getString(at + 2));
        room->setPayout(message.getNumber(at + 4));
        room->setCost(message.getInt(at + 5));
        room->setNeededXP(message.getInt(at + 6));
        room->setAvailable(message.getBoolean(at + 7));
        room->setAchievements(readAchievements(message.getString(at + 8)));
        room->setBuyPrice(message.getInt(at + 9));
        room->setOnSale(message.getBoolean(at + 10));
        m_rooms.push_back(std::move(room));
    }
    m_currentlyLoadingRoom = -1;
    loadNextRoomData();
}

GameRoom::Achievements RoomsManager::readAchievements(const std::string& text) const
{
    GameRoom::Achievements achievements;
    for (const auto& record : runtime::split(text, "|")) {
        const auto fields = runtime::split(record, ",");
        if (fields[0].empty())
            continue;
        // Without an achievement manager every record with an id ends here, so the manager has to
        // be set before the list arrives.
        if (fields.size() < 7 || !m_achievementManager) {
            vantorix::services().getLogger().error(this, "readAchievements", "bad achievement " + record);
            continue;
        }
        runtime::Record rewards;
        rewards["goldReward"] = fields[4];
        // The share arrives as a fraction and is stored as percentage text: "0.25" becomes 25 and
        // then "25%".
        const double xpShare = runtime::parseNumber(fields[5]) * 100;
        rewards["xpReward"] = std::to_string(runtime::toInt32(xpShare)) + "%";
        achievements.push_back(m_achievementManager->createAchievement(
            fields[0], fields[3], fields[1], fields[2] == "1", runtime::toInt32(runtime::parseNumber(fields[6])),
            runtime::Value(std::move(rewards))));
    }
    return achievements;
}

void RoomsManager::loadNextRoomData()
{
    // The cursor starts at -1, so the first call counts room 0. With three rooms the fourth call
    // reaches 3 and completes; an empty list completes at once.
    ++m_currentlyLoadingRoom;
    if (m_currentlyLoadingRoom >= static_cast<int>(m_rooms.size())) {
        completeInit();
        return;
    }
    // A room whose players cannot be counted counts none, so that the lobby still opens.
    countPlayers(
        [this](std::optional<int> count) {
            m_rooms[static_cast<std::size_t>(m_currentlyLoadingRoom)]->setUserCount(count.value_or(0));
            loadNextRoomData();
        },
        false);
}

void RoomsManager::completeInit()
{
    if (!m_onInitComplete)
        return;
    // The timer is set before the callback runs, so a callback that calls `destroy` stops it as
    // well.
    startUpdatingPlayerCount();
    m_onInitComplete();
}

void RoomsManager::startUpdatingPlayerCount()
{
    m_currentlyLoadingRoom = -1;
    // A one-shot timer, set again when a pass ends, so the ten seconds run from the end of one
    // pass to the start of the next, however slow the answers are.
    m_timer.once(SWEEP_PAUSE, this, &RoomsManager::updatePlayerCount);
}

void RoomsManager::updatePlayerCount()
{
    ++m_currentlyLoadingRoom;
    if (m_currentlyLoadingRoom >= static_cast<int>(m_rooms.size())) {
        startUpdatingPlayerCount();
        return;
    }
    countPlayers(
        [this](std::optional<int> count) {
            // A failure ends the pass without setting the timer, so counting rests until a new
            // list or a challenge reply starts it again; the counts already stored stay.
            if (!count)
                return;
            m_rooms[static_cast<std::size_t>(m_currentlyLoadingRoom)]->setUserCount(*count);
            updatePlayerCount();
        },
        true);
}

// Expects the cursor on an existing room. The count is the sum over the listed match rooms: three
// of them with 4, 2 and 6 users online give 12.
void RoomsManager::countPlayers(std::function<void(std::optional<int>)> then, bool reportsErrors)
{
    const auto& room = m_rooms[static_cast<std::size_t>(m_currentlyLoadingRoom)];
    runtime::Record data;
    data["gameRoomId"] = room->id();
    auto request = std::make_shared<vantorix::Room>("", std::string(MATCH_ROOM_TYPE), runtime::Value(std::move(data)));
    const unsigned sweep = m_sweep;
    // Compares the number at the request with the one at the answer: asked at 3 and answered after
    // a new list made it 4, the listing is dropped without running `then`, which also ends the old
    // chain of calls.
    auto current = [this, sweep] { return sweep == m_sweep; };
    vantorix::services().getRoomsManager()->listRooms(
        request, 0, vantorix::RoomsManager::NO_LIMIT,
        runtime::bound(this,
                       [current, then](const std::vector<std::shared_ptr<vantorix::Room>>& rooms) {
                           if (!current())
                               return;
                           int count = 0;
                           for (const auto& listed : rooms)
                               count += listed->onlineUsers();
                           then(count);
                       }),
        runtime::bound(this, [this, current, then, reportsErrors](const std::string& error) {
            if (!current())
                return;
            vantorix::services().getLogger().error(this, "countPlayers", error);
            if (reportsErrors && m_onConnectionError)
                m_onConnectionError(error);
            then(std::nullopt);
        }));
}

std::shared_ptr<GameRoom> RoomsManager::getRoomById(const std::string& id) const
{
    for (const auto& room : m_rooms)
        if (room->id() == id)
            return room;
    return nullptr;
}

std::shared_ptr<vantorix::Achievement> RoomsManager::getAchievementById(const std::string& id) const
{
    for (const auto& room : m_rooms)
        for (const auto& achievement : room->achievements())
            if (achievement->id() == id)
                return achievement;
    return nullptr;
}

void RoomsManager::setAchievementAccomplished(const std::string& id)
{
    if (const auto achievement = getAchievementById(id))
        achievement->setIsAccomplished(true);
}

void RoomsManager::updateRoomInfo(const std::string& id, runtime::Milliseconds date)
{
    if (const auto room = getRoomById(id))
        room->setLastChallengeDate(date);
}

void RoomsManager::buyRoom(int roomIndex)
{
    if (roomIndex < 0 || roomIndex >= static_cast<int>(m_rooms.size()))
        return;
    m_roomBought = roomIndex;
    // The index counts from 0 and the store's names from 1: index 2 buys "Room3" with room03.png.
    const std::string picture =
        vantorix::contentURL("/facebook/buy/Rooms/room0" + std::to_string(roomIndex + 1) + ".png");
    runtime::Record data;
    data["title"] = m_rooms[static_cast<std::size_t>(roomIndex)]->name();
    data["description"] = "Buy a new room";
    data["imageURL"] = picture;
    data["productURL"] = picture;
    const auto payManager = vantorix::services().getPayManager();
    const auto item = payManager->createItem("Room" + std::to_string(roomIndex + 1), std::move(data));
    // Payment alone opens nothing here: the service room is asked to check it, and the room
    // becomes available in `onBuyRoom`.
    payManager->buy(item, runtime::bound(this, [this, roomIndex] { m_room->send("checkBuyRoom", roomIndex); }), [] {});
}

void RoomsManager::onBuyRoom(const vantorix::MultiplayerMessage& message)
{
    const int roomIndex = message.getInt(0);
    const int gold = message.getInt(1);
    if (roomIndex < 0 || roomIndex >= static_cast<int>(m_rooms.size()))
        return;
    // Opened before the callbacks run, so that they find the room available.
    m_rooms[static_cast<std::size_t>(roomIndex)]->setAvailable(true);
    if (m_timelinePost)
        m_timelinePost(GameActions::UNLOCK, GameObjects::ROOM, std::to_string(roomIndex));
    if (m_onRoomPurchased)
        m_onRoomPurchased(roomIndex, gold);
}

void RoomsManager::onChallengeInfo(const vantorix::MultiplayerMessage& message)
{
    // Dates belong to rooms by position, not by id. Five dates for three rooms set three; two
    // dates leave the third room as it was.
    for (int at = 0; at < message.length() && at < static_cast<int>(m_rooms.size()); ++at)
        m_rooms[static_cast<std::size_t>(at)]->setLastChallengeDate(parseUtcDate(message.getString(at)));
    startUpdatingPlayerCount();
    // The same callback as after the first sweep, so it has to bear being called more than once.
    if (m_onInitComplete)
        m_onInitComplete();
}

void RoomsManager::destroy()
{
    ++m_sweep;
    if (m_room) {
        m_room->removeMessageHandler("roomsData", this, &RoomsManager::onRoomsData);
        m_room->removeMessageHandler("buyRoom", this, &RoomsManager::onBuyRoom);
        m_room->removeMessageHandler("getChallengeInfo", this, &RoomsManager::onChallengeInfo);
    }
    m_timer.stop();
}

} // namespace game
