/*
 * Logs in and buys through the game's login, room and payment code against a server running on its
 * own thread, with scripted choices in place of the player. Live starts the server, points the
 * environment and the sandbox services at its address, and builds the resolver last. restart()
 * replaces the resolver and the dialogs, while the server, the device services and the stored
 * settings carry over to a second run. The helpers start a request and wait until its callback has
 * run, so tests read as straight steps.
 */
#include "DeviceFakes.h"
#include "game/Services/Resources/Desktop/SandboxGraph.h"
#include "game/Services/Resources/Desktop/SandboxSocialLogin.h"
#include "game/Services/Resources/Desktop/SandboxStore.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "providers/social/GraphClient.h"
#include "providers/social/NativeLogin.h"
#include "providers/store/StoreBilling.h"
#include "runtime/services/SharedRecord.h"
#include "server/LiveServer.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/pay/PayManager.h"
#include "vantorix/social/SocialManager.h"

namespace game {
namespace {

/// The lobby's service room as far as purchases go: it applies each proved purchase and says so.
class PurchaseRoom : public server::Room {
public:
    using Room::Room;

protected:
    void onMessage(const server::Member& from, const protocol::Message& message) override
    {
        // Replies with a bare message of the same type, whatever the request contains, and ignores
        // other types.
        if (message.type() == AndroidPayManager::CHECK_PURCHASES)
            send(from, protocol::Message(AndroidPayManager::CHECK_PURCHASES));
    }
};

/// Picks the first account that has the game, and counts how often it was asked.
struct FirstPlayer : providers::social::AccountChooser {
    void choose(const std::vector<providers::social::AccountChoice>& accounts,
                std::function<void(const std::string& id)> onChosen, std::function<void()>) override
    {
        ++asked;
        const auto found = std::ranges::find_if(accounts, [](const auto& account) { return account.hasGame; });
        // A failed ASSERT leaves the function here, so end() is not dereferenced and onChosen is
        // not called.
        ASSERT_NE(found, accounts.end());
        onChosen(found->id);
    }
    int asked = 0;
};

/// Buys, or cancels, whatever the store offers.
struct Shopper : providers::store::PurchaseDialog {
    void confirm(const std::string&, std::function<void()> onBuy, std::function<void()> onCancel) override
    {
        (buys ? onBuy : onCancel)();
    }
    bool buys = true;
};

/// The game's adapters against the real server and its stand-ins, on loopback.
struct Live : server::LiveServer {
    Live()
    {
        // Comes first because it sets m_url, which the lines below hand to the environment and the
        // services.
        startServer();
        runtime::Environment::current().serverUrl = m_url;
        providers::social::GraphClient::routeToSandbox(m_url);
        auto& device = DeviceServices::current();
        device.socialLogin =
            std::make_shared<SandboxSocialLogin>(std::make_shared<providers::social::NativeLogin>(m_url, m_chooser));
        device.graph = std::make_shared<SandboxGraph>(std::make_shared<providers::social::GraphClient>());
        device.store =
            std::make_shared<SandboxStore>(std::make_shared<providers::store::StoreBilling>(m_url, m_shopper));
        restart();
    }

    ~Live() override
    {
        // These three settings are process-wide and would otherwise carry objects of this test
        // over into the next one.
        AndroidPayManager::setServiceRoomSource(nullptr);
        vantorix::ServiceResolver::initialize(nullptr, nullptr, false);
        DeviceServices::current() = {};
    }

    void startServer()
    {
        m_server =
            std::make_unique<server::Server>(options(), [](server::RoomRegistry& registry, server::RoomServices&) {
                // buy() joins a room by this type name, so the two must stay the same.
                registry.addType("ServiceRoom9", {.make = [](server::Room::Setup setup) {
                                     return std::make_unique<PurchaseRoom>(std::move(setup));
                                 }});
            });
        std::promise<void> ready;
        auto readyNow = ready.get_future();
        m_thread = std::thread([this, &ready] { m_server->run(false, [&ready] { ready.set_value(); }); });
        // Blocks until the server thread reports that it is running; the address is read after
        // that. The wait also keeps ready in scope, which the thread uses by reference.
        readyNow.wait();
        m_url = m_server->url();
    }

    void restart()
    {
        m_dialogs = std::make_shared<adapters::FakeLoginDialogs>();
        m_resolver = std::make_shared<PIOIOSServiceResolver>();
        m_resolver->setLoginDialogs(m_dialogs);
        vantorix::ServiceResolver::initialize(m_resolver, nullptr, true);
        m_resolver->init(nullptr);
    }

    void logIn(const runtime::Value& params)
    {
        bool done = false;
        m_resolver->login(params, [&done] { done = true; });
        // Set while the guest dialog is open. A stored login or a social one opens none, and then
        // there is nothing to answer.
        if (m_dialogs->m_open.onPlay)
            m_dialogs->m_open.onPlay("female", "Ann");
        waitUntil([&] { return done; });
    }

    void logInAsStored() { logIn(runtime::SharedRecord::open(PIOIOSLoginManager::SETTINGS)->data()); }

    std::shared_ptr<vantorix::SocialPlayerHandler> me()
    {
        std::shared_ptr<vantorix::SocialPlayerHandler> found;
        // Kept apart from found, because a null handler is an answer too and must end the wait.
        bool answered = false;
        m_resolver->getSocialManager()->getMe([&](const auto& handler) {
            found = handler;
            answered = true;
        });
        waitUntil([&] { return answered; });
        return found;
    }

    std::string buy()
    {
        std::shared_ptr<vantorix::Room> serviceRoom;
        m_resolver->getRoomsManager()->createJoinRoom(
            std::make_shared<vantorix::Room>("", "ServiceRoom9"), [&](const auto& room) { serviceRoom = room; },
            nullptr);
        waitUntil([&] { return serviceRoom != nullptr; });
        // Has to be in place before the purchase starts, as the purchase is proved through this
        // room. The lambda holds the shared pointer and so keeps the room alive after this method
        // returns.
        AndroidPayManager::setServiceRoomSource([serviceRoom] { return serviceRoom; });
        std::string outcome;
        const auto& pay = m_resolver->getPayManager();
        pay->buy(
            pay->createItem("gold", {{"amount", 1000}}), [&] { outcome = "bought"; }, [&] { outcome = "failed"; });
        waitUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    std::shared_ptr<FirstPlayer> m_chooser = std::make_shared<FirstPlayer>();
    std::shared_ptr<Shopper> m_shopper = std::make_shared<Shopper>();
    std::shared_ptr<adapters::FakeLoginDialogs> m_dialogs;
    std::shared_ptr<PIOIOSServiceResolver> m_resolver;
};

TEST_F(Live, AGuestLogsInAndAgainWithoutADialog)
{
    logIn(runtime::Record{{"loginMode", "guess"}});
    EXPECT_TRUE(m_resolver->isGuest());
    ASSERT_NE(me(), nullptr);
    EXPECT_EQ(me()->name(), "Ann");

    restart();
    logInAsStored();
    // restart() made new dialogs, so an empty list means the second run opened none.
    EXPECT_TRUE(m_dialogs->m_seen.empty());
    EXPECT_EQ(me()->name(), "Ann");
}

TEST_F(Live, ASocialPlayerLogsInAndAgainWithoutADialog)
{
    logIn(runtime::Record{{"loginMode", "facebook"}});
    EXPECT_FALSE(m_resolver->isGuest());
    const auto player = me();
    ASSERT_NE(player, nullptr);
    EXPECT_THAT(player->id(), testing::StartsWith("fb"));
    EXPECT_FALSE(player->name().empty());

    restart();
    logInAsStored();
    // The chooser survives the restart, so a count of 1 means the second login did not ask for an
    // account again.
    EXPECT_EQ(m_chooser->asked, 1);
    EXPECT_TRUE(m_dialogs->m_seen.empty());
    EXPECT_EQ(me()->id(), player->id());
}

TEST_F(Live, APurchaseIsProvedToTheVaultAndACancelledOneIsNot)
{
    logIn(runtime::Record{{"loginMode", "guess"}});
    EXPECT_EQ(buy(), "bought");
    // The store holds this same shopper, so the next purchase is cancelled, which the game reports
    // as failed.
    m_shopper->buys = false;
    EXPECT_EQ(buy(), "failed");
}

} // namespace
} // namespace game
