/*
 * Builds the friend lists in steps. loadFriends clears the old lists and asks the social network;
 * onSocialFriends splits the answer into players and others and asks the room for the players'
 * status; onStatus takes the replies until none are left, and finishLoad then requests the weekly
 * steps, whose answer runs onLoaded. Status messages that arrive after loading pass through the
 * same handler and keep m_friends sorted. Changes are gathered in m_changed, which a timer turns
 * into CHANGE events.
 */
#include "game/menus/logic/players/FriendManager.h"

#include "game/menus/logic/UtcDate.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/social/SocialPlayerHandler.h"

#include <algorithm>

namespace game {

namespace {

// Positions of a friend's status reply.
constexpr int ID_INDEX = 0;
constexpr int NAME_INDEX = 1;
constexpr int XP_INDEX = 2;
constexpr int LEVEL_INDEX = 3;
constexpr int LAST_SEEN_INDEX = 4;
constexpr int AVATAR_INDEX = 5;
constexpr int TOTAL_COUNT_INDEX = 6;
constexpr int SENT_GIFT_INDEX = 7;
constexpr int REQUESTED_GIFT_INDEX = 8;
constexpr int GOLD_INDEX = 9;
// A shorter reply carries no friend data, just the remaining count at TOTAL_COUNT_ERROR_INDEX.
constexpr int FULL_LENGTH = 10;
constexpr int TOTAL_COUNT_ERROR_INDEX = 0;

} // namespace

void FriendManager::loadFriends(std::shared_ptr<vantorix::Room> room, std::function<void()> onLoaded)
{
    // destroy() works on m_room, so the handlers must leave the old room before the new one is
    // stored.
    if (m_room && m_room != room)
        destroy();
    m_room = std::move(room);
    m_onLoaded = std::move(onLoaded);
    m_friends.clear();
    m_friendsById.clear();
    m_friendsPlayers.clear();
    m_friendsNoPlayers.clear();
    m_changed = true;
    m_loaded = false;
    // Each load and each destroy() raises the number, so the answer to an earlier search no longer
    // matches and is dropped.
    const unsigned load = ++m_load;

    auto& services = vantorix::services();
    // A guest, or a session without a social manager, goes on with an empty list, so the load
    // still passes through finishLoad and the weekly steps.
    const auto social = services.isGuest() ? nullptr : services.getSocialManager();
    if (!social) {
        onSocialFriends({});
        return;
    }
    social->searchFriends(
        nullptr, false, runtime::bound(this, [this, load](const vantorix::SocialManager::Friends& list) {
            if (load == m_load)
                onSocialFriends(list.value_or(std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>>{}));
        }));
}

void FriendManager::onSocialFriends(const std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>>& list)
{
    std::vector<std::string> playing;
    for (const auto& record : list) {
        // These objects are separate from those in m_friendsById, which are made from status
        // replies; a change to one does not show in the other.
        auto social = std::make_shared<Friend>(record->id(), record->name(), record->getData("name").toText());
        social->setAvatarUrl(record->getPictureUrl());
        social->updateImageCache();
        if (record->getData("installed").toBool()) {
            playing.push_back(social->id());
            m_friendsPlayers.push_back(std::move(social));
        } else {
            social->setIsNoPlayer(true);
            m_friendsNoPlayers.push_back(std::move(social));
        }
    }
    if (playing.empty()) {
        finishLoad();
        return;
    }
    for (const auto type : {"friendOnline", "friendOffline"}) {
        // A reload in the same room skips destroy(), so removing first keeps the handler from
        // being registered twice.
        m_room->removeMessageHandler(type, this, &FriendManager::onStatus);
        m_room->addMessageHandler(type, this, &FriendManager::onStatus);
    }
    vantorix::MessageValues ids(playing.begin(), playing.end());
    m_room->sendValues("addFriends", std::move(ids));
}

void FriendManager::onStatus(const vantorix::MultiplayerMessage& message)
{
    if (message.length() >= FULL_LENGTH)
        applyFriendData(message);
    // After the load a message is just a live update, and its count no longer matters.
    if (m_loaded)
        return;
    const int left =
        message.length() >= FULL_LENGTH ? message.getInt(TOTAL_COUNT_INDEX) : message.getInt(TOTAL_COUNT_ERROR_INDEX);
    // A count of 2 or 1 keeps waiting; 0 marks the last reply.
    if (left == 0)
        finishLoad();
}

void FriendManager::applyFriendData(const vantorix::MultiplayerMessage& message)
{
    const std::string id = message.getString(ID_INDEX);
    const bool online = message.type() == "friendOnline";
    auto known = getFriendById(id);
    // For a known friend, only a switch between online and offline goes further; a repeat of the
    // same state leaves the data and m_changed alone.
    if (known && known->isOnline() == online)
        return;
    if (!known) {
        known = std::make_shared<Friend>(id, message.getString(NAME_INDEX));
        // The map and the list share one object, so an update found by id shows in the sorted list
        // too.
        m_friendsById.emplace(id, known);
        m_friends.push_back(known);
    }
    m_changed = true;
    known->setName(message.getString(NAME_INDEX));
    known->setIsOnline(online);
    known->setXp(message.getInt(XP_INDEX));
    known->setLevel(message.getInt(LEVEL_INDEX));
    known->setSentGift(message.getBoolean(SENT_GIFT_INDEX));
    known->setRequestedGift(message.getBoolean(REQUESTED_GIFT_INDEX));
    known->setAvatarUrl(getFriendAvatar(id, message.getInt(AVATAR_INDEX)));
    known->setGold(message.getInt(GOLD_INDEX));
    vantorix::services().getLogger().print(this, "friend gold " + std::to_string(known->gold()));
    // An empty date keeps the earlier value, while a text that parseUtcDate rejects clears it.
    if (const auto seen = message.getString(LAST_SEEN_INDEX); !seen.empty())
        known->setLastSeen(parseUtcDate(seen));
    // During the load the order can wait, as finishLoad sorts once for all replies.
    if (m_loaded)
        sortFriends();
    known->updateImageCache();
}

void FriendManager::finishLoad()
{
    m_loaded = true;
    sortFriends();
    m_changeTimer.every(CHANGE_INTERVAL, this, &FriendManager::onChangeTick);
    m_room->removeMessageHandler("weeklyProgressData", this, &FriendManager::onWeeklyProgress);
    m_room->addMessageHandler("weeklyProgressData", this, &FriendManager::onWeeklyProgress);
    m_room->send("getWeeklyProgressData");
}

void FriendManager::onWeeklyProgress(const vantorix::MultiplayerMessage& message)
{
    m_room->removeMessageHandler("weeklyProgressData", this, &FriendManager::onWeeklyProgress);
    // loadFriends does not reset this flag, so a later load keeps the first steps instead of
    // appending them again, and still reports that it is done.
    if (!m_weeklyProgressRead) {
        m_weeklyProgressRead = true;
        // Values come in pairs of friend count and bonus: 3, 50, 5, 100 gives two steps. An odd
        // value at the end is skipped.
        for (int at = 0; at + 1 < message.length(); at += 2)
            m_weeklyProgressData.push_back({message.getInt(at), message.getInt(at + 1)});
    }
    runtime::callOnce(m_onLoaded);
}

void FriendManager::onChangeTick()
{
    // The flag is cleared before the event goes out, so a change made by a listener is kept for
    // the next tick.
    if (!std::exchange(m_changed, false))
        return;
    dispatch(runtime::Event::CHANGE);
}

void FriendManager::sortFriends()
{
    // Level decides first and gold breaks ties: level 5 with 10 gold comes before level 4 with
    // 900. Friends equal in both keep their earlier order.
    std::stable_sort(m_friends.begin(), m_friends.end(), [](const auto& first, const auto& second) {
        if (first->level() != second->level())
            return first->level() > second->level();
        return first->gold() > second->gold();
    });
}

FriendManager::Friends FriendManager::selectableFriends() const
{
    auto friends = m_friendsNoPlayers;
    friends.insert(friends.end(), m_friendsPlayers.begin(), m_friendsPlayers.end());
    return friends;
}

// Negative codes pick special pictures, and the order of the tests matters. An id starting with
// "s" gets the portal picture for any negative code; for other ids -2 is male, -3 and below
// female, and -1 the social picture. A code such as 12 gives av_12.jpg.
std::string FriendManager::getFriendAvatar(const std::string& id, int avatar, bool update)
{
    const bool portal = id.starts_with("s");
    std::string address;
    if (avatar <= -1 && portal) {
        address = vantorix::contentURL("/avatar/portal.jpg");
    } else if (avatar <= -2) {
        address = vantorix::contentURL(std::string("/avatar/") + (avatar == -2 ? "male" : "female") + ".jpg");
    } else if (avatar == -1) {
        // An id starting with "f" loses its first two characters, so "fb123" gives "123". The min
        // keeps substr within range for the one-letter id "f", which gives an empty text.
        const std::string socialId = id.starts_with("f") ? id.substr(std::min<std::size_t>(2, id.size())) : id;
        // The id comes from other players' messages: encoded, it cannot change which address is fetched.
        address = vantorix::services().applicationData()["socialPictureRoot"].toText() + "/" +
                  runtime::percentEncoded(socialId) + "/picture?type=square";
        if (vantorix::isSecureURLResolver())
            address += "&return_ssl_resources=1";
    } else {
        address = vantorix::contentURL("/avatar/av_" + std::to_string(avatar) + ".jpg");
    }
    // An unchanged address leaves m_changed alone, which spares listeners a needless CHANGE.
    if (update)
        if (const auto known = getFriendById(id); known && known->avatarUrl() != address) {
            known->setAvatarUrl(address);
            m_changed = true;
        }
    return address;
}

std::shared_ptr<Friend> FriendManager::getFriendById(const std::string& id) const
{
    const auto found = m_friendsById.find(id);
    return found == m_friendsById.end() ? nullptr : found->second;
}

int FriendManager::maxActiveFriendsNeeded() const
{
    return m_weeklyProgressData.empty() ? 0 : m_weeklyProgressData.back().friendCount;
}

int FriendManager::numActiveTeammates() const
{
    return static_cast<int>(
        std::count_if(m_friends.begin(), m_friends.end(), [](const auto& each) { return each->isActive(); }));
}

void FriendManager::destroy()
{
    // Raising the number makes a pending social answer stale. The friend lists and weekly steps
    // stay readable after this call.
    ++m_load;
    if (m_room) {
        m_room->removeMessageHandler("weeklyProgressData", this, &FriendManager::onWeeklyProgress);
        m_room->removeMessageHandler("friendOnline", this, &FriendManager::onStatus);
        m_room->removeMessageHandler("friendOffline", this, &FriendManager::onStatus);
    }
    m_changeTimer.stop();
    m_onLoaded = nullptr;
}

} // namespace game
