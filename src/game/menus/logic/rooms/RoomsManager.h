#pragma once

#include "game/menus/logic/rooms/GameRoom.h"
#include "runtime/core/Timer.h"
#include "vantorix/Callbacks.h"
#include "vantorix/multiplayer/Room.h"

#include <functional>

namespace vantorix {
class AchievementManager;
}

namespace game {

/// The lobby's rooms: their list from the service room, their player counts, their purchase and their achievements.
class RoomsManager : public runtime::Object {
public:
    using RoomPurchased = std::function<void(int roomIndex, int gold)>;
    using ConnectionError = std::function<void(const std::string& error)>;
    /// Posts an action on an object to the social timeline: action, object type, object id.
    using TimelinePost = std::function<void(const std::string&, const std::string&, const std::string&)>;
    using Rooms = std::vector<std::shared_ptr<GameRoom>>;

    static constexpr std::string_view MATCH_ROOM_TYPE = "Zolvane9";
    static constexpr runtime::Milliseconds SWEEP_PAUSE = 10'000;

    const std::shared_ptr<vantorix::Room>& room() const { return m_room; }
    void setRoom(std::shared_ptr<vantorix::Room> room) { m_room = std::move(room); }
    void setOnInitComplete(std::function<void()> callback) { m_onInitComplete = std::move(callback); }
    void setOnRoomPurchased(RoomPurchased callback) { m_onRoomPurchased = std::move(callback); }
    void setOnConnectionError(ConnectionError callback) { m_onConnectionError = std::move(callback); }
    void setAchievementManager(std::shared_ptr<vantorix::AchievementManager> manager);
    void setTimelinePost(TimelinePost post) { m_timelinePost = std::move(post); }

    /// Asks the service room for the rooms; completion follows once every room's players have been counted.
    void init();
    void loadChallengeInfo();
    const Rooms& rooms() const { return m_rooms; }
    std::shared_ptr<GameRoom> getRoomById(const std::string& id) const;
    std::shared_ptr<vantorix::Achievement> getAchievementById(const std::string& id) const;
    void setAchievementAccomplished(const std::string& id);
    void updateRoomInfo(const std::string& id, runtime::Milliseconds date);
    /// Buys the locked room at that place of the catalogue through the device's store.
    void buyRoom(int roomIndex);
    /// The "buyRoom" reply: the room at the index it names is open to the player now.
    void buyRoomHandler(const vantorix::MultiplayerMessage& message);
    /// Counts the players of the next room of the first sweep; after the last room the catalogue is complete.
    void loadNextRoomData();
    /// Leaves every answer still on its way unheard.
    void destroy();

private:
    void onRoomsData(const vantorix::MultiplayerMessage& message);
    void onChallengeInfo(const vantorix::MultiplayerMessage& message);
    GameRoom::Achievements readAchievements(const std::string& text) const;
    void startUpdatingPlayerCount();
    void updatePlayerCount();
    /// Lists the match rooms of the room at `m_currentlyLoadingRoom`; `then` runs with the count, or with none on
    /// error.
    void countPlayers(std::function<void(std::optional<int>)> then, bool reportsErrors);
    void completeInit();

    std::shared_ptr<vantorix::Room> m_room;
    std::shared_ptr<vantorix::AchievementManager> m_achievementManager;
    Rooms m_rooms;
    int m_currentlyLoadingRoom = -1;
    /// Changes with every new list and teardown, so that a listing that answers late knows it is stale.
    unsigned m_sweep = 0;
    runtime::Timer m_timer;
    int m_roomBought = -1;
    std::function<void()> m_onInitComplete;
    RoomPurchased m_onRoomPurchased;
    ConnectionError m_onConnectionError;
    TimelinePost m_timelinePost;
};

} // namespace game
