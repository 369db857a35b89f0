/*
 * Holds the player's avatar code and passes the loading of friends and user data to the two
 * managers it creates. loadMe sets the code from the social player, and pictureUrl turns it into
 * an address by the friend manager's rules. Name and id are looked up on each call rather than
 * stored here.
 */
#include "game/menus/logic/players/ProfileManager.h"

#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/social/SocialPlayerHandler.h"

#include <cmath>

namespace game {

namespace {

std::shared_ptr<vantorix::SocialPlayerHandler> me()
{
    return vantorix::services().getMySocialPlayerHandler();
}

} // namespace

void ProfileManager::loadMe(std::function<void()> onLoaded)
{
    const auto social = vantorix::services().getSocialManager();
    // Without a social manager the callback runs before loadMe returns, and the avatar code keeps
    // its value.
    if (!social) {
        if (onLoaded)
            onLoaded();
        return;
    }
    m_onMe = std::move(onLoaded);
    social->getMe(runtime::bound(this, &ProfileManager::onMe));
}

void ProfileManager::onMe(const std::shared_ptr<vantorix::SocialPlayerHandler>& me)
{
    if (me) {
        if (vantorix::services().isGuest()) {
            // Any gender other than "male", an empty one included, gives -3.
            m_avatar = me->gender() == "male" ? -2 : -3;
        } else {
            const auto stored = me->getData("Avatar");
            if (stored.isNull()) {
                m_avatar = -1;
            } else {
                const double code = stored.isNumber() ? stored.toNumber() : runtime::parseNumber(stored.toText());
                // Only whole numbers count: 12 stays 12, while 2.5 becomes 0. NaN also becomes 0,
                // because it never equals itself.
                m_avatar = code == std::trunc(code) ? runtime::toInt32(code) : 0;
            }
        }
    }
    runtime::callOnce(m_onMe);
}

void ProfileManager::loadFriends(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded)
{
    m_friendManager->loadFriends(std::move(room), std::move(onLoaded));
}

void ProfileManager::loadUserData(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded)
{
    m_statsManager->loadUserData(std::move(room), std::move(onLoaded));
}

void ProfileManager::setAvatar(int code)
{
    // Setting the same code again sends no event. onMe writes m_avatar directly, so loading the
    // player does not announce a picture change either.
    if (code == m_avatar)
        return;
    m_avatar = code;
    dispatch(PICTURE_CHANGED);
}

std::string ProfileManager::pictureUrl()
{
    const auto player = me();
    return player ? m_friendManager->getFriendAvatar(player->id(), m_avatar) : std::string();
}

std::string ProfileManager::name() const
{
    const auto player = me();
    return player ? player->name() : std::string();
}

std::string ProfileManager::id() const
{
    const auto player = me();
    return player ? player->id() : std::string();
}

void ProfileManager::destroy()
{
    // A social answer that comes after this can still set m_avatar, but the caller's callback is
    // gone.
    m_onMe = nullptr;
    m_statsManager->destroy();
    m_friendManager->destroy();
}

} // namespace game
