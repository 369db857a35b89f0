// The player's statistics, achievements and goals, and their rewards.

#include "server/rooms/ServiceRoom.h"

#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace server {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;

} // namespace

// Builds the text form of one room's achievements: seven comma-separated fields each, the id
// twice, entries joined by "|". A won achievement A in room 2 worth 50 gold and 0.5 XP, with order
// 7, gives "A,A,1,2,50,0.5,7". The list loader refuses ids holding a comma or bar because they
// would break this format. A room without achievements gives empty text.
std::string ServiceRoom::achievementsOf(const std::string& player, int room)
{
    std::vector<std::string> entries;
    for (const Achievement& achievement : m_context.catalogue().achievements().all()) {
        if (achievement.room == room)
            entries.push_back(fmt::format("{0},{0},{1:d},{2},{3},{4},{5}", achievement.id,
                                          m_context.progress.isWon(player, achievement), achievement.room,
                                          achievement.gold, achievement.xp, achievement.orderId));
    }
    return fmt::format("{}", fmt::join(entries, "|"));
}

void ServiceRoom::announce(const Member& member, const std::vector<const Achievement*>& won) const
{
    // Callers pass on whatever a judging or purchase won, so an empty list must end here or the
    // client would get a notice without ids.
    if (won.empty())
        return;
    service::AchievementsAccomplished notice;
    for (const Achievement* achievement : won)
        notice.ids.push_back(achievement->id);
    tell(member, notice);
}

void ServiceRoom::judge(const Member& member)
{
    announce(member, m_context.progress.judge(member.player));
}

void ServiceRoom::onGetUserStatistics(const Member& member, const request::GetUserStatistics&)
{
    using namespace counters;
    auto& progress = m_context.progress;
    const auto& player = member.player;
    const auto state = m_context.wallet.state(player);
    // A counter that has no figure yet is reported as 0.
    const auto counted = [&](const Counter& counter) { return progress.figure(player, counter).value_or(0); };
    int unlocked = 0;
    for (const LobbyRoom& room : m_context.catalogue().rooms())
        unlocked += progress.isUnlocked(player, room.index) ? 1 : 0;
    // Goods of every type share one set of keys, so the avatars are counted by looking up each
    // avatar of the catalogue in it.
    const auto goods = m_context.wallet.goods(player);
    const auto avatars = std::ranges::count_if(m_context.catalogue().products(ProductType::AVATAR),
                                               [&](const Product* avatar) { return goods.contains(avatar->key); });
    // Rank is one more than the number of players with strictly more XP, so equal XP shares a
    // rank: with 900, 700, 500 and 500, both players at 500 have two ahead and rank 3. The count
    // query yields one row even when nobody is ahead, so the step's result needs no check.
    auto ahead = m_context.services.database.query("SELECT count(*) FROM player_state WHERE xp > ?", state.xp);
    ahead.executeStep();
    tell(member, service::UserStatistics{.plays = counted(PLAYS),
                                         .wins = counted(WINS),
                                         .losses = counted(LOSSES),
                                         .level = m_context.levels.at(state.xp).level,
                                         .wordsGuessed = counted(WORDS_GUESSED),
                                         .peopleWhoGuessed = counted(PEOPLE_WHO_GUESSED),
                                         .drawings = counted(DRAWINGS),
                                         .warnings = counted(WARNINGS),
                                         .friends = counted(FRIENDS),
                                         .unlockedRooms = unlocked,
                                         .rank = ahead.getColumn(0).getInt() + 1,
                                         .achievements = progress.wonCount(player),
                                         .avatars = static_cast<int>(avatars)});
}

void ServiceRoom::onGetAchievements(const Member& member, const request::GetAchievements& request)
{
    service::Achievements list;
    for (const Achievement& achievement : m_context.catalogue().achievements().all()) {
        // Without a room in the request, the achievements of all rooms are listed. The comparison
        // is between texts, so "03" does not match room 3.
        if (request.room && *request.room != std::to_string(achievement.room))
            continue;
        list.achievements.push_back(
            {achievement.id, achievement.id, m_context.progress.isWon(member.player, achievement),
             std::to_string(achievement.room), achievement.gold, achievement.xp, achievement.orderId});
    }
    tell(member, list);
}

void ServiceRoom::onGetGoals(const Member& member, const request::GetGoals& request)
{
    service::Goals goals;
    const auto& all = m_context.catalogue().achievements();
    const Achievement* achievement = all.find(request.achievement);
    // An unknown id is still answered, with an empty list.
    if (!achievement)
        return tell(member, goals);
    auto& progress = m_context.progress;
    const auto room = std::to_string(achievement->room);
    for (const auto& id : achievement->after) {
        // The lookup cannot give null: loading fails unless each name in `after` belongs to an
        // achievement already in the list.
        const Achievement& needed = *all.find(id);
        // A required achievement is simply won or not, so its counts, amount and price are 0. The
        // flag before the last tells such rows from goals.
        goals.goals.push_back({needed.id, needed.id, progress.isWon(member.player, needed), 0, 0, 0, 0,
                               std::to_string(needed.room), true, true});
    }
    // Only three rows are shown, and prerequisites come first.
    for (const bool prerequisites : {true, false}) {
        // Two passes keep the catalogue's order within each group: goals priced 50, 0 and 20 are
        // sent as 0, 50, 20.
        for (const Goal& goal : achievement->goals) {
            if (goal.isPrerequisite() != prerequisites)
                continue;
            const auto standing = progress.standing(member.player, *achievement, goal);
            goals.goals.push_back({goal.id, std::string(goal.kind->key), standing.met, standing.current, standing.total,
                                   goal.amount, goal.price, room, false, prerequisites});
        }
    }
    tell(member, goals);
}

void ServiceRoom::onBuyGoal(const Member& member, const request::BuyGoal& request)
{
    // Handed to the purchase to collect the achievements it completes, and read only once the
    // purchase is known to have gone through.
    std::vector<const Achievement*> won;
    const auto purchase = m_context.progress.buyGoal(member.player, request.goal, won);
    // A goal that is not for sale gets no answer: "noMoney" would offer gold to a player who may have plenty,
    // and the details window only ever offers goals that are open.
    if (purchase == Progress::Purchase::Refused)
        return;
    // The client answers only these two, and recovers from "noMoney".
    if (purchase == Progress::Purchase::NoGold)
        return tell(member, protocol::goods::NoMoney{});
    // The details window closes on the first, and only if it comes before the second.
    announce(member, won);
    // The wallet is read after the purchase, so the client gets the balance that is left.
    tell(member, protocol::goods::TransactionCompleted{request.goal, m_context.wallet.state(member.player).gold});
}

void ServiceRoom::onPendingAchievementRewards(const Member& member, const request::PendingAchievementRewards&)
{
    // Judging first lets goals met since the last judging count before the rewards are listed. Its
    // result is dropped, so no separate notice goes out from here.
    m_context.progress.judge(member.player);
    // A running total that exists only in this reply; the loop pays nothing out. Each reward shows
    // the bar as it stands once it and those before it are added: from 100 XP, rewards of 20 and
    // 30 show the progress at 120 and then at 150.
    int xp = m_context.wallet.state(member.player).xp;
    service::PendingAchievementRewards list;
    for (const PendingReward& reward : m_context.progress.pending(member.player)) {
        xp += reward.xp;
        list.rewards.push_back({reward.achievement->id, reward.achievement->id, reward.gold, reward.xp,
                                reward.achievement->orderId, m_context.levels.at(xp).progress});
    }
    tell(member, list);
}

void ServiceRoom::onCollectAchievementReward(const Member& member, const request::CollectAchievementReward& request)
{
    // The client adds the gold itself, so only the experience bar and what the XP may have met are told: the
    // progress that the list of rewards gave may be out of date by now, after a match or another reward.
    if (!m_context.progress.collect(member.player, request.achievement))
        return;
    // The XP is read only after the reward was collected, so the bar includes it. Judging comes
    // last because the new XP may reach a level that another achievement asks for.
    tell(member, service::XPProgressBar{m_context.levels.at(m_context.wallet.state(member.player).xp).progress});
    judge(member);
}

void ServiceRoom::onCheckStoreAchievements(const Member& member, const request::CheckStoreAchievements&)
{
    // There is no reply of its own: the client hears something only if the judging finds a win.
    judge(member);
}

} // namespace server
