#pragma once

#include "server/rules/AchievementList.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

class Catalogue;
class Database;
class Levels;
class Wallet;

/// An achievement that was won and whose reward waits to be collected.
struct PendingReward {
    const Achievement* achievement = nullptr;
    int gold = 0;
    int xp = 0;
};

/// What each player has done towards goals and statistics, and the achievements that it has earned. Every change is
/// one transaction with what it pays for, and what is won or met stays so.
class Progress {
public:
    static constexpr int ALL_ROOMS = -1;

    Progress(Database& database, Wallet& wallet, const Levels& levels, const Catalogue& catalogue)
        : m_database(database), m_wallet(wallet), m_levels(levels), m_catalogue(catalogue)
    {
    }

    /// Joins a figure to the counter's total, and to the room's when the counter keeps one per room.
    void count(const std::string& player, const Counter& counter, int figure, int room = ALL_ROOMS);
    /// Nothing when nothing was counted yet.
    std::optional<int> figure(const std::string& player, const Counter& counter, int room = ALL_ROOMS);

    GoalStanding standing(const std::string& player, const Achievement& achievement, const Goal& goal);
    bool isWon(const std::string& player, const Achievement& achievement);
    /// Marks the goals that are met and wins every achievement that is complete; gives those won now.
    std::vector<const Achievement*> judge(const std::string& player);

    enum class Purchase { Done, Refused, NoGold };
    /// Charges the goal's price, marks it met and wins what it completes, all at once; a goal that is met already
    /// costs nothing. `won` gets the achievements that it completed.
    Purchase buyGoal(const std::string& player, const std::string& goalId, std::vector<const Achievement*>& won);

    /// In the order of the list.
    std::vector<PendingReward> pending(const std::string& player);
    /// Pays a pending reward's gold and XP once; false when none is pending.
    bool collect(const std::string& player, const std::string& achievementId);
    int wonCount(const std::string& player);

    /// Whether the player may play in the room, by level or by purchase.
    bool isUnlocked(const std::string& player, int room);

private:
    std::optional<int> stateFigure(const std::string& player, const Counter& counter, int room);
    bool isMet(const std::string& player, const Goal& goal);
    bool isComplete(const std::string& player, const Achievement& achievement);
    void win(const std::string& player, const Achievement& achievement, std::vector<const Achievement*>& won);

    Database& m_database;
    Wallet& m_wallet;
    const Levels& m_levels;
    const Catalogue& m_catalogue;
};

} // namespace server
