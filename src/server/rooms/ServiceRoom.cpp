#include "server/rooms/ServiceRoom.h"

#include "protocol/Limits.h"
#include "server/rooms/MatchRoom.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Text.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace server {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;

constexpr double SECONDS_PER_DAY = 86'400;
constexpr Seconds MAINTENANCE_CHECK{5};
/// The store's tour, which the client counts from 0 to 3: the shop was seen, so the colours are next.
constexpr int STORE_TOUR_COLORS = 1;
/// Past the tour's last step.
constexpr int STORE_TOUR_DONE = 4;
/// The bits that the client sets in the tutorial mask.
constexpr int TUTORIAL_BITS = 0xFF;

bool isTicketPack(const StoreOffer& offer)
{
    return offer.tickets > 0;
}

bool isAnything(const StoreOffer&)
{
    return true;
}

} // namespace

ServiceRoom::ServiceRoom(Setup setup, RoomContext& context)
    : Room(std::move(setup)), m_context(context), m_goods(context), m_maintenance(context.rules().access.maintenance)
{
    watchMaintenance();
}

void ServiceRoom::watchMaintenance()
{
    m_maintenanceCheck = after(MAINTENANCE_CHECK, [this] {
        const bool maintenance = m_context.rules().access.maintenance;
        if (maintenance && !m_maintenance)
            broadcast(protocol::toMessage(service::OnMaintenanceMode{}));
        m_maintenance = maintenance;
        watchMaintenance();
    });
}

const ServiceRoom::MemberHandlers& ServiceRoom::handlers()
{
    static const auto table = [] {
        MemberHandlers table;
        table.on(&ServiceRoom::onAddFriends)
            .on(&ServiceRoom::onGetWeeklyProgressData)
            .on(&ServiceRoom::onGetUserData)
            .on(&ServiceRoom::onGetRooms)
            .on(&ServiceRoom::onGetPlayerTickets)
            .on(&ServiceRoom::onCheckPayVaultTickets)
            .on(&ServiceRoom::onGetDailyTickets)
            .on(&ServiceRoom::onGetGiftMessage)
            .on(&ServiceRoom::onInformSoundState)
            .on(&ServiceRoom::onToggleMusic)
            .on(&ServiceRoom::onToggleSound)
            .on(&ServiceRoom::onStoreVisited)
            .on(&ServiceRoom::onSetTutorialStep)
            .on(&ServiceRoom::onCheckBuyRoom)
            .on(&ServiceRoom::onCheckVersion)
            .on(&ServiceRoom::onGetStoreTutorialStep)
            .on(&ServiceRoom::onBuyBasicPalette)
            .on(&ServiceRoom::onValidateTicketsCredit)
            .on(&ServiceRoom::onCheckAndroidPurchases)
            .on(&ServiceRoom::onGetProducts)
            .on(&ServiceRoom::onGetColors)
            .on(&ServiceRoom::onBuy)
            .on(&ServiceRoom::onSetAvatar)
            .on(&ServiceRoom::onSetClock)
            .on(&ServiceRoom::onGetRewardId)
            .on(&ServiceRoom::onGetUserStatistics)
            .on(&ServiceRoom::onGetAchievements)
            .on(&ServiceRoom::onGetGoals)
            .on(&ServiceRoom::onBuyGoal)
            .on(&ServiceRoom::onPendingAchievementRewards)
            .on(&ServiceRoom::onCollectAchievementReward)
            .on(&ServiceRoom::onCheckStoreAchievements);
        return table;
    }();
    return table;
}

bool ServiceRoom::isOutdated(const Member& member) const
{
    const auto version = member.joinData.find("version");
    const auto number = version == member.joinData.end() ? std::nullopt : wholeNumber(version->second);
    return number && *number < m_context.rules().access.oldestVersion;
}

void ServiceRoom::rememberGuest(const Member& member)
{
    const auto name = member.joinData.find("name");
    const auto gender = member.joinData.find("gender");
    if (member.player.starts_with("fb") || name == member.joinData.end() || gender == member.joinData.end() ||
        (gender->second != "male" && gender->second != "female"))
        return;
    // A guest's match room hears its name and picture from here, since its join there carries neither.
    m_context.services.database.run("UPDATE players SET name = ?, gender = ? WHERE id = ?",
                                    singleLine(name->second, protocol::limits::NAME_BYTES), gender->second,
                                    member.player);
}

void ServiceRoom::onJoin(const Member& member)
{
    rememberGuest(member);
    // The connection stays open after either notice: a client that lost it would only come straight back.
    if (isOutdated(member))
        return tell(member, service::DeprecatedClientVersion{});
    const auto state = m_context.wallet.state(member.player);
    tell(member, service::Init{state.tutorial, 0, state.matches == 0, m_context.rules().match.matchmakingThreshold,
                               state.storeVisited});
    if (m_context.rules().access.maintenance)
        tell(member, service::OnMaintenanceMode{});
}

void ServiceRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

void ServiceRoom::onAddFriends(const Member& member, const request::AddFriends& friends)
{
    // Only those who really play count towards the goals.
    const std::set<std::string> ids(friends.ids.begin(), friends.ids.end());
    int players = 0;
    for (const auto& id : ids) {
        const auto account = "fb" + id;
        if (account != member.player &&
            m_context.services.database.query("SELECT 1 FROM players WHERE id = ?", account).executeStep())
            ++players;
    }
    m_context.progress.count(member.player, counters::FRIENDS, players);
    // Nobody is reported yet, so the count of friends still to come is 0 at once.
    tell(member, service::FriendOffline{0});
    judge(member);
}

void ServiceRoom::onGetWeeklyProgressData(const Member& member, const request::GetWeeklyProgressData&)
{
    service::WeeklyProgressData data;
    for (const auto& bonus : m_context.rules().teamBonus)
        data.bonuses.push_back({bonus.friends, bonus.gold});
    tell(member, data);
}

void ServiceRoom::onGetUserData(const Member& member, const request::GetUserData&)
{
    const auto state = m_context.wallet.state(member.player);
    const auto level = m_context.levels.at(state.xp);
    tell(member, service::UserData{state.gold, level.xp, level.xpToNext, level.progress, level.level});
}

void ServiceRoom::onGetRooms(const Member& member, const request::GetRooms&)
{
    const auto level = m_context.levels.at(m_context.wallet.state(member.player).xp).level;
    const auto goods = m_context.wallet.goods(member.player);
    service::RoomsData data;
    for (const LobbyRoom& room : m_context.catalogue().rooms()) {
        data.rooms.push_back({.id = std::to_string(room.index),
                              .name = room.name,
                              .description = room.name,
                              .payout = room.payout,
                              .cost = room.tickets,
                              .neededXp = m_context.levels.xpToReach(room.level),
                              .available = level >= room.level || goods.contains(room.itemKey()),
                              .achievements = achievementsOf(member.player, room.index),
                              .buyPrice = room.goldPrice});
    }
    tell(member, data);
}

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

void ServiceRoom::onGetPlayerTickets(const Member& member, const request::GetPlayerTickets&)
{
    tell(member, service::PlayerTickets{0, m_context.wallet.state(member.player).tickets});
}

void ServiceRoom::onCheckPayVaultTickets(const Member& member, const request::CheckPayVaultTickets&)
{
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isTicketPack);
    onGetPlayerTickets(member, {});
}

void ServiceRoom::onGetDailyTickets(const Member& member, const request::GetDailyTickets&)
{
    const auto day = static_cast<std::int64_t>(now().count() / SECONDS_PER_DAY);
    const auto& grant = m_context.rules().daily;
    if (m_context.wallet.grantDaily(member.player, day, grant))
        tell(member, service::DailyTickets{grant.tickets, 0, grant.gold});
}

void ServiceRoom::onGetGiftMessage(const Member& member, const request::GetGiftMessage&)
{
    tell(member, service::GiftMessage{});
}

void ServiceRoom::onInformSoundState(const Member& member, const request::InformSoundState&)
{
    const auto state = m_context.wallet.state(member.player);
    tell(member, service::MusicChange{state.music});
    tell(member, service::SoundsChange{state.sounds});
}

void ServiceRoom::onToggleMusic(const Member& member, const request::ToggleMusic&)
{
    tell(member, service::MusicChange{m_context.wallet.toggle(member.player, Wallet::Switch::Music)});
}

void ServiceRoom::onToggleSound(const Member& member, const request::ToggleSound&)
{
    tell(member, service::SoundsChange{m_context.wallet.toggle(member.player, Wallet::Switch::Sounds)});
}

void ServiceRoom::onStoreVisited(const Member& member, const request::StoreVisited&)
{
    m_context.wallet.setStoreVisited(member.player);
    m_context.wallet.advanceStoreTour(member.player, STORE_TOUR_COLORS);
}

void ServiceRoom::onSetTutorialStep(const Member& member, const request::SetTutorialStep& step)
{
    if (step.mask < 0 || step.mask > TUTORIAL_BITS)
        return;
    m_context.wallet.setTutorial(member.player, step.mask);
    judge(member);
}

void ServiceRoom::onCheckBuyRoom(const Member& member, const request::CheckBuyRoom& request)
{
    const LobbyRoom* room = m_context.catalogue().room(request.room);
    if (!room)
        return;
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isAnything);
    // The client knows no refusal: a room that the player's gold does not pay for stays locked without a word.
    if (!m_context.wallet.owns(member.player, room->itemKey()))
        m_context.wallet.buy(member.player, room->goldPrice, {room->itemKey()});
    if (m_context.wallet.owns(member.player, room->itemKey()))
        tell(member, service::BuyRoom{room->index, m_context.wallet.state(member.player).gold});
    judge(member);
}

void ServiceRoom::onCheckVersion(const Member& member, const request::CheckVersion&)
{
    if (isOutdated(member))
        tell(member, service::DeprecatedClientVersion{});
}

void ServiceRoom::onGetStoreTutorialStep(const Member& member, const request::GetStoreTutorialStep&)
{
    // The tour waits while the shop is closed for maintenance.
    if (!m_context.rules().access.maintenance)
        tell(member, service::StoreTutorialStep{m_context.wallet.state(member.player).storeTour});
}

void ServiceRoom::onBuyBasicPalette(const Member& member, const request::BuyBasicPalette&)
{
    const auto sets = m_context.catalogue().products(ProductType::COLOR);
    m_context.services.database.transaction([&] {
        m_context.wallet.grant(member.player, sets.front()->key);
        m_context.wallet.advanceStoreTour(member.player, STORE_TOUR_DONE);
    });
    tell(member, service::BasicPaletteGiven{});
}

void ServiceRoom::onValidateTicketsCredit(const Member& member, const request::ValidateTicketsCredit& request)
{
    const LobbyRoom* room = m_context.catalogue().room(request.room);
    if (room && m_context.wallet.state(member.player).tickets >= room->tickets)
        return tell(member, service::TicketsCreditValid{request.room});
    tell(member, protocol::goods::NoEnoughTickets{});
}

void ServiceRoom::onCheckAndroidPurchases(const Member& member, const request::CheckAndroidPurchases&)
{
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isAnything);
    // The shop is open during a match too, and what it sold is drawn with at once.
    if (const auto seat = m_context.seats.find(member.player); seat != m_context.seats.end())
        seat->second.room->refreshGoods(seat->second.member);
    tell(member, service::PurchasesApplied{});
    judge(member);
}

void ServiceRoom::onGetProducts(const Member& member, const protocol::goods::request::GetProducts& request)
{
    send(member, m_goods.products(member.player, request.productType, GoodsDesk::Till::Shop));
}

void ServiceRoom::onGetColors(const Member& member, const protocol::goods::request::GetColors&)
{
    send(member, m_goods.colors(member.player));
}

void ServiceRoom::onBuy(const Member& member, const protocol::goods::request::Buy& request)
{
    send(member, m_goods.buy(member.player, request.itemKey));
}

void ServiceRoom::announce(const Member& member, const std::vector<const Achievement*>& won) const
{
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

void ServiceRoom::onSetAvatar(const Member& member, const request::SetAvatar& request)
{
    m_goods.choose(member.player, ProductType::AVATAR, request.key);
}

void ServiceRoom::onSetClock(const Member& member, const request::SetClock& request)
{
    m_goods.choose(member.player, ProductType::CLOCK, request.key);
}

void ServiceRoom::onGetRewardId(const Member& member, const protocol::goods::request::GetRewardId&)
{
    tell(member, protocol::goods::RewardId{m_context.newRewardId()});
}

void ServiceRoom::onGetUserStatistics(const Member& member, const request::GetUserStatistics&)
{
    using namespace counters;
    auto& progress = m_context.progress;
    const auto& player = member.player;
    const auto state = m_context.wallet.state(player);
    const auto counted = [&](const Counter& counter) { return progress.figure(player, counter).value_or(0); };
    int unlocked = 0;
    for (const LobbyRoom& room : m_context.catalogue().rooms())
        unlocked += progress.isUnlocked(player, room.index) ? 1 : 0;
    const auto goods = m_context.wallet.goods(player);
    const auto avatars = std::ranges::count_if(m_context.catalogue().products(ProductType::AVATAR),
                                               [&](const Product* avatar) { return goods.contains(avatar->key); });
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
    if (!achievement)
        return tell(member, goals);
    auto& progress = m_context.progress;
    const auto room = std::to_string(achievement->room);
    for (const auto& id : achievement->after) {
        const Achievement& needed = *all.find(id);
        goals.goals.push_back({needed.id, needed.id, progress.isWon(member.player, needed), 0, 0, 0, 0,
                               std::to_string(needed.room), true, true});
    }
    // Only three rows are shown, and prerequisites come first.
    for (const bool prerequisites : {true, false}) {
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
    std::vector<const Achievement*> won;
    const auto purchase = m_context.progress.buyGoal(member.player, request.goal, won);
    // The client answers only these two, and recovers from "noMoney".
    if (purchase != Progress::Purchase::Done)
        return tell(member, protocol::goods::NoMoney{});
    // The details window closes on the first, and only if it comes before the second.
    announce(member, won);
    tell(member, protocol::goods::TransactionCompleted{request.goal, m_context.wallet.state(member.player).gold});
}

void ServiceRoom::onPendingAchievementRewards(const Member& member, const request::PendingAchievementRewards&)
{
    m_context.progress.judge(member.player);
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
    // The client adds the gold itself, so only what the XP may have met is told.
    if (m_context.progress.collect(member.player, request.achievement))
        judge(member);
}

void ServiceRoom::onCheckStoreAchievements(const Member& member, const request::CheckStoreAchievements&)
{
    judge(member);
}

} // namespace server
