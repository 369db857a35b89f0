/*
 * Drives purchases from the shop call through the device store, the vault proof and the service
 * room's check, and records how each one is answered. The fixture logs a guest in against a
 * scripted server and joins the service room; the tests then play the store's part by paying or
 * cancelling a purchase by its index. A paid purchase goes on as a proof to the vault, then as a
 * check message which the server echoes, and success is reported after that echo. Server answers
 * wait in the scheduler, so a test has to settle before it looks at results.
 */
#include "DeviceFakes.h"
#include "ScriptedServer.h"
#include "game/Services/Resources/PIOIOS/PIOIOSLoginManager.h"
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"
#include "game/resources/login/playerio/PIOLoginManager.h"
#include "game/resources/pay/android/AndroidPayManager.h"
#include "runtime/services/SharedRecord.h"
#include "support/TemporaryProfile.h"
#include "vantorix/multiplayer/RoomsManager.h"
#include "vantorix/pay/PayManager.h"

namespace game {
namespace {

using adapters::ScriptedServer;
using protocol::FrameKind;
using testing::ElementsAre;

/// A guest in the lobby, with its service room joined, at the shop.
struct Pay : support::TemporaryProfile, runtime::Object {
    Pay()
    {
        // The client maker and the device's store are shared settings, put in place before init
        // and login so that the resolver works against the scripted server and the fake store.
        PIOLoginManager::setClientMaker([this] { return m_server.client(); });
        DeviceServices::current().store = m_store;
        ServiceResolver::initialize(m_resolver, nullptr, true);
        m_resolver->init(nullptr);
        // A returning guest.
        const auto settings = runtime::SharedRecord::open(PIOIOSLoginManager::SETTINGS);
        settings->data().set("loginMode", PIOIOSLoginManager::GUEST_LOGIN_MODE);
        settings->flush();
        m_resolver->login(settings->data(), nullptr);
        ScriptedServer::settle();
        m_resolver->getRoomsManager()->createJoinRoom(
            std::make_shared<vantorix::Room>("", "ServiceRoom9"), [this](const auto& room) { m_serviceRoom = room; },
            nullptr);
        ScriptedServer::settle();
        // The source reads the member at the time of the call, so a test that joins another room
        // and stores it in m_serviceRoom changes what later purchases use.
        AndroidPayManager::setServiceRoomSource([this] { return m_serviceRoom; });
    }

    ~Pay() override
    {
        // The room source and the client maker capture this fixture, so both are cleared before
        // its members are destroyed.
        AndroidPayManager::setServiceRoomSource(nullptr);
        vantorix::ServiceResolver::initialize(nullptr, nullptr, false);
        PIOLoginManager::setClientMaker(nullptr);
        DeviceServices::current() = {};
    }

    using ServiceResolver = vantorix::ServiceResolver;

    // Each outcome adds its own line to m_heard, so a callback that runs twice, or a purchase that
    // both succeeds and fails, shows up as an extra entry.
    void buy(const std::string& type, int amount, const std::string& name)
    {
        const auto& pay = m_resolver->getPayManager();
        pay->buy(
            pay->createItem(type, {{"amount", amount}}), [this, name] { m_heard.push_back(name + " bought"); },
            [this, name] { m_heard.push_back(name + " failed"); });
    }

    // Counts what reached the server, not what the client tried to send.
    std::size_t checksSent() const
    {
        return std::ranges::count_if(m_server.m_received, [](const auto& frame) {
            return frame.kind == FrameKind::RoomMessage && frame.message.type() == "checkAndroidPurchases";
        });
    }

    ScriptedServer m_server;
    std::shared_ptr<adapters::FakeStore> m_store = std::make_shared<adapters::FakeStore>();
    std::shared_ptr<PIOIOSServiceResolver> m_resolver = std::make_shared<PIOIOSServiceResolver>();
    std::shared_ptr<vantorix::Room> m_serviceRoom;
    std::vector<std::string> m_heard;
};

TEST_F(Pay, APaidPurchaseIsProvedToTheVaultAndSucceedsOnceTheServerHasAppliedIt)
{
    ASSERT_NE(m_serviceRoom, nullptr);
    EXPECT_TRUE(m_store->m_running);
    buy("gold", 5000, "gold");
    m_store->pay(0, R"({"orderId":"o1","productId":"net.plumaroo.game.coins5000"})");
    // The answer to the proof still waits in the scheduler, so success must not be reported yet.
    EXPECT_TRUE(m_heard.empty());
    ScriptedServer::settle();

    // For gold the amount becomes part of the product id: 5000 asks for coins5000.
    EXPECT_THAT(m_store->m_asked, ElementsAre("net.plumaroo.game.coins5000"));
    EXPECT_THAT(m_server.m_vaultProofs,
                ElementsAre(R"({"orders":[{"orderId":"o1","productId":"net.plumaroo.game.coins5000"}]})"));
    EXPECT_EQ(checksSent(), 1u);
    EXPECT_THAT(m_heard, ElementsAre("gold bought"));
}

TEST_F(Pay, ACancelledPurchaseFailsOnceAndProvesNothing)
{
    buy("Room3", 0, "room");
    m_store->cancel(0);
    ScriptedServer::settle();
    // Other types are lower-cased behind "item" and the amount plays no part: Room3 with 0 asks
    // for itemroom3.
    EXPECT_THAT(m_store->m_asked, ElementsAre("net.plumaroo.game.itemroom3"));
    EXPECT_TRUE(m_server.m_vaultProofs.empty());
    EXPECT_EQ(checksSent(), 0u);
    EXPECT_THAT(m_heard, ElementsAre("room failed"));
}

TEST_F(Pay, OverlappingPurchasesEachAnswerForThemselves)
{
    buy("gold", 1000, "gold");
    buy("Tickets_Combo2", 0, "tickets");
    // Index 1 is the tickets purchase, cancelled while the gold one at index 0 is still open. The
    // answers therefore come in the opposite order to the purchases.
    m_store->cancel(1);
    m_store->pay(0, R"({"orderId":"o2"})");
    ScriptedServer::settle();
    EXPECT_EQ(checksSent(), 1u);
    EXPECT_THAT(m_heard, ElementsAre("tickets failed", "gold bought"));
    EXPECT_EQ(m_store->m_asked.at(1), "net.plumaroo.game.itemtickets_combo2");
}

TEST_F(Pay, APurchaseWhoseRoomWasLostSucceedsWithTheNextOneAndNeitherAnswersForTheOther)
{
    buy("gold", 1000, "first");
    m_store->pay(0, R"({"orderId":"o4"})");
    // The connection drops before the proof is back: its check goes nowhere, and the lobby joins a new room.
    m_serviceRoom->disconnect();
    ScriptedServer::settle();
    m_resolver->getRoomsManager()->createJoinRoom(
        std::make_shared<vantorix::Room>("", "ServiceRoom9"), [this](const auto& room) { m_serviceRoom = room; },
        nullptr);
    ScriptedServer::settle();
    // Joining a room again does not by itself answer the first purchase; it stays open until a
    // check is answered there.
    EXPECT_TRUE(m_heard.empty());

    buy("gold", 5000, "second");
    m_store->pay(1, R"({"orderId":"o5"})");
    ScriptedServer::settle();
    // The server applies both proofs at the new room's check.
    EXPECT_EQ(checksSent(), 1u);
    EXPECT_THAT(m_heard, ElementsAre("first bought", "second bought"));

    // Both earlier purchases are answered by now, so a third one shows that nothing is left over
    // to answer again.
    buy("gold", 10000, "third");
    m_store->pay(2, R"({"orderId":"o6"})");
    ScriptedServer::settle();
    EXPECT_THAT(m_heard, ElementsAre("first bought", "second bought", "third bought"));
}

TEST_F(Pay, AProofTheVaultRefusesFailsThePurchase)
{
    // The server answers this kind with a failure before it stores the proof, and the purchase
    // ends there without a check.
    m_server.m_failing = {FrameKind::UseBuyInfo};
    buy("gold", 1000, "gold");
    m_store->pay(0, R"({"orderId":"o3"})");
    ScriptedServer::settle();
    EXPECT_EQ(checksSent(), 0u);
    EXPECT_THAT(m_heard, ElementsAre("gold failed"));
}

TEST_F(Pay, WithoutAStoreNothingAnswers)
{
    // The store is taken away after the setup, and the purchase then runs neither of its
    // callbacks.
    DeviceServices::current().store = nullptr;
    buy("gold", 1000, "gold");
    ScriptedServer::settle();
    EXPECT_TRUE(m_heard.empty());
}

} // namespace
} // namespace game
