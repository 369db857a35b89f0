#pragma once

#include "vantorix/social/SocialManager.h"

namespace game {

/// The social port for a guest, who has no friends and posts nothing.
class PIOSocialManager : public vantorix::SocialManager {
public:
    /// `additional` is the guest's {gender, name}, or null.
    explicit PIOSocialManager(runtime::Value additional = {});

    void getMe(MeCallback onDone) override;
    void searchFriends(const vantorix::FriendFilter* filter, bool withStoredData, FriendsCallback onDone) override;
    std::shared_ptr<vantorix::Feed> createFeed(const std::string& type, runtime::Record data) override;

private:
    runtime::Value m_additional;
};

} // namespace game
