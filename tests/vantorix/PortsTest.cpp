#include "vantorix/achievements/Goal.h"
#include "vantorix/ad/AdManager.h"
#include "vantorix/login/LoginManager.h"
#include "vantorix/messages/MessagesManager.h"
#include "vantorix/persistence/PersistenceObject.h"
#include "vantorix/social/SocialManager.h"

#include <gmock/gmock.h>

namespace vantorix {
namespace {

/// Exposes the ends of a login, as an adapter reaches them.
struct Login : LoginManager {
    using LoginManager::sendLoginErrorEvent;
    using LoginManager::sendLoginEvent;
};

TEST(LoginManagerTest, ALoginEndsInOneCallbackAtMost)
{
    Login login;
    int ok = 0;
    std::vector<std::string> errors;
    login.login(
        nullptr, [&] { ++ok; }, [&](const std::string& text) { errors.push_back(text); });
    login.sendLoginEvent();
    EXPECT_EQ(ok, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("loginData can't be null."));

    login.login(
        std::make_shared<LoginData>(), [&] { ++ok; }, [&](const std::string& text) { errors.push_back(text); });
    login.sendLoginEvent();
    login.sendLoginErrorEvent("late");
    login.sendLoginEvent();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(errors.size(), 1u);
    login.login(nullptr, {}, {});
}

/// A stored object with data of the test's choosing.
struct Stored : PersistenceObject {
    explicit Stored(runtime::Value data) : PersistenceObject("PlayerObjects", "me") { m_data = std::move(data); }
};

TEST(PersistenceObjectTest, PathsReadNestedValuesAndEmptyOnesAsNull)
{
    const auto stored = [](runtime::Value b) { return Stored(runtime::Record{{"a", runtime::Record{{"b", b}}}}); };
    EXPECT_EQ(stored(5).getData("a.b").toNumber(), 5);
    for (const runtime::Value& empty : {runtime::Value(0), runtime::Value(""), runtime::Value(false)})
        EXPECT_TRUE(stored(empty).getData("a.b").isNull());
    EXPECT_TRUE(Stored(runtime::Record{}).getData("a.b").isNull());
}

struct Social : SocialManager {
    std::shared_ptr<Feed> createFeed(const std::string&, runtime::Record) override
    {
        return registerFeed(std::make_shared<Feed>());
    }
};

TEST(SocialManagerTest, DestroyEndsEveryFeedItMade)
{
    Social social;
    const auto first = social.createFeed("friends", {});
    const auto second = social.createFeed("timeline", {});
    social.destroy();
    EXPECT_TRUE(social.disposed());
    EXPECT_TRUE(first->disposed());
    EXPECT_TRUE(second->disposed());
}

struct Consumer : SocialMessageConsumer {
    void consume(const std::string& filter) override { filters.push_back(filter); }
    std::vector<std::string> filters;
};

TEST(MessagesManagerTest, AnAbsentConsumerIsNotAdded)
{
    MessagesManager messages;
    const auto consumer = std::make_shared<Consumer>();
    messages.addMessageConsumer(nullptr);
    messages.addMessageConsumer(consumer);
    messages.consumeFriendsMessages("gift");
    EXPECT_THAT(consumer->filters, ::testing::ElementsAre("gift"));
}

struct Adverts : AdManager {
    using AdManager::triggerInterstitialCompleteHandler;
};

TEST(AdManagerTest, AnInterstitialCallbackRunsOnce)
{
    Adverts adverts;
    int done = 0;
    adverts.showInterstitial("start", [&] { ++done; });
    adverts.triggerInterstitialCompleteHandler();
    adverts.triggerInterstitialCompleteHandler();
    adverts.showInterstitial("match");
    adverts.triggerInterstitialCompleteHandler();
    EXPECT_EQ(done, 1);
    Goal().accomplish();
}

} // namespace
} // namespace vantorix
