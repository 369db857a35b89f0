/*
 * Remembers registered feeds by weak reference and destroys those still alive in `destroy`; the
 * network operations raise an error in this base.
 */
#include "vantorix/social/SocialManager.h"

namespace vantorix {

void SocialManager::getMe(MeCallback)
{
    throwUnimplemented();
}

void SocialManager::searchFriends(const FriendFilter*, bool, FriendsCallback)
{
    throwUnimplemented();
}

std::shared_ptr<Feed> SocialManager::createFeed(const std::string&, runtime::Record)
{
    throwUnimplemented();
}

void SocialManager::destroy()
{
    // Empties the member first, so a feed registered during the loop cannot disturb it.
    for (const auto& registered : std::exchange(m_feeds, {}))
        if (const auto feed = registered.lock())
            feed->destroy();
    m_onMe = nullptr;
    m_onFriends = nullptr;
    m_disposed = true;
}

std::shared_ptr<Feed> SocialManager::registerFeed(std::shared_ptr<Feed> feed)
{
    // Entries of dead feeds are dropped here, which keeps the list from growing with each new
    // feed.
    std::erase_if(m_feeds, [](const auto& registered) { return registered.expired(); });
    m_feeds.push_back(feed);
    return feed;
}

} // namespace vantorix
