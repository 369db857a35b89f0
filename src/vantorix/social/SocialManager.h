#pragma once

#include "vantorix/social/Feed.h"
#include "vantorix/social/FriendFilter.h"
#include "vantorix/social/SocialPlayerHandler.h"

#include <functional>

namespace vantorix {

/// The port to the social network: the own player, their friends and their feed.
class SocialManager : public runtime::Object {
public:
    /// Absent until the friends are loaded, and when the network names none.
    using Friends = std::optional<std::vector<std::shared_ptr<SocialPlayerHandler>>>;
    using MeCallback = std::function<void(const std::shared_ptr<SocialPlayerHandler>&)>;
    using FriendsCallback = std::function<void(const Friends&)>;

    virtual void getMe(MeCallback onDone);
    virtual void searchFriends(const FriendFilter* filter, bool withStoredData, FriendsCallback onDone);
    const std::shared_ptr<SocialPlayerHandler>& me() const { return m_me; }
    const Friends& friendsSocialPlayerHandler() const { return m_friends; }
    bool disposed() const { return m_disposed; }
    virtual std::shared_ptr<Feed> createFeed(const std::string& type, runtime::Record data);
    virtual void destroy();

protected:
    /// Remembers the feed for `destroy` without keeping it alive.
    std::shared_ptr<Feed> registerFeed(std::shared_ptr<Feed> feed);

    MeCallback m_onMe;
    FriendsCallback m_onFriends;
    std::shared_ptr<SocialPlayerHandler> m_me;
    Friends m_friends;

private:
    std::vector<std::weak_ptr<Feed>> m_feeds;
    bool m_disposed = false;
};

} // namespace vantorix
