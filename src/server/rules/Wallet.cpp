/*
 * Keeps players' balances, settings and goods in SQLite, with the rules enforced inside the SQL
 * statements. Methods that change player_state first call open, so that their UPDATE finds a row;
 * only buy, which also serves spend, tries the charge before that. Conditions such as enough gold
 * or not yet paid stand in the WHERE clause, and the number of changed rows tells whether it held.
 * No balance is cached here, so several servers can share the database.
 */
#include "server/rules/Wallet.h"

#include "server/rules/Catalogue.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// The store's product id without the bundle id in front.
std::string_view offerId(std::string_view product)
{
    // Cuts at the last dot: "a.b.coins" gives "coins", and a product without a dot is used whole.
    // The result points into the argument's characters.
    const auto dot = product.rfind('.');
    return dot == std::string_view::npos ? product : product.substr(dot + 1);
}

} // namespace

void Wallet::open(const std::string& player)
{
    // A row that exists already is left alone, so the starting grant is given once and calling
    // this again is harmless. The columns not named take the table's defaults.
    m_database.run("INSERT OR IGNORE INTO player_state (player, gold, tickets) VALUES (?, ?, ?)", player,
                   m_newPlayer.gold, m_newPlayer.tickets);
}

PlayerState Wallet::state(const std::string& player)
{
    open(player);
    // The columns are read by index into the members of PlayerState in their declared order, so
    // the query, the indexes and the struct must change together.
    auto row = m_database.query("SELECT gold, xp, tickets, music, sounds, tutorial, store_visited, matches, clock, "
                                "level_paid, store_tour FROM player_state WHERE player = ?",
                                player);
    row.executeStep();
    return {row.getColumn(0).getInt(),      row.getColumn(1).getInt(),      row.getColumn(2).getInt(),
            row.getColumn(3).getInt() != 0, row.getColumn(4).getInt() != 0, row.getColumn(5).getInt(),
            row.getColumn(6).getInt() != 0, row.getColumn(7).getInt(),      row.getColumn(8).getInt(),
            row.getColumn(9).getInt(),      row.getColumn(10).getInt()};
}

std::optional<int> Wallet::spend(const std::string& player, int gold)
{
    return buy(player, gold, {});
}

std::optional<int> Wallet::buy(const std::string& player, int price, const std::vector<std::string>& items)
{
    std::optional<int> balance;
    // The charge and the items share one transaction, so a failure while handing over an item also
    // takes back the charge.
    m_database.transaction([&] {
        const auto charge = [&] {
            // Test and subtraction are one statement, so two purchases at once cannot both spend
            // the same gold. With a price of 30, a balance of 50 returns 20, while a balance of 20
            // matches no row and leaves `balance` empty.
            auto charged = m_database.query(
                "UPDATE player_state SET gold = gold - ? WHERE player = ? AND gold >= ? RETURNING gold", price, player,
                price);
            if (!charged.executeStep())
                return;
            balance = charged.getColumn(0).getInt();
            // A statement that changed something must be over before the change is committed.
            charged.executeStep();
        };
        // A buyer has nearly always been seen before, so the new player's grant is made only when nothing was charged.
        charge();
        // Players who have a row but too little gold come through here too; open then changes
        // nothing and the second charge fails like the first.
        if (!balance) {
            open(player);
            charge();
        }
        if (!balance)
            return;
        for (const auto& item : items)
            grant(player, item);
    });
    return balance;
}

bool Wallet::takeTickets(const std::string& player, int tickets)
{
    open(player);
    return m_database.run("UPDATE player_state SET tickets = tickets - ? WHERE player = ? AND tickets >= ?", tickets,
                          player, tickets) == 1;
}

// Adds to the count of matches even when all amounts are 0, so rewards from elsewhere must go
// through credit instead.
void Wallet::pay(const std::string& player, const MatchPay& pay)
{
    open(player);
    m_database.run("UPDATE player_state SET gold = gold + ?, xp = xp + ?, tickets = tickets + ?, "
                   "matches = matches + 1 WHERE player = ?",
                   pay.gold, pay.xp, pay.tickets, player);
}

void Wallet::credit(const std::string& player, int gold, int xp)
{
    open(player);
    m_database.run("UPDATE player_state SET gold = gold + ?, xp = xp + ? WHERE player = ?", gold, xp, player);
}

bool Wallet::payLevels(const std::string& player, int level, int gold)
{
    open(player);
    // The caller works out the gold for all unpaid levels together. If level_paid is 3 and `level`
    // is 5, the sum is paid and 5 stored; a repeat matches no row and pays nothing.
    return m_database.run("UPDATE player_state SET level_paid = ?, gold = gold + ? WHERE player = ? AND level_paid < ?",
                          level, gold, player, level) == 1;
}

std::set<std::string> Wallet::goods(const std::string& player)
{
    std::set<std::string> items;
    auto rows = m_database.query("SELECT item FROM goods WHERE player = ?", player);
    while (rows.executeStep())
        items.insert(rows.getColumn(0).getString());
    return items;
}

bool Wallet::owns(const std::string& player, const std::string& item)
{
    auto row = m_database.query("SELECT 1 FROM goods WHERE player = ? AND item = ?", player, item);
    return row.executeStep();
}

void Wallet::grant(const std::string& player, const std::string& item)
{
    // Granting an item twice leaves one row, so callers need not ask owns first.
    m_database.run("INSERT OR IGNORE INTO goods (player, item) VALUES (?, ?)", player, item);
}

bool Wallet::toggle(const std::string& player, Switch setting)
{
    open(player);
    // The flip happens in the database, from the value stored there, and relies on the column
    // holding 0 or 1. The new value is then read back through state.
    if (setting == Switch::Music)
        m_database.run("UPDATE player_state SET music = 1 - music WHERE player = ?", player);
    else
        m_database.run("UPDATE player_state SET sounds = 1 - sounds WHERE player = ?", player);
    const auto now = state(player);
    return setting == Switch::Music ? now.music : now.sounds;
}

void Wallet::setTutorial(const std::string& player, int mask)
{
    open(player);
    // Replaces the whole mask, so bits to be kept must be in the argument.
    m_database.run("UPDATE player_state SET tutorial = ? WHERE player = ?", mask, player);
}

void Wallet::setStoreVisited(const std::string& player)
{
    open(player);
    m_database.run("UPDATE player_state SET store_visited = 1 WHERE player = ?", player);
}

void Wallet::setClock(const std::string& player, int clock)
{
    open(player);
    m_database.run("UPDATE player_state SET clock = ? WHERE player = ?", clock, player);
}

void Wallet::advanceStoreTour(const std::string& player, int step)
{
    open(player);
    m_database.run("UPDATE player_state SET store_tour = max(store_tour, ?) WHERE player = ?", step, player);
}

bool Wallet::grantDaily(const std::string& player, std::int64_t day, const Rules::Grant& grant)
{
    open(player);
    // Day numbers must grow with time: after day 12 was granted, a call for day 12 or 11 gives
    // nothing. The day is recorded in the same statement as the payment, so neither happens
    // without the other.
    return m_database.run("UPDATE player_state SET daily_day = ?, gold = gold + ?, tickets = tickets + ? "
                          "WHERE player = ? AND daily_day < ?",
                          day, grant.gold, grant.tickets, player, day) == 1;
}

std::vector<const StoreOffer*> Wallet::applyPurchases(const std::string& player, const Catalogue& catalogue,
                                                      bool (*wanted)(const StoreOffer&))
{
    // Purchases are gathered first, so the SELECT on the vault has run to its end before the rows
    // it reads are updated.
    std::vector<std::pair<std::string, const StoreOffer*>> due;
    auto rows = m_database.query("SELECT order_id, product FROM vault WHERE player = ? AND consumed = 0", player);
    while (rows.executeStep()) {
        // The temporary string lives until the end of this statement, which covers the lookup
        // through offerId's view.
        const auto* offer = catalogue.offer(offerId(rows.getColumn(1).getString()));
        // Orders with an unknown product or one not wanted stay unconsumed and are looked at again
        // on the next call.
        if (offer && wanted(*offer))
            due.emplace_back(rows.getColumn(0).getString(), offer);
    }

    std::vector<const StoreOffer*> applied;
    for (const auto& [order, offer] : due) {
        // One transaction per order: when a later one fails, those before it stay applied, and the
        // failed one keeps consumed at 0 for another try.
        m_database.transaction([&, &order = order, offer = offer] {
            // Claiming the order first makes a second request, or a second server, apply it no more.
            if (m_database.run("UPDATE vault SET consumed = 1 WHERE order_id = ? AND consumed = 0", order) == 0)
                return;
            open(player);
            m_database.run("UPDATE player_state SET gold = gold + ?, tickets = tickets + ? WHERE player = ?",
                           offer->gold, offer->tickets, player);
            for (const auto& item : offer->itemKeys)
                grant(player, item);
            applied.push_back(offer);
        });
    }
    return applied;
}

} // namespace server
