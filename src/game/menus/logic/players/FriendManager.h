#pragma once

#include "game/menus/logic/players/Friend.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"
#include "vantorix/multiplayer/Room.h"

#include <functional>
#include <map>
#include <vector>

namespace vantorix {
class SocialPlayerHandler;
}

namespace game {

/// The player's friends: who of them plays, their progress and presence, the weekly team steps and their pictures.
///
/// Dispatches `Event::CHANGE` at most once a second when something about them changed.
class FriendManager : public runtime::EventDispatcher {
public:
    using Friends = std::vector<std::shared_ptr<Friend>>;

    static constexpr runtime::Milliseconds CHANGE_INTERVAL = 1000;

    /// Starts afresh; `onLoaded` runs once the server has reported every friend and the weekly team steps.
    void loadFriends(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded);
    /// The picture of a player by id and avatar code; with `update`, a known friend takes it as theirs.
    std::string getFriendAvatar(const std::string& id, int avatar, bool update = false);
    std::shared_ptr<Friend> getFriendById(const std::string& id) const;

    const Friends& friends() const { return m_friends; }
    const Friends& friendsPlayers() const { return m_friendsPlayers; }
    const Friends& friendsNoPlayers() const { return m_friendsNoPlayers; }
    /// What the friend selector offers: the social friends who do not play, then those who do.
    Friends selectableFriends() const;
    const std::vector<WeeklyProgressItem>& weeklyProgressData() const { return m_weeklyProgressData; }
    /// The friends that the week's last step needs; 0 while there are no steps.
    int maxActiveFriendsNeeded() const;
    int numActiveTeammates() const;

    void destroy();

private:
    void onSocialFriends(const std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>>& list);
    void onStatus(const vantorix::MultiplayerMessage& message);
    void applyFriendData(const vantorix::MultiplayerMessage& message);
    void finishLoad();
    void onWeeklyProgress(const vantorix::MultiplayerMessage& message);
    void onChangeTick();
    void sortFriends();

    std::shared_ptr<vantorix::Room> m_room;
    std::function<void()> m_onLoaded;
    Friends m_friends;
    std::map<std::string, std::shared_ptr<Friend>, std::less<>> m_friendsById;
    Friends m_friendsPlayers;
    Friends m_friendsNoPlayers;
    std::vector<WeeklyProgressItem> m_weeklyProgressData;
    bool m_weeklyProgressRead = false;
    bool m_changed = false;
    bool m_loaded = false;
    /// Tells the social answer of this load from that of an earlier one.
    unsigned m_load = 0;
    runtime::Timer m_changeTimer;
};

} // namespace game
