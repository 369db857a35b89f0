/*
 * Keeps each player's figures in the database and turns them into won achievements and rewards.
 * Figures go in through count, which does not judge; judge later compares them with the goals,
 * records the goals met and then the achievements won. A won achievement stays uncollected until
 * collect pays it, with the gold and XP stored at the win. Buying a goal joins the same path, as
 * it marks the goal as met and then judges.
 */
#include "server/rules/Progress.h"

#include "server/rules/Catalogue.h"
#include "server/rules/Levels.h"
#include "server/rules/Wallet.h"
#include "server/storage/Database.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

/// The tutorial mask's bits of the first match: playing, drawing and guessing.
constexpr int TUTORIAL_DONE = 1 | 2 | 4;

// The first figure is stored as it is, so Lowest needs no starting value. After that a stored 5
// and a new 3 give 8, 5, 3 and 3 for Sum, Highest, Lowest and Latest.
const char* upsert(Counter::Kind kind)
{
    using enum Counter::Kind;
    switch (kind) {
    case Sum:
        return "INSERT INTO counters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = value + excluded.value";
    case Highest:
        return "INSERT INTO counters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = max(value, excluded.value)";
    case Lowest:
        return "INSERT INTO counters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = min(value, excluded.value)";
    case Latest:
        break;
    }
    return "INSERT INTO counters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value";
}

} // namespace

void Progress::count(const std::string& player, const Counter& counter, int figure, int room)
{
    const std::string name(counter.name);
    m_database.run(upsert(counter.kind), player, name, ALL_ROOMS, figure);
    // A figure for a room is stored twice, in the total and in the room's own row, so the total
    // never needs adding up.
    if (counter.perRoom && room != ALL_ROOMS)
        m_database.run(upsert(counter.kind), player, name, room, figure);
}

// No value means that nothing was ever counted, which stays distinct from a stored 0.
std::optional<int> Progress::figure(const std::string& player, const Counter& counter, int room)
{
    if (const auto fromState = stateFigure(player, counter, room))
        return fromState;
    auto row = m_database.query("SELECT value FROM counters WHERE player = ? AND name = ? AND room = ?", player,
                                std::string(counter.name), room);
    if (!row.executeStep())
        return std::nullopt;
    return row.getColumn(0).getInt();
}

std::optional<int> Progress::stateFigure(const std::string& player, const Counter& counter, int room)
{
    if (counter.name == counters::LEVEL.name)
        return m_levels.at(m_wallet.state(player).xp).level;
    // All three bits must be set: a mask of 3 gives 0, while 7 or 15 gives 1.
    if (counter.name == counters::TUTORIAL_COMPLETED.name)
        return (m_wallet.state(player).tutorial & TUTORIAL_DONE) == TUTORIAL_DONE ? 1 : 0;
    if (counter.name == counters::ROOM_UNLOCKED.name)
        return isUnlocked(player, room) ? 1 : 0;
    return std::nullopt;
}

bool Progress::isUnlocked(const std::string& player, int room)
{
    const LobbyRoom* lobbyRoom = m_catalogue.room(room);
    return lobbyRoom && (m_levels.at(m_wallet.state(player).xp).level >= lobbyRoom->level ||
                         m_wallet.owns(player, lobbyRoom->itemKey()));
}

GoalStanding Progress::standing(const std::string& player, const Achievement& achievement, const Goal& goal)
{
    auto standing = goal.standing(figure(player, goal.kind->counter, goal.kind->inRoom ? achievement.room : ALL_ROOMS));
    // A goal once recorded stays met and shows its full total, even if it was bought or its figure
    // has since dropped, as the number of friends can.
    if (!standing.met && isMet(player, goal))
        standing = {true, standing.total, standing.total};
    return standing;
}

bool Progress::isMet(const std::string& player, const Goal& goal)
{
    return m_database.query("SELECT 1 FROM goals_met WHERE player = ? AND goal = ?", player, goal.id).executeStep();
}

bool Progress::isWon(const std::string& player, const Achievement& achievement)
{
    return m_database
        .query("SELECT 1 FROM achievements_won WHERE player = ? AND achievement = ?", player, achievement.id)
        .executeStep();
}

// Reads records only, so judge must store the goals met before asking. Empty lists count as
// fulfilled, and each id in `after` must exist in the list, because the result of find is
// dereferenced.
bool Progress::isComplete(const std::string& player, const Achievement& achievement)
{
    const auto& list = m_catalogue.achievements();
    return std::ranges::all_of(achievement.after,
                               [&](const std::string& id) { return isWon(player, *list.find(id)); }) &&
           std::ranges::all_of(achievement.goals, [&](const Goal& goal) { return isMet(player, goal); });
}

// The achievement's xp is a share of the current level's span: 0.25 of 150 XP is 37.5, rounded to
// 38. Only a new row reports the achievement, so one already won is not listed again.
void Progress::win(const std::string& player, const Achievement& achievement, std::vector<const Achievement*>& won)
{
    // The XP is fixed when it is won, so that what the player is shown is what is paid.
    const int xp = static_cast<int>(std::lround(achievement.xp * m_levels.at(m_wallet.state(player).xp).xpToNext));
    if (m_database.run("INSERT OR IGNORE INTO achievements_won (player, achievement, gold, xp) VALUES (?, ?, ?, ?)",
                       player, achievement.id, achievement.gold, xp) == 1)
        won.push_back(&achievement);
}

std::vector<const Achievement*> Progress::judge(const std::string& player)
{
    std::vector<const Achievement*> won;
    m_database.transaction([&] {
        // An achievement stands after those that it needs, so one won here counts for the next at once.
        for (const Achievement& achievement : m_catalogue.achievements().all()) {
            if (isWon(player, achievement))
                continue;
            // Goals are recorded even while the achievement as a whole is still open, so they need
            // not all be met at the same time.
            for (const Goal& goal : achievement.goals) {
                if (standing(player, achievement, goal).met)
                    m_database.run("INSERT OR IGNORE INTO goals_met VALUES (?, ?)", player, goal.id);
            }
            if (isComplete(player, achievement))
                win(player, achievement, won);
        }
    });
    return won;
}

Progress::Purchase Progress::buyGoal(const std::string& player, const std::string& goalId,
                                     std::vector<const Achievement*>& won)
{
    // An unknown id gives no goal, so achievement may be used only after this test. Prerequisites
    // cannot be bought.
    const auto [achievement, goal] = m_catalogue.achievements().findGoal(goalId);
    if (!goal || goal->isPrerequisite())
        return Purchase::Refused;
    const auto& list = m_catalogue.achievements();
    const bool open =
        std::ranges::all_of(achievement->after, [&](const std::string& id) { return isWon(player, *list.find(id)); }) &&
        std::ranges::all_of(achievement->goals, [&, achievement = achievement](const Goal& other) {
            return !other.isPrerequisite() || standing(player, *achievement, other).met;
        });
    if (!open)
        return Purchase::Refused;

    // Stays Done for a goal already met, with nothing spent and won left untouched.
    auto result = Purchase::Done;
    m_database.transaction([&, goal = goal] {
        // Marking the goal first makes a repeated purchase, from any connection, cost nothing more.
        if (m_database.run("INSERT OR IGNORE INTO goals_met VALUES (?, ?)", player, goal->id) == 0)
            return;
        // Without the gold the mark is taken back by hand, or the player would keep the goal
        // unpaid.
        if (!m_wallet.spend(player, goal->price)) {
            m_database.run("DELETE FROM goals_met WHERE player = ? AND goal = ?", player, goal->id);
            result = Purchase::NoGold;
            return;
        }
        // judge opens a transaction of its own inside this one, so transaction() has to accept
        // nesting.
        won = judge(player);
    });
    return result;
}

std::vector<PendingReward> Progress::pending(const std::string& player)
{
    std::vector<PendingReward> rewards;
    auto rows = m_database.query(
        "SELECT achievement, gold, xp FROM achievements_won WHERE player = ? AND collected = 0", player);
    while (rows.executeStep()) {
        // A win whose achievement has left the catalogue is skipped but keeps its row.
        if (const Achievement* achievement = m_catalogue.achievements().find(rows.getColumn(0).getString()))
            rewards.push_back({achievement, rows.getColumn(1).getInt(), rows.getColumn(2).getInt()});
    }
    std::ranges::sort(rewards, {}, [](const PendingReward& reward) { return reward.achievement->orderId; });
    return rewards;
}

bool Progress::collect(const std::string& player, const std::string& achievementId)
{
    bool paid = false;
    // Looking, marking and paying share one transaction, so that a reward is paid once. The result
    // is false when the achievement was not won or is already collected.
    m_database.transaction([&] {
        auto row = m_database.query("SELECT gold, xp FROM achievements_won "
                                    "WHERE player = ? AND achievement = ? AND collected = 0",
                                    player, achievementId);
        if (!row.executeStep())
            return;
        const int gold = row.getColumn(0).getInt();
        const int xp = row.getColumn(1).getInt();
        m_database.run("UPDATE achievements_won SET collected = 1 WHERE player = ? AND achievement = ?", player,
                       achievementId);
        m_wallet.credit(player, gold, xp);
        paid = true;
    });
    return paid;
}

int Progress::wonCount(const std::string& player)
{
    auto row = m_database.query("SELECT count(*) FROM achievements_won WHERE player = ?", player);
    // A count yields one row even when it is 0, so the step needs no test.
    row.executeStep();
    return row.getColumn(0).getInt();
}

} // namespace server
