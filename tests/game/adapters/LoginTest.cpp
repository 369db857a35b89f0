/*
 * Walks the login from the first start to later runs, with a scripted server, a fake graph and
 * fake dialogs in place of the network and the screen. A login sends a connect frame, and its
 * completion raises m_logins; the dialogs record what the player would have seen. Answers come
 * through the scheduler, so tests call settle() after a step that waits for one. restart() gives
 * the next run a new resolver and empty dialogs, while the received frames, m_logins and the
 * stored settings go on, so later counts include earlier runs.
 */
#include "DeviceFakes.h"
#include "ScriptedServer.h"
#include "game/GameWiring.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"
#include "game/resources/login/playerio/PIOLoginManager.h"
#include "game/util/fb/FBTimelineManagerImpl.h"
#include "runtime/display/Stage.h"
#include "runtime/services/EncryptedStore.h"
#include "runtime/services/Environment.h"
#include "runtime/services/SharedRecord.h"
#include "support/TemporaryProfile.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/messages/MessagesManager.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/util/XmlElement.h"

namespace game {
namespace {

using adapters::ScriptedServer;
using protocol::FrameKind;
using testing::ElementsAre;

/// A run of the game up to its login; `restart` ends it and starts the next run on the same device.
struct Login : support::TemporaryProfile, runtime::Object {
    Login()
    {
        // Set before the first restart(), so that logins connect to the scripted server. The maker
        // holds this, which is why the destructor clears it.
        PIOLoginManager::setClientMaker([this] { return m_server.client(); });
        DeviceServices::current().graph = m_graph;
        // The social player is built from this: id 1001 becomes fb1001 and the shown name is the
        // first_name, Ann, not Ann Lee.
        m_graph->m_answers["/me"] = runtime::Record{{"id", "1001"}, {"first_name", "Ann"}, {"name", "Ann Lee"}};
        restart();
    }

    ~Login() override
    {
        // Drops the resolver from the static locator, which was also given the address of m_stage,
        // before the members are destroyed.
        vantorix::ServiceResolver::initialize(nullptr, nullptr, false);
        PIOLoginManager::setClientMaker(nullptr);
        DeviceServices::current() = {};
    }

    void restart()
    {
        m_dialogs = std::make_shared<adapters::FakeLoginDialogs>();
        m_resolver = std::make_shared<PIOIOSServiceResolver>();
        m_resolver->setLoginDialogs(m_dialogs);
        vantorix::ServiceResolver::initialize(m_resolver, &m_stage, true);
        m_resolver->init(nullptr);
    }

    /// What the lobby passes on a start: the stored login settings.
    void loginAsStored()
    {
        const auto settings = runtime::SharedRecord::open(PIOIOSLoginManager::SETTINGS);
        login(settings->data());
    }

    void login(const runtime::Value& params)
    {
        m_resolver->login(params, [this] { ++m_logins; });
    }

    /// The first start's choice of playing as a guest, and the guest dialog filled in.
    void signUpAsGuest(const std::string& gender, const std::string& name)
    {
        login(runtime::Record{{"loginMode", "guess"}});
        // login() must have opened the dialog by now, since m_open has no handler otherwise. The
        // dialog closes after a delay, so the time is moved on by CLOSE_DELAY for the login to
        // finish.
        m_dialogs->m_open.onPlay(gender, name);
        settle(PIOIOSLoginManager::CLOSE_DELAY);
    }

    void settle(runtime::Milliseconds span = 0) { runtime::Scheduler::instance().advance(span); }

    std::vector<protocol::Frame> sent(FrameKind kind) const
    {
        // Keeps the order of arrival across restarts, so at(0) is the first run's frame of that
        // kind and at(1) the next.
        std::vector<protocol::Frame> frames;
        std::ranges::copy_if(m_server.m_received, std::back_inserter(frames),
                             [kind](const auto& frame) { return frame.kind == kind; });
        return frames;
    }

    std::shared_ptr<vantorix::SocialPlayerHandler> me()
    {
        std::shared_ptr<vantorix::SocialPlayerHandler> found;
        m_resolver->getSocialManager()->getMe([&](const auto& handler) { found = handler; });
        settle();
        return found;
    }

    ScriptedServer m_server;
    runtime::Stage m_stage;
    std::shared_ptr<adapters::FakeGraph> m_graph = std::make_shared<adapters::FakeGraph>();
    std::shared_ptr<adapters::FakeLoginDialogs> m_dialogs;
    std::shared_ptr<PIOIOSServiceResolver> m_resolver;
    int m_logins = 0;
};

TEST_F(Login, AGuestNamesThemselvesOnceAndIsLetInWithoutADialogNextTime)
{
    login(runtime::Record{{"loginMode", "guess"}});
    EXPECT_THAT(m_dialogs->m_seen, ElementsAre("guest dialog /"));
    m_dialogs->m_open.onPlay("female", "Ann");
    settle(PIOIOSLoginManager::CLOSE_DELAY);
    EXPECT_EQ(m_logins, 1);
    EXPECT_THAT(m_dialogs->m_seen, ElementsAre("guest dialog /", "loading Connecting...", "closed"));

    const auto first = sent(FrameKind::GuestLogin).at(0).text;
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{40}"));
    // Needs its own check because f and b are hex digits too, so the pattern alone would let
    // through an id with the mark of a social player.
    EXPECT_FALSE(first.starts_with("fb"));
    EXPECT_TRUE(m_resolver->isGuest());
    // A guest gets a rooms manager but no messages manager; the social login test expects one.
    EXPECT_EQ(m_resolver->getMessagesManager(), nullptr);
    ASSERT_NE(m_resolver->getRoomsManager(), nullptr);
    const auto guest = me();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->id(), first);
    EXPECT_EQ(guest->name(), "Ann");
    EXPECT_EQ(guest->gender(), "female");
    EXPECT_EQ(m_resolver->getMySocialPlayerHandler(), guest);
    FBTimelineManagerImpl().handleLevelUp(2);
    // Also holds for an empty list: the point is that a guest's new level posts nothing to the
    // graph.
    EXPECT_THAT(m_graph->m_requests, testing::Each(testing::Not(testing::StartsWith("POST"))));

    restart();
    loginAsStored();
    settle();
    EXPECT_EQ(m_logins, 2);
    EXPECT_TRUE(m_dialogs->m_seen.empty());
    EXPECT_EQ(sent(FrameKind::GuestLogin).at(1).text, first);
    EXPECT_EQ(me()->name(), "Ann");
}

TEST_F(Login, ABadWordInAGuestsNameIsStoredAndSentFiltered)
{
    signUpAsGuest("male", "fuck you");
    EXPECT_EQ(me()->name(), "**** you");

    restart();
    login(runtime::Record{{"loginMode", "guess"}});
    // Passing the mode alone, not the stored settings, opens the dialog again. It shows the stored
    // guest with enabled false, and the name in it is the filtered one.
    EXPECT_THAT(m_dialogs->m_seen, ElementsAre("guest dialog male/**** you greyed"));
}

TEST_F(Login, ASocialPlayerSignsInOnceAndIsLetInWithoutADialogNextTime)
{
    const auto device = std::make_shared<adapters::FakeSocialLogin>();
    DeviceServices::current().socialLogin = device;
    login(runtime::Record{{"loginMode", "facebook"}});
    EXPECT_FALSE(m_resolver->isGuest());
    EXPECT_THAT(device->m_asked, ElementsAre("email/publish_actions"));
    device->signIn("token-ann");
    settle();

    EXPECT_EQ(m_logins, 1);
    EXPECT_EQ(sent(FrameKind::SocialLogin).at(0).text, "token-ann");
    EXPECT_EQ(m_resolver->getLoginManager()->authenticationData()->id(), "fb1001");
    EXPECT_EQ(m_graph->m_token, "token-ann");
    EXPECT_NE(m_resolver->getMessagesManager(), nullptr);
    const auto player = me();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->id(), "fb1001");
    EXPECT_EQ(player->name(), "Ann");

    restart();
    loginAsStored();
    settle();
    EXPECT_EQ(m_logins, 2);
    // The fake device still holds its token, so the second run logs in without asking for
    // permissions again.
    EXPECT_EQ(device->m_asked.size(), 1u);
    EXPECT_TRUE(m_dialogs->m_seen.empty());
    EXPECT_EQ(sent(FrameKind::SocialLogin).size(), 2u);
}

TEST_F(Login, BothConnectsCarryThePartnerFromTheLaunch)
{
    m_resolver->setExtraParameters(runtime::Record{{"partnerId", "p1"}});
    signUpAsGuest("female", "Ann");
    EXPECT_EQ(sent(FrameKind::GuestLogin).at(0).partner, "p1");
    EXPECT_TRUE(sent(FrameKind::GuestLogin).at(0).segments.empty());

    const auto device = std::make_shared<adapters::FakeSocialLogin>();
    DeviceServices::current().socialLogin = device;
    login(runtime::Record{{"loginAsFacebook", true}});
    device->signIn("token-ann");
    settle();
    const auto social = sent(FrameKind::SocialLogin).at(0);
    EXPECT_EQ(social.partner, "p1");
    EXPECT_THAT(social.segments, ElementsAre("version:1.2.0", "platform:android"));
}

TEST_F(Login, EveryWayASocialLoginCanFailEndsInTheGuestDialog)
{
    const auto device = std::make_shared<adapters::FakeSocialLogin>();
    const auto web = std::make_shared<adapters::FakeWebLogin>();
    // Four endings of an attempt: the player cancels, the sign-in reports an error, it yields a
    // token that leads to no login, and the device offers no sign-in, which leaves the web page.
    const std::vector<std::function<void()>> failures = {
        [&] { device->m_handlers.onCancelled(); },
        [&] { device->m_handlers.onFailed("no network"); },
        [&] { device->signIn("token-nobody"); },
        [&] { DeviceServices::current().socialLogin = nullptr; },
    };
    for (const auto& fail : failures) {
        DeviceServices::current().socialLogin = device;
        DeviceServices::current().webSocialLogin = web;
        restart();
        login(runtime::Record{{"loginAsFacebook", true}});
        fail();
        // Taking the device sign-in away affects a new attempt, so this round logs in once more
        // and goes by way of the web page, where the fake player leaves without signing in.
        if (!DeviceServices::current().socialLogin)
            login(runtime::Record{{"loginAsFacebook", true}});
        settle();
        EXPECT_THAT(m_dialogs->m_seen, ElementsAre("guest dialog /"));
        EXPECT_EQ(m_logins, 0);
    }
    // The web page is shown once per attempt, not again and again.
    EXPECT_EQ(web->m_pagesShown, 1);
}

TEST_F(Login, ALateFailureOfASupersededAttemptChangesNothing)
{
    const auto device = std::make_shared<adapters::FakeSocialLogin>();
    DeviceServices::current().socialLogin = device;
    login(runtime::Record{{"loginAsFacebook", true}});
    signUpAsGuest("female", "Ann");
    ASSERT_EQ(m_logins, 1);
    const auto seen = m_dialogs->m_seen;

    // Belongs to the social attempt that the guest login replaced. For a current attempt this same
    // call would open the guest dialog.
    device->m_handlers.onCancelled();
    settle();
    EXPECT_EQ(m_dialogs->m_seen, seen);
    EXPECT_TRUE(m_resolver->isGuest());
    EXPECT_EQ(m_logins, 1);
}

TEST_F(Login, AFailedGuestConnectOffersTheStoredGuestAndPlayTriesAgain)
{
    signUpAsGuest("female", "Ann");

    restart();
    // Makes guest connects fail until the list is cleared; their frames are still recorded.
    m_server.m_failing = {FrameKind::GuestLogin};
    loginAsStored();
    settle();
    // The stored guest is offered greyed, so Play repeats the connect for the same guest.
    EXPECT_THAT(m_dialogs->m_seen, ElementsAre("guest dialog female/Ann greyed"));
    m_server.m_failing.clear();
    m_dialogs->m_open.onPlay("female", "Ann");
    settle(PIOIOSLoginManager::CLOSE_DELAY);
    EXPECT_EQ(m_logins, 2);
}

TEST_F(Login, ComingBackToTheForegroundStartsAPendingGuestConnectOver)
{
    signUpAsGuest("female", "Ann");

    restart();
    m_server.m_failing = {FrameKind::GuestLogin};
    loginAsStored();
    settle();
    m_server.m_failing.clear();
    // The resolver was given this stage in restart(). The first return to the foreground repeats
    // the failed connect; the second finds nothing pending and sends nothing.
    m_stage.dispatch(runtime::Event::ACTIVATE);
    settle();
    m_stage.dispatch(runtime::Event::ACTIVATE);
    settle();
    EXPECT_EQ(m_logins, 2);
    // One from the sign-up, one that failed and one repeated.
    EXPECT_EQ(sent(FrameKind::GuestLogin).size(), 3u);
}

TEST_F(Login, TheWiringBuildsTheLocatorAndTheServicesOfEachLogin)
{
    // Leaves stored settings behind, which the login at the end needs to pass without a dialog;
    // the resolver built here is given no dialogs.
    signUpAsGuest("female", "Ann");

    const auto wiring = std::make_shared<vantorix::IOCManager>();
    GameWiring::addClasses(wiring->classes());
    wiring->initWithXML(vantorix::XmlElement::parse(GameWiring::configuration()));
    vantorix::IOCRecord bootstrap({{"extraParameters", runtime::Record{{"partnerId", "p1"}}}});
    m_resolver = wiring->instantiateObject<PIOIOSServiceResolver>("ServiceResolver", &bootstrap);
    ASSERT_NE(m_resolver, nullptr);
    EXPECT_EQ(m_resolver->getIOCManager(), wiring);
    EXPECT_EQ(m_resolver->extraParameters()["partnerId"].toText(), "p1");
    vantorix::ServiceResolver::initialize(m_resolver, &m_stage, true);
    m_resolver->init(nullptr);
    EXPECT_NE(m_resolver->getNotificationManager(), nullptr);
    loginAsStored();
    settle();
    EXPECT_EQ(m_logins, 2);
    EXPECT_EQ(me()->name(), "Ann");
}

TEST_F(Login, TheApplicationDataFollowsTheConfigurationAndThePlatform)
{
    // Names just two settings, so the checks below also show what a missing one gives: fbns comes
    // out as empty text.
    PIOIOSServiceResolver configured("<config><version>41</version><directRoot>http://web</directRoot></config>");
    const auto data = configured.applicationData();
    EXPECT_EQ(data["version"].toText(), "41");
    EXPECT_EQ(data["directRoot"].toText(), "http://web");
    EXPECT_EQ(data["fbns"].toText(), "");
    EXPECT_EQ(data["site"].toText(), "mobile");
    EXPECT_EQ(data["contentRoot"].toText(), "content_mobile_android");
    // applicationData() follows the platform at the time of the call, so an existing resolver
    // picks up the change.
    runtime::Environment::current().platform = "IOS 17";
    EXPECT_EQ(configured.applicationData()["contentRoot"].toText(), "content_mobile_ios");
    EXPECT_EQ(configured.getAnalyticManager(), nullptr);
    EXPECT_TRUE(configured.isGuest());
    // The fixture's resolver was built without a configuration, and its directRoot falls back to
    // the server address.
    EXPECT_EQ(m_resolver->applicationData()["directRoot"].toText(), runtime::Environment::current().serverUrl);
    // The settings that the lobby reads come with a default of their own.
    const auto defaults = m_resolver->applicationData();
    EXPECT_EQ(defaults["socialPictureRoot"].toText(), "https://graph.social.test");
    EXPECT_EQ(defaults["storePageUrl"].toText(), runtime::Environment::current().serverUrl + "/");
    EXPECT_EQ(defaults["fanPageUrl"].toText(), runtime::Environment::current().serverUrl + "/");
    EXPECT_TRUE(defaults.has("excludedMatchRoomId"));
}

TEST_F(Login, ANewDeviceIdentifierIsKeptEncryptedAndNeverLooksLikeASocialPlayers)
{
    const auto manager = std::make_shared<PIOIOSLoginManager>();
    const auto id = manager->udid();
    EXPECT_EQ(runtime::EncryptedStore::item(PIOIOSLoginManager::DEVICE_ID), id);
    EXPECT_EQ(PIOIOSLoginManager().udid(), id);

    // Twenty bytes of 0xFB would give an id starting with fb and are rejected; twenty of 0x0A give
    // 0a twenty times, 40 digits in all. Just two draws are prepared, so a third call would find
    // the list empty.
    std::vector<runtime::Bytes> draws{runtime::Bytes(20, 0xFB), runtime::Bytes(20, 0x0A)};
    const auto drawn = PIOIOSLoginManager::newDeviceId([&](std::size_t count) {
        auto bytes = draws.front();
        bytes.resize(count);
        draws.erase(draws.begin());
        return bytes;
    });
    // The first draw would begin with "fb", the mark of a social player.
    EXPECT_EQ(drawn, "0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a");
    EXPECT_TRUE(draws.empty());
}

} // namespace
} // namespace game
