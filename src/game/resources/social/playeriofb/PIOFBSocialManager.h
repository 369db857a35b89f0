#pragma once

#include "vantorix/social/SocialManager.h"

namespace vantorix {
class PersistenceObject;
}

namespace game {

/// The social port for a player who signed in through the social network: their profile, friends and posts.
class PIOFBSocialManager : public vantorix::SocialManager {
public:
    PIOFBSocialManager();

    void getMe(MeCallback onDone) override;
    /// Only the first search asks the network; later ones answer the list held.
    void searchFriends(const vantorix::FriendFilter* filter, bool withStoredData, FriendsCallback onDone) override;
    std::shared_ptr<vantorix::Feed> createFeed(const std::string& type, runtime::Record data) override;

    runtime::Record& meOptions() { return m_meOptions; }
    runtime::Record& friendOptions() { return m_friendOptions; }

private:
    void onProfile(const runtime::Value& profile);
    void onMeLoaded(const std::shared_ptr<vantorix::PersistenceObject>& object);
    void onFriends(const runtime::Value& answer);
    void onFriendLoaded(const std::shared_ptr<vantorix::PersistenceObject>& object);
    void answerFriends(Friends friends);

    runtime::Record m_meOptions{{"fields", "name,first_name,picture"}};
    runtime::Record m_friendOptions{{"fields", "id,name,third_party_id,installed,first_name,picture"}};
    runtime::Value m_profile;
    std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>> m_friendsWithoutGame;
    int m_pendingLoads = 0;
    std::map<std::string, runtime::Value> m_friendRecords;
    bool m_withStoredData = false;
};

} // namespace game
