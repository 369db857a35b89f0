#include "server/rules/Wallet.h"

#include "server/storage/Database.h"
#include "server/storage/Schema.h"

#include <gtest/gtest.h>

namespace server {
namespace {

constexpr Rules::Grant NEW_PLAYER{.gold = 1000, .tickets = 10};

TEST(Wallet, APurchaseChargesOnlyWhatTheGoldReachesAndGivesANewPlayerTheGrantFirst)
{
    Database database(Database::IN_MEMORY, MIGRATIONS);
    Wallet wallet(database, NEW_PLAYER);

    // Never seen before: the grant comes first, in the same transaction as the charge.
    EXPECT_EQ(wallet.buy("fresh", 60, {"pencil"}), 940);
    EXPECT_TRUE(wallet.owns("fresh", "pencil"));
    // Too dear for a newcomer too: nothing is charged, nothing handed over, and the grant still stands.
    EXPECT_EQ(wallet.buy("poor", 1500, {"easel"}), std::nullopt);
    EXPECT_FALSE(wallet.owns("poor", "easel"));
    EXPECT_EQ(wallet.state("poor").gold, 1000);

    EXPECT_EQ(wallet.spend("fresh", 940), 0);
    EXPECT_EQ(wallet.spend("fresh", 1), std::nullopt);
    EXPECT_EQ(wallet.state("fresh").gold, 0);
}

} // namespace
} // namespace server
