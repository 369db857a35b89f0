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
            .on(&ServiceRoom::onGetWeeklyTeamBonus)
            .on(&ServiceRoom::onGetRoomForPlayer)
            .on(&ServiceRoom::onGetFBRequestsOfDay)
            .on(&ServiceRoom::onAddFBRequest)
            .on(&ServiceRoom::onAcceptGift)
            .on(&ServiceRoom::onGetWarnData)
            .on(&ServiceRoom::onGetReportProcessedData)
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
    if (member.player.starts_with("fb")) {
        // Friends' lists show the first name that the social network gave the player's client.
        const auto first = member.joinData.find("first_name");
        const auto& shown = first != member.joinData.end() ? first : name;
        if (shown != member.joinData.end())
            m_context.services.database.run("UPDATE players SET name = ? WHERE id = ?",
                                            singleLine(shown->second, protocol::limits::NAME_BYTES), member.player);
        return;
    }
    if (name == member.joinData.end() || gender == member.joinData.end() ||
        (gender->second != "male" && gender->second != "female"))
        return;
    // A guest's match room hears its name and picture from here, since its join there carries neither.
    m_context.services.database.run("UPDATE players SET name = ?, gender = ? WHERE id = ?",
                                    singleLine(name->second, protocol::limits::NAME_BYTES), gender->second,
                                    member.player);
}

ServiceRoom::~ServiceRoom()
{
    if (!m_player.empty())
        std::erase(m_context.lobbies[m_player], this);
}

void ServiceRoom::onJoin(const Member& member)
{
    rememberGuest(member);
    // The connection stays open after either notice: a client that lost it would only come straight back.
    if (isOutdated(member))
        return tell(member, service::DeprecatedClientVersion{});
    const auto state = m_context.wallet.state(member.player);
    const int reporting = m_context.reports.status(member.player, now());
    tell(member, service::Init{state.tutorial, reporting, state.matches == 0,
                               m_context.rules().match.matchmakingThreshold, state.storeVisited});
    if (reporting & Reports::BANNED)
        return;
    if (m_context.rules().access.maintenance)
        tell(member, service::OnMaintenanceMode{});
    const bool wasOnline = isOnline(member.player);
    m_player = member.player;
    m_context.lobbies[m_player].push_back(this);
    m_context.friends.seen(member.player, now());
    if (!wasOnline)
        for (const auto& friendId : m_context.friends.of(member.player))
            for (ServiceRoom* lobby : m_context.lobbies[friendId])
                lobby->friendChanged(member.player, true);
}

void ServiceRoom::onLeave(const Member& member)
{
    if (m_player.empty())
        return;
    std::erase(m_context.lobbies[m_player], this);
    m_player.clear();
    m_context.friends.seen(member.player, now());
    if (isOnline(member.player))
        return;
    m_context.lobbies.erase(member.player);
    for (const auto& friendId : m_context.friends.of(member.player))
        for (ServiceRoom* lobby : m_context.lobbies[friendId])
            lobby->friendChanged(member.player, false);
}

bool ServiceRoom::isOnline(const std::string& player) const
{
    const auto lobbies = m_context.lobbies.find(player);
    return lobbies != m_context.lobbies.end() && !lobbies->second.empty();
}

void ServiceRoom::onMessage(const Member& member, const protocol::Message& message)
{
    // A banned player keeps the room, so that its lobby does not start over, but is answered nothing.
    if (m_context.reports.isBanned(member.player, now()))
        return;
    handlers().dispatch(*this, member, message);
}

std::int64_t ServiceRoom::today() const
{
    return Friends::dayOf(now());
}

service::FriendRecord ServiceRoom::recordOf(const Member& member, const std::string& friendId, int left) const
{
    auto& database = m_context.services.database;
    auto profile = database.query("SELECT name, avatar, last_seen FROM players WHERE id = ?", friendId);
    profile.executeStep();
    const auto state = m_context.wallet.state(friendId);
    const int avatar = profile.getColumn(1).getInt();
    const auto& lastSeen = profile.getColumn(2);
    return {.id = friendId,
            .name = profile.getColumn(0).getString(),
            .xp = state.xp,
            .level = m_context.levels.at(state.xp).level,
            .lastSeen = lastSeen.isNull() ? std::string() : Friends::utcText(lastSeen.getDouble()),
            // Only social players have friends, so a friend's own picture is its social one.
            .avatar = avatar > 0 ? avatar : -1,
            .friendsLeft = left,
            .sentGift = m_context.requests.wasSent(member.player, friendId, RequestBook::GIFT, today()),
            .askedGift = m_context.requests.wasSent(member.player, friendId, RequestBook::ASK, today()),
            .gold = state.gold};
}

void ServiceRoom::tellFriend(const Member& member, const service::FriendRecord& record, bool online) const
{
    if (online)
        tell(member, service::FriendIsOnline{record});
    else
        tell(member, service::FriendIsOffline{record});
}

void ServiceRoom::friendChanged(const std::string& player, bool online)
{
    if (!m_listedFriends.contains(player))
        return;
    for (const Member& member : members())
        tellFriend(member, recordOf(member, player, 0), online);
}

void ServiceRoom::onAddFriends(const Member& member, const request::AddFriends& friends)
{
    // The list is the client's claim: only the social network's friends who really play are reported.
    std::vector<std::string> players;
    std::vector<std::string> listed;
    for (const auto& id : m_context.friends.among(member.player, friends.ids)) {
        listed.push_back("fb" + id);
        if (m_context.services.database.query("SELECT 1 FROM players WHERE id = ?", "fb" + id).executeStep())
            players.push_back("fb" + id);
    }
    m_context.progress.count(member.player, counters::FRIENDS, static_cast<int>(players.size()));
    // One reply for each id sent, the last one counting down to 0, which ends the lobby's wait.
    const int replies = static_cast<int>(friends.ids.size());
    for (int left = replies - 1; left >= static_cast<int>(players.size()); --left)
        tell(member, service::FriendOffline{left});
    for (std::size_t at = 0; at < players.size(); ++at) {
        const int left = static_cast<int>(players.size() - at - 1);
        tellFriend(member, recordOf(member, players[at], left), isOnline(players[at]));
    }
    if (replies == 0)
        tell(member, service::FriendOffline{0});
    // Later changes are told only after the first reports, which a count of 0 would cut short. A friend who has no
    // record yet is told of too, once it comes online for the first time.
    m_listedFriends.insert(listed.begin(), listed.end());
    judge(member);
}

void ServiceRoom::onGetWeeklyTeamBonus(const Member& member, const request::GetWeeklyTeamBonus&)
{
    const auto week = Friends::weekOf(now()) - 1;
    const int active = m_context.friends.activeIn(member.player, week);
    int gold = 0;
    for (const auto& step : m_context.rules().teamBonus)
        if (active >= step.friends)
            gold = step.gold;
    if (gold == 0)
        return;
    bool paid = false;
    m_context.services.database.transaction([&] {
        paid = m_context.services.database.run(
                   "INSERT OR IGNORE INTO team_bonus_paid (player, week, friends, gold) VALUES (?, ?, ?, ?)",
                   member.player, week, active, gold) > 0;
        if (paid)
            m_context.wallet.credit(member.player, gold, 0);
    });
    if (paid)
        tell(member, service::WeeklyTeamBonus{active, gold});
}

void ServiceRoom::onGetRoomForPlayer(const Member& member, const request::GetRoomForPlayer& request)
{
    service::FriendRoomId answer{request.player, std::nullopt};
    const auto seat = m_context.seats.find(request.player);
    if (seat != m_context.seats.end() && m_context.friends.areFriends(member.player, request.player)) {
        const auto& data = seat->second.room->data();
        const auto lobbyRoom = data.find("gameRoomId");
        answer.where =
            service::FriendRoomId::Where{lobbyRoom == data.end() ? "0" : lobbyRoom->second, seat->second.room->id()};
    }
    tell(member, answer);
}

void ServiceRoom::onGetFBRequestsOfDay(const Member& member, const request::GetFBRequestsOfDay& request)
{
    // The reply's type names the kind; any other kind is answered empty, so that the selector does not wait.
    const bool known = request.kind == RequestBook::GIFT || request.kind == RequestBook::INVITE ||
                       request.kind == RequestBook::GUESS || request.kind == RequestBook::ASK;
    protocol::Message reply(std::string(request::GetFBRequestsOfDay::TYPE) + (known ? request.kind : std::string()));
    if (known)
        for (auto& id : m_context.requests.sentOn(member.player, request.kind, today()))
            reply.add(std::move(id));
    send(member, reply);
}

void ServiceRoom::onAddFBRequest(const Member& member, const request::AddFBRequest& request)
{
    const auto& kind = request.kind;
    if (kind != RequestBook::GIFT && kind != RequestBook::ASK && kind != RequestBook::INVITE)
        return;
    std::vector<std::string> ids;
    for (std::string_view list = request.recipients; !list.empty();) {
        const auto comma = std::min(list.find(','), list.size());
        ids.emplace_back(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    std::vector<std::string> recipients;
    for (const auto& id : m_context.friends.among(member.player, ids))
        recipients.push_back("fb" + id);
    const auto sent = m_context.requests.record(request.request, member.player, recipients, kind, today());
    if (kind == RequestBook::GIFT && !sent.empty()) {
        m_context.progress.count(member.player, counters::GIFTS_SENT, static_cast<int>(sent.size()));
        judge(member);
    }
    if (!request.answered)
        return;
    // The ask was sent to this player by the one whom this gift goes to.
    bool closed = false;
    for (const auto& asker : recipients)
        closed = m_context.requests.closeAsk(member.player, *request.answered, asker) || closed;
    if (closed)
        tell(member, service::AskProcessed{*request.answered, std::nullopt});
}

void ServiceRoom::onAcceptGift(const Member& member, const request::AcceptGift& request)
{
    const auto gold =
        m_context.requests.acceptGift(member.player, request.request, m_context.wallet, m_context.rules().giftGold);
    // Repeats arrive, and are answered with the id alone.
    tell(member, service::GiftAccepted{request.request, gold});
}

void ServiceRoom::onGetWarnData(const Member& member, const request::GetWarnData&)
{
    if (auto picture = m_context.reports.takeWarning(member.player))
        tell(member, service::WarnData{std::move(*picture)});
}

void ServiceRoom::onGetReportProcessedData(const Member& member, const request::GetReportProcessedData&)
{
    if (auto outcome = m_context.reports.takeOutcome(member.player))
        tell(member, service::ReportProcessedData{outcome->first, outcome->second});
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

void ServiceRoom::onGetGiftMessage(const Member& member, const request::GetGiftMessage& request)
{
    std::set<std::string> kinds;
    // The text is kept here: a view of the one that `value_or` makes would outlive it.
    const std::string asked = request.kinds.value_or("GIFT|ASK|GUESS");
    for (std::string_view list = asked; !list.empty();) {
        const auto bar = std::min(list.find('|'), list.size());
        kinds.emplace(list.substr(0, bar));
        list.remove_prefix(std::min(bar + 1, list.size()));
    }
    service::GiftMessage message;
    for (auto& open : m_context.requests.openFor(member.player, kinds, now().count()))
        message.gifts.push_back({std::move(open.request), std::move(open.sender), std::move(open.kind)});
    tell(member, message);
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
    // A goal that is not for sale gets no answer: "noMoney" would offer gold to a player who may have plenty,
    // and the details window only ever offers goals that are open.
    if (purchase == Progress::Purchase::Refused)
        return;
    // The client answers only these two, and recovers from "noMoney".
    if (purchase == Progress::Purchase::NoGold)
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
