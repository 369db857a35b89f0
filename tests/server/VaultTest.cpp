#include "server/host/Vault.h"
#include "server/host/Room.h"
#include "server/host/Server.h"
#include "server/rules/Catalogue.h"
#include "server/sandbox/Store.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using sandbox::Store;

struct VaultTest : testing::Test {
    Database database{Database::IN_MEMORY, MIGRATIONS};
    Catalogue catalogue = Catalogue::load(Server::defaultShareFolder());
    Store store{database, [this](std::string_view id) { return vault.sells(id); }};
    Vault vault{database, catalogue, "net.plumaroo.game", store.key()};

    VaultTest() { database.run("INSERT INTO players (id) VALUES ('ann'), ('bob')"); }

    static protocol::Pairs proof(const Store::Purchase& purchase)
    {
        return {{"inapp_signed_data", R"({"orders":[)" + purchase.receipt + "]}"},
                {"inapp_signature", purchase.signature}};
    }

    /// Empty when the vault takes the proof.
    std::string refusal(const std::string& player, const protocol::Pairs& given,
                        const std::string& provider = "googleplayv2")
    {
        try {
            vault.use(player, provider, given);
            return {};
        } catch (const Refusal& refused) {
            return refused.what();
        }
    }
};

TEST_F(VaultTest, AReceiptPaysOnceWhoeverSendsIt)
{
    const auto bought = store.purchase("net.plumaroo.game.coins5000");
    ASSERT_TRUE(bought);
    EXPECT_EQ(refusal("ann", proof(*bought)), "");
    EXPECT_EQ(refusal("ann", proof(*bought)), "The order has been used already");
    EXPECT_EQ(refusal("bob", proof(*bought)), "The order has been used already");

    auto orders = database.query("SELECT player, product, consumed FROM vault");
    ASSERT_TRUE(orders.executeStep());
    EXPECT_EQ(orders.getColumn(0).getString(), "ann");
    EXPECT_EQ(orders.getColumn(1).getString(), "coins5000");
    EXPECT_EQ(orders.getColumn(2).getInt(), 0);
    EXPECT_FALSE(orders.executeStep());
}

TEST_F(VaultTest, RefusesWhatTheStoreDidNotSignOrDoesNotSell)
{
    EXPECT_FALSE(store.purchase("net.plumaroo.game.coins7"));
    EXPECT_FALSE(store.purchase("other.bundle.coins5000"));

    const auto good = *store.purchase("net.plumaroo.game.itemroom2");
    auto forged = good;
    forged.receipt.replace(forged.receipt.find("itemroom2"), 9, "itemroom5");
    auto wrapped = proof(good);
    wrapped["inapp_signed_data"] = R"({"orders": [)" + good.receipt + "]}";
    const std::string receiptOf = R"({"orderId":"x1","productId":"net.plumaroo.game.coins)";

    const std::vector<std::pair<protocol::Pairs, const char*>> cases = {
        {proof(forged), "The proof of purchase is not signed by the store"},
        {proof({good.receipt, std::string(good.signature.size(), '0')}), "not signed by the store"},
        {wrapped, "The proof of purchase is not well formed"},
        {{}, "The proof of purchase is not well formed"},
        {proof(store.sign(receiptOf + R"(7"})")), "Unknown product"},
        {proof(store.sign(R"({"productId":"net.plumaroo.game.coins1000"})")), "The receipt has no order id"},
        {proof(store.sign("[1]")), "The receipt is not well formed"},
    };
    for (const auto& [given, reason] : cases)
        EXPECT_THAT(refusal("ann", given), testing::HasSubstr(reason)) << given.at("inapp_signed_data");
    EXPECT_EQ(refusal("ann", proof(good), "otherstore"), "Unknown payment provider");
    EXPECT_EQ(refusal("ann", proof(good)), "");
}

TEST_F(VaultTest, WithoutTheStoreNothingCanBeBought)
{
    Vault closed{database, catalogue, "net.plumaroo.game", std::nullopt};
    EXPECT_THROW(closed.use("ann", "googleplayv2", proof(*store.purchase("net.plumaroo.game.coins5000"))), Refusal);
}

} // namespace
} // namespace server
