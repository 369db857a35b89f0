// The player's friends in the lobby: who is online and where, the weekly team bonus, requests, gifts and reports.

#include "server/rooms/ServiceRoom.h"

#include "server/rooms/MatchRoom.h"
#include "server/rooms/RoomContext.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace server {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;

} // namespace

bool ServiceRoom::isOnline(const std::string& player) const
{
    const auto lobbies = m_context.lobbies.find(player);
    return lobbies != m_context.lobbies.end() && !lobbies->second.empty();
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

void ServiceRoom::onGetWeeklyProgressData(const Member& member, const request::GetWeeklyProgressData&)
{
    service::WeeklyProgressData data;
    for (const auto& bonus : m_context.rules().teamBonus)
        data.bonuses.push_back({bonus.friends, bonus.gold});
    tell(member, data);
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

} // namespace server
