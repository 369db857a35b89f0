/*
 * Loads the guest's player object by the id in the login data and wraps it, with the additional
 * record, in a player handler. Friends need no request: the answer is an empty list, given before
 * searchFriends() returns.
 */
#include "game/resources/social/playerio/PIOSocialManager.h"

#include "game/resources/social/feeds/PIOFBFeed.h"
#include "game/resources/social/playerio/PIOSocialPlayerHandler.h"
#include "runtime/core/Scheduler.h"
#include "vantorix//ServiceResolver.h"
#include "vantorix/login/LoginManager.h"
#include "vantorix/persistence/PersistenceFactory.h"

namespace game {

PIOSocialManager::PIOSocialManager(runtime::Value additional) : m_additional(std::move(additional)) {}

void PIOSocialManager::getMe(MeCallback onDone)
{
    m_onMe = std::move(onDone);
    auto& services = vantorix::services();
    const auto object =
        services.getPersistenceAPI()->createPlayerObject(services.getLoginManager()->authenticationData()->id());
    object->loadPlayerObject(runtime::bound(this, [this](const std::shared_ptr<vantorix::PersistenceObject>& loaded) {
        // The load may end after the manager is disposed; the answer is then dropped.
        if (disposed())
            return;
        if (loaded)
            m_me = std::make_shared<PIOSocialPlayerHandler>(loaded, m_additional);
        // A failed load answers null, even if m_me still holds a player from an earlier call.
        runtime::callOnce(m_onMe, loaded ? m_me : nullptr);
    }));
}

void PIOSocialManager::searchFriends(const vantorix::FriendFilter*, bool, FriendsCallback onDone)
{
    // Sets an empty list, which is not the same answer as no list at all.
    if (!m_friends)
        m_friends.emplace();
    if (onDone)
        onDone(m_friends);
}

std::shared_ptr<vantorix::Feed> PIOSocialManager::createFeed(const std::string&, runtime::Record)
{
    // Sharing sends a guest to the social sign-in offer, so this feed is never published.
    return registerFeed(std::make_shared<PIOFBFeed>());
}

} // namespace game
