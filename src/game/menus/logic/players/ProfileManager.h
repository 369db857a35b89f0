#pragma once

#include "game/menus/logic/players/FriendManager.h"
#include "game/menus/logic/players/StatsManager.h"

namespace game {

/// What the lobby knows of the player: name, id and picture, and the managers of their friends and data.
class ProfileManager : public runtime::EventDispatcher {
public:
    static constexpr std::string_view PICTURE_CHANGED = "pictureChanged";

    /// Asks the social network for the player; `onLoaded` runs once, also when it has no answer.
    void loadMe(std::function<void()> onLoaded);
    void loadFriends(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded);
    void loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded);
    void setAvatar(int code);
    int avatar() const { return m_avatar; }
    /// Empty without a player of the social network.
    std::string pictureUrl();
    /// Empty without a player, or a player without one.
    std::string name() const;
    std::string id() const;

    FriendManager& friendManager() { return *m_friendManager; }
    StatsManager& statsManager() { return *m_statsManager; }

    void destroy();

private:
    void onMe(const std::shared_ptr<vantorix::SocialPlayerHandler>& me);

    // -1 the social picture, -2 and -3 the guest's male and female ones, any other a bought avatar.
    int m_avatar = -1;
    std::shared_ptr<FriendManager> m_friendManager = std::make_shared<FriendManager>();
    std::shared_ptr<StatsManager> m_statsManager = std::make_shared<StatsManager>();
    std::function<void()> m_onMe;
};

} // namespace game
