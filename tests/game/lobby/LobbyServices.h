#pragma once

#include "game/Services/Resources/PIOFB/LocalURLResolver.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Scheduler.h"
#include "support/LoopbackRoom.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/achievements/AchievementManager.h"
#include "vantorix/debug/ILogAppender.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/messages/MessagesManager.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/notifications/INotificationManager.h"
#include "vantorix/pay/PayManager.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIManager.h"

#include <gmock/gmock.h>

namespace game::testing {

/// The rooms port as the backend would be, answered by the test: each request waits in a list.
struct ScriptedRooms : vantorix::RoomsManager {
    struct Listing {
        std::shared_ptr<vantorix::Room> request;
        RoomListCallback onOk;
        vantorix::ErrorCallback onErr;
    };
    struct Join {
        std::shared_ptr<vantorix::Room> request;
        RoomCallback onOk;
        vantorix::ErrorCallback onErr;
        // True when the request came through createJoinRoom, false for joinRoom; both kinds wait
        // in the same list, in the order they were made.
        bool creates;
    };

    void listRooms(const std::shared_ptr<vantorix::Room>& request, int, int, RoomListCallback onOk,
                   vantorix::ErrorCallback onErr) override
    {
        listings.push_back({request, std::move(onOk), std::move(onErr)});
    }
    void joinRoom(const std::shared_ptr<vantorix::Room>& request, RoomCallback onOk,
                  vantorix::ErrorCallback onErr) override
    {
        joins.push_back({request, std::move(onOk), std::move(onErr), false});
    }
    void createJoinRoom(const std::shared_ptr<vantorix::Room>& request, RoomCallback onOk,
                        vantorix::ErrorCallback onErr) override
    {
        joins.push_back({request, std::move(onOk), std::move(onErr), true});
    }

    /// Answers the oldest listing with match rooms holding these numbers of players.
    void answerListing(std::vector<int> players)
    {
        // The listing leaves the list before its callback runs, so a callback that asks for
        // another listing appends to a list already in order. Passing {3, 0} answers with two
        // rooms of the requested type, holding 3 and 0 players; an empty vector answers that there
        // are no rooms.
        auto listing = takeFront(listings);
        std::vector<std::shared_ptr<vantorix::Room>> rooms;
        rooms.reserve(players.size());
        for (const int count : players)
            rooms.push_back(std::make_shared<vantorix::Room>("m", listing.request->type(), runtime::Value(), count));
        listing.onOk(rooms);
    }
    void failListing() { takeFront(listings).onErr("refused"); }

    /// The oldest join of rooms of that type.
    Join takeJoin(std::string_view type)
    {
        // Searches by type because joins for different rooms can wait at once; after a start, for
        // example, the challenges room waits beside a match room.
        const auto found =
            std::find_if(joins.begin(), joins.end(), [&](const auto& join) { return join.request->type() == type; });
        // The expectation records which type was missing, and the throw ends the test before the
        // end iterator could be dereferenced.
        EXPECT_NE(found, joins.end()) << type;
        if (found == joins.end())
            throw std::logic_error("no join waits");
        // Moved out before the erase, which invalidates the iterator.
        Join join = std::move(*found);
        joins.erase(found);
        return join;
    }

    // Removes and returns the oldest entry. An empty list fails the test and throws, since there
    // is nothing to return.
    template <class T>
    static T takeFront(std::vector<T>& list)
    {
        EXPECT_FALSE(list.empty());
        if (list.empty())
            throw std::logic_error("nothing is waiting");
        T front = std::move(list.front());
        list.erase(list.begin());
        return front;
    }

    std::vector<Listing> listings;
    std::vector<Join> joins;
};

/// A store that keeps each purchase until the test ends it.
struct ScriptedPay : vantorix::PayManager {
    // Opens the base's stored record to the tests, which can then check what a purchase contained.
    struct Bought : vantorix::Item {
        using Item::Item;
        const runtime::Record& data() const { return m_data; }
    };
    std::shared_ptr<vantorix::Item> createItem(const std::string& type, runtime::Record data) override
    {
        return std::make_shared<Bought>(type, std::move(data));
    }
    // Purchases pile up in the list, but there is one pair of callbacks: a second buy replaces
    // those of the first, so end a purchase before starting the next if both results matter. An
    // item not made by createItem is stored as null.
    void buy(const std::shared_ptr<vantorix::Item>& item, vantorix::DoneCallback onOk,
             vantorix::DoneCallback onErr) override
    {
        bought.push_back(std::dynamic_pointer_cast<Bought>(item));
        this->onOk = std::move(onOk);
        this->onErr = std::move(onErr);
    }

    std::vector<std::shared_ptr<Bought>> bought;
    vantorix::DoneCallback onOk;
    vantorix::DoneCallback onErr;
};

/// An achievement that is only its record.
struct PlainAchievement : vantorix::Achievement {
    std::string id() const override { return achievementId; }
    bool isAccomplished() const override { return accomplished; }
    void setIsAccomplished(bool value) override { accomplished = value; }
    std::string type() const override { return roomId; }
    std::string name() const override { return nameKey; }
    runtime::Value rewards() const override { return rewardsRecord; }
    int orderId() const override { return order; }
    // Counts the calls and leaves onDone uncalled, so code waiting for a loaded achievement keeps
    // waiting.
    void load(LoadCallback /*onDone*/) override { ++loads; }

    std::string achievementId, roomId, nameKey;
    bool accomplished = false;
    runtime::Value rewardsRecord;
    int order = 0;
    int loads = 0;
};

struct PlainAchievements : vantorix::AchievementManager {
    std::shared_ptr<vantorix::Achievement> createAchievement(const std::string& id, const std::string& type,
                                                             const std::string& nameKey, bool isAccomplished,
                                                             int orderId, runtime::Value rewards) override
    {
        auto achievement = std::make_shared<PlainAchievement>();
        achievement->achievementId = id;
        achievement->roomId = type;
        achievement->nameKey = nameKey;
        achievement->accomplished = isAccomplished;
        achievement->order = orderId;
        achievement->rewardsRecord = std::move(rewards);
        return achievement;
    }
};

/// A player as the social network describes them.
struct PlainPlayer : vantorix::SocialPlayerHandler {
    PlainPlayer(std::string id, std::string name, runtime::Record data = {})
        : playerId(std::move(id)), record(std::move(data))
    {
        // The name belongs to the base class, so it cannot be set in the initializer list.
        m_name = std::move(name);
    }
    std::string id() const override { return playerId; }
    std::string gender() const override { return record.contains("gender") ? record.at("gender").toText() : ""; }
    std::string getPictureUrl(const std::string&) const override { return "pictures/" + playerId; }
    runtime::Value getData(std::string_view key) const override
    {
        // A missing key gives an empty value instead of an exception, so a test lists just the
        // fields it cares about.
        const auto found = record.find(key);
        return found == record.end() ? runtime::Value() : found->second;
    }
    runtime::Value additionalData() const override { return runtime::Value(record); }
    void publishScore(int score) override { scores.push_back(score); }
    std::vector<int> scores;

    std::string playerId;
    runtime::Record record;
};

/// The social network, answered by the test.
struct ScriptedSocial : vantorix::SocialManager {
    // The callback stays stored after it has been called, so a test can answer the same request
    // twice or late. A new request overwrites it.
    void getMe(MeCallback onDone) override { onMe = std::move(onDone); }
    void searchFriends(const vantorix::FriendFilter*, bool, FriendsCallback onDone) override
    {
        onFriends = std::move(onDone);
    }
    MeCallback onMe;
    FriendsCallback onFriends;
};

/// The device's reminders, kept in a list.
struct KeptNotifications : vantorix::INotificationManager {
    void notifyUser(const vantorix::INotification& notification) override { scheduled.push_back(notification); }
    void cancel(const std::string& id) override
    {
        std::erase_if(scheduled, [&](const auto& each) { return each.id == id; });
    }
    void cancelAll() override { scheduled.clear(); }
    // Hands the opened reminder over once; a second call finds nothing.
    std::optional<std::string> consumeNotification() override { return std::exchange(opened, std::nullopt); }

    std::vector<vantorix::INotification> scheduled;
    std::optional<std::string> opened;
};

/// The locator of a device whose backend the test plays.
/// The social request dialog, answered by the test.
struct ScriptedMessages : vantorix::MessagesManager {
    struct Sent {
        std::string type;
        runtime::Record data;
        vantorix::SocialMessage::Callback answer;
    };
    struct Message : vantorix::SocialMessage {
        using SocialMessage::SocialMessage;
        runtime::Record data() const { return m_data; }
        Callback callback() const { return m_callback; }
    };
    std::shared_ptr<vantorix::SocialMessage> createMessage(const std::string& type, runtime::Record data,
                                                           vantorix::SocialMessage::Callback callback) override
    {
        return std::make_shared<Message>(type, std::move(data), std::move(callback));
    }
    void sendMessage(const std::shared_ptr<vantorix::SocialMessage>& message) override
    {
        // The cast to a reference throws std::bad_cast for a message that createMessage did not
        // make.
        const auto& request = dynamic_cast<const Message&>(*message);
        sent.push_back({request.type(), request.data(), request.callback()});
    }
    /// Answers the oldest open request as the network does: its id and the recipients as one text.
    void answer(const std::string& request, const std::string& to)
    {
        // At least one request must be open. It is taken off the list before its callback runs, so
        // a message sent from inside the callback does not disturb it.
        auto open = std::move(sent.front());
        sent.erase(sent.begin());
        open.answer(runtime::Record{{"request", request}, {"to", to}});
    }
    std::vector<Sent> sent;
};

struct LobbyServices : vantorix::ServiceResolver {
    std::shared_ptr<vantorix::RoomsManager> getRoomsManager() const override { return rooms; }
    std::shared_ptr<vantorix::PayManager> getPayManager() const override { return pay; }
    std::shared_ptr<vantorix::AdManager> getAdManager() const override { return nullptr; }
    std::shared_ptr<vantorix::AnalyticManager> getAnalyticManager() const override { return nullptr; }
    std::shared_ptr<vantorix::SocialManager> getSocialManager() const override { return social; }
    std::shared_ptr<vantorix::SocialPlayerHandler> getMySocialPlayerHandler() const override { return me; }
    std::shared_ptr<vantorix::MessagesManager> getMessagesManager() const override { return messages; }
    std::shared_ptr<vantorix::UIManager> getUIManager() const override { return ui; }
    std::shared_ptr<vantorix::SoundManager> getSoundManager() const override { return sounds; }
    std::shared_ptr<vantorix::IOCManager> getIOCManager() const override { return ioc; }
    std::shared_ptr<vantorix::INotificationManager> getNotificationManager() const override { return notifications; }
    std::shared_ptr<vantorix::URLResolver> getURLResolver() const override { return urlResolver; }
    bool isGuest() const override { return guest; }
    runtime::Value extraParameters() const override { return launchParameters; }
    void login(const runtime::Value& params, vantorix::DoneCallback onDone) override
    {
        logins.push_back(params);
        // The login stays open until the test calls onLoggedIn; the list of parameters shows how
        // many times, and how, a login was tried.
        onLoggedIn = std::move(onDone);
    }
    runtime::Value applicationData() const override
    {
        // Built anew on each call, so a site set before the lobby starts is the one it sees. The
        // server version is also the ending of the challenge rooms' type names, as in
        // "ChallengesRoomV010300".
        return runtime::Record{{"contentRoot", "content_mobile_android"},
                               {"version", "1.3.0"},
                               {"site", site},
                               {"server-version", "V010300"},
                               {"socialPictureRoot", "social-pictures"}};
    }

    std::shared_ptr<ScriptedRooms> rooms = std::make_shared<ScriptedRooms>();
    std::shared_ptr<ScriptedPay> pay = std::make_shared<ScriptedPay>();
    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
    std::shared_ptr<ScriptedMessages> messages = std::make_shared<ScriptedMessages>();
    std::shared_ptr<PlainPlayer> me;
    std::shared_ptr<vantorix::UIManager> ui;
    std::shared_ptr<vantorix::SoundManager> sounds;
    std::shared_ptr<vantorix::IOCManager> ioc;
    std::shared_ptr<KeptNotifications> notifications = std::make_shared<KeptNotifications>();
    std::shared_ptr<vantorix::URLResolver> urlResolver = std::make_shared<LocalURLResolver>();
    bool guest = false;
    std::string site = "mobile";
    runtime::Value launchParameters = runtime::Record{};
    std::vector<runtime::Value> logins;
    vantorix::DoneCallback onLoggedIn;
};

/// A locator whose backend the test plays, and the service room.
/// The texts of the log's "MESSAGE" entries, in order.
struct LoggedMessages : vantorix::ILogAppender {
    void addLogMessage(const std::string& type, const std::string& /*reporter*/, const std::string& message) override
    {
        if (type == "MESSAGE")
            texts.push_back(message);
    }
    /// Hears the locator's logger from now on.
    static std::shared_ptr<LoggedMessages> of(vantorix::ServiceResolver& services)
    {
        auto log = std::make_shared<LoggedMessages>();
        // Registered before startup, so that the log is already listening when the logger starts.
        services.getLogger().registerListener(log);
        services.getLogger().startup();
        return log;
    }
    std::vector<std::string> texts;
};

// Ties the global locator to the life of one test. The members are built before the constructor's
// body installs them, and the destructor's body clears the locator before they are destroyed, so
// the locator is not left holding a finished test's services.
struct LobbyWorld {
    LobbyWorld() { vantorix::ServiceResolver::initialize(services, nullptr, true); }
    ~LobbyWorld() { vantorix::ServiceResolver::initialize(nullptr, nullptr, true); }

    std::shared_ptr<LobbyServices> services = std::make_shared<LobbyServices>();
    /// The receiver of the test's own listeners.
    std::shared_ptr<runtime::Object> ears = std::make_shared<runtime::Object>();
    // Keeps what the code sends in its list of sent messages; receive() plays a message from the
    // server.
    std::shared_ptr<support::LoopbackRoom> serviceRoom =
        std::make_shared<support::LoopbackRoom>("service", "ServiceRoom9");
};

/// A fresh clock and locator for each test, with every uncaught error failing it.
struct LobbyTest : ::testing::Test, LobbyWorld {
    LobbyTest() { runtime::Scheduler::instance().reset(); }
    // Derived fixtures have already run their destructors here, so errors raised during their
    // teardown fail the test too.
    ~LobbyTest() override
    {
        runtime::Scheduler::instance().reset();
        EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty());
    }
};

} // namespace game::testing
