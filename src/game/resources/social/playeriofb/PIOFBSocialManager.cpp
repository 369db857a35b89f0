/*
 * Builds the signed-in player and the friends list in steps, each started by the answer to the one
 * before. getMe() asks the graph for the profile, onProfile() loads the player object by the login
 * id, and onMeLoaded() joins the two in a handler. searchFriends() asks for the friends,
 * onFriends() parts those with a stored object to load from the rest, and onFriendLoaded() answers
 * once the last load is back. The caller's callbacks wait in members meanwhile, and a step that
 * finds the manager disposed stops without answering.
 */
#include "game/resources/social/playeriofb/PIOFBSocialManager.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/fb/GraphClient.h"
#include "game/resources/social/feeds/FBIOSFeed.h"
#include "game/resources/social/playeriofb/FriendRegister.h"
#include "game/resources/social/playeriofb/PIOFBSocialPlayerHandler.h"
#include "runtime/core/Scheduler.h"
#include "vantorix//ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/login/LoginManager.h"
#include "vantorix/persistence/PersistenceFactory.h"

namespace game {

using vantorix::PersistenceObject;

PIOFBSocialManager::PIOFBSocialManager() = default;

void PIOFBSocialManager::getMe(MeCallback onDone)
{
    m_onMe = std::move(onDone);
    const auto& graph = DeviceServices::current().graph;
    // Answered later rather than here, so the callback does not run inside getMe() itself.
    if (!graph)
        return runtime::later(this, [this] { runtime::callOnce(m_onMe, nullptr); });
    graph->request("/me", GraphClient::Method::Get, m_meOptions, runtime::bound(this, &PIOFBSocialManager::onProfile));
}

void PIOFBSocialManager::onProfile(const runtime::Value& profile)
{
    if (disposed())
        return;
    if (!profile.isRecord())
        return runtime::callOnce(m_onMe, nullptr);
    // Kept until the player object has loaded; onMeLoaded() then moves it into the handler and
    // leaves this member empty.
    m_profile = profile;
    auto& services = vantorix::services();
    services.getPersistenceAPI()
        ->createPlayerObject(services.getLoginManager()->authenticationData()->id())
        ->loadPlayerObject(runtime::bound(this, &PIOFBSocialManager::onMeLoaded));
}

void PIOFBSocialManager::onMeLoaded(const std::shared_ptr<PersistenceObject>& object)
{
    if (disposed())
        return;
    if (object)
        m_me = std::make_shared<PIOFBSocialPlayerHandler>(object, std::exchange(m_profile, {}));
    runtime::callOnce(m_onMe, object ? m_me : nullptr);
}

void PIOFBSocialManager::searchFriends(const vantorix::FriendFilter*, bool withStoredData, FriendsCallback onDone)
{
    if (m_friends) {
        if (onDone)
            onDone(m_friends);
        return;
    }
    m_withStoredData = withStoredData;
    m_onFriends = std::move(onDone);
    // Set before the request goes out, because a list that is present is what marks the search as
    // made.
    m_friends.emplace();
    const auto& graph = DeviceServices::current().graph;
    if (!graph)
        return runtime::later(this, [this] { answerFriends(std::nullopt); });
    graph->request("/me/friends", GraphClient::Method::Get, m_friendOptions,
                   runtime::bound(this, &PIOFBSocialManager::onFriends));
}

void PIOFBSocialManager::onFriends(const runtime::Value& answer)
{
    if (disposed())
        return;
    const auto& records = answer["data"].list();
    if (records.empty())
        return answerFriends(std::nullopt);
    std::vector<std::string> stored;
    for (const auto& record : records) {
        // With stored data wanted, an installed friend with id "42" is loaded under the key
        // "fb42". Without it, installed friends are listed from their record like the others.
        if (m_withStoredData && record["installed"].toBool()) {
            const auto key = "fb" + record["id"].toText();
            // onFriendLoaded() finds the record again by the loaded object's key.
            m_friendRecords[key] = record;
            stored.push_back(key);
        } else {
            m_friendsWithoutGame.push_back(std::make_shared<FriendRegister>(record));
        }
    }
    if (!m_withStoredData)
        m_friends = m_friendsWithoutGame;
    if (stored.empty())
        return answerFriends(m_friendsWithoutGame);
    // The count must be complete before the first load starts, or a load that answered at once
    // would count down from the wrong number.
    m_pendingLoads = static_cast<int>(stored.size());
    const auto& persistence = vantorix::services().getPersistenceAPI();
    for (const auto& key : stored)
        persistence->createPlayerObject(key)->load(runtime::bound(this, &PIOFBSocialManager::onFriendLoaded));
}

void PIOFBSocialManager::onFriendLoaded(const std::shared_ptr<PersistenceObject>& object)
{
    if (disposed())
        return;
    if (object)
        m_friends->push_back(std::make_shared<PIOFBSocialPlayerHandler>(object, m_friendRecords[object->key()]));
    // A failed load adds no friend but still counts, so it cannot hold up the answer. With three
    // loads, the first two return here and the third goes on.
    if (--m_pendingLoads > 0)
        return;
    // The friends without the game are added to a copy, so m_friends itself keeps only the loaded
    // ones.
    auto all = *m_friends;
    all.insert(all.end(), m_friendsWithoutGame.begin(), m_friendsWithoutGame.end());
    answerFriends(std::move(all));
}

void PIOFBSocialManager::answerFriends(Friends friends)
{
    runtime::callOnce(m_onFriends, friends);
}

std::shared_ptr<vantorix::Feed> PIOFBSocialManager::createFeed(const std::string& type, runtime::Record data)
{
    std::shared_ptr<vantorix::Feed> feed;
    // The container may supply another kind of feed under this name; FBIOSFeed is the default when
    // it gives none.
    if (const auto& container = vantorix::services().getIOCManager())
        feed = container->instantiateObject<vantorix::Feed>("Feed");
    if (!feed)
        feed = std::make_shared<FBIOSFeed>();
    feed->initialize(type, std::move(data));
    return registerFeed(std::move(feed));
}

} // namespace game
