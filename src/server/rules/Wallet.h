#pragma once

#include "server/rules/Rules.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

class Catalogue;
class Database;
struct StoreOffer;

/// What a player has and has chosen, as stored.
struct PlayerState {
    int gold = 0;
    int xp = 0;
    int tickets = 0;
    bool music = true;
    bool sounds = true;
    int tutorial = 0;
    bool storeVisited = false;
    /// Matches played to the end.
    int matches = 0;
    /// The chosen clock's number.
    int clock = 0;
    /// The highest level whose reward was paid.
    int levelPaid = 1;
    /// The step of the shop's tour.
    int storeTour = 0;
};

/// What a finished match pays one player.
struct MatchPay {
    int gold = 0;
    int xp = 0;
    int tickets = 0;
};

/// A player's gold, XP, tickets, goods and settings in the database. A player who has none yet is given the
/// new player's grant; every change is one transaction, so a crash leaves all of it or none.
class Wallet {
public:
    enum class Switch { Music, Sounds };

    Wallet(Database& database, Rules::Grant newPlayer) : m_database(database), m_newPlayer(newPlayer) {}

    PlayerState state(const std::string& player);
    /// The balance afterwards, or nothing when the gold does not reach; then nothing changes.
    std::optional<int> spend(const std::string& player, int gold);
    /// Charges the price and hands the items over together.
    std::optional<int> buy(const std::string& player, int price, const std::vector<std::string>& items);
    /// False, and nothing taken, when the player has fewer.
    bool takeTickets(const std::string& player, int tickets);
    void pay(const std::string& player, const MatchPay& pay);
    /// Gold and XP that are not a match's.
    void credit(const std::string& player, int gold, int xp);
    /// Pays the reward of every level up to `level` that was not paid yet, once; false when none was due.
    bool payLevels(const std::string& player, int level, int gold);

    std::set<std::string> goods(const std::string& player);
    bool owns(const std::string& player, const std::string& item);
    void grant(const std::string& player, const std::string& item);

    /// Gives the setting's new value.
    bool toggle(const std::string& player, Switch setting);
    void setTutorial(const std::string& player, int mask);
    void setStoreVisited(const std::string& player);
    void setClock(const std::string& player, int clock);
    /// The tour only moves on.
    void advanceStoreTour(const std::string& player, int step);

    /// Hands the day's grant over once for each day; false when it was given already.
    bool grantDaily(const std::string& player, std::int64_t day, const Rules::Grant& grant);
    /// Applies each purchase of the payment vault that was not applied yet, once; `wanted` picks which.
    std::vector<const StoreOffer*> applyPurchases(const std::string& player, const Catalogue& catalogue,
                                                  bool (*wanted)(const StoreOffer&));

private:
    void open(const std::string& player);

    Database& m_database;
    Rules::Grant m_newPlayer;
};

} // namespace server
