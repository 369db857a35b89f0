/*
 * Runs the lobby's side of a client's session: it greets the player, keeps track of who is online,
 * and answers requests about balances, rooms and settings. Joining enters the room in the
 * context's shared lobby lists, through which friends' rooms hear of arrivals and other rooms pass
 * requests back here; leaving or destruction takes it out again. Messages go through one handler
 * table, behind a ban check made for each message. A timer that renews itself watches for
 * maintenance meanwhile.
 */
#include "server/rooms/ServiceRoom.h"

#include "protocol/Limits.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Text.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace server {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;

// Also the longest that a switch may go unseen: maintenance turned on and off again between two
// checks is never announced.
constexpr Seconds MAINTENANCE_CHECK{5};
/// The bits that the client sets in the tutorial mask.
constexpr int TUTORIAL_BITS = 0xFF;

} // namespace

// The flag starts at the current setting, so a room opened during maintenance does not broadcast
// it at the first check; onJoin tells the player instead.
ServiceRoom::ServiceRoom(Setup setup, RoomContext& context)
    : Room(std::move(setup)), m_context(context), m_goods(context), m_maintenance(context.rules().access.maintenance)
{
    watchMaintenance();
}

void ServiceRoom::watchMaintenance()
{
    // Each timer fires once, and its callback sets the next.
    m_maintenanceCheck = after(MAINTENANCE_CHECK, [this] {
        const bool maintenance = m_context.rules().access.maintenance;
        // Only the change from off to on is announced. With checks reading off, on, on, off, on,
        // the broadcast goes out at the second and the fifth.
        if (maintenance && !m_maintenance)
            broadcast(protocol::toMessage(service::OnMaintenanceMode{}));
        m_maintenance = maintenance;
        watchMaintenance();
    });
}

const ServiceRoom::MemberHandlers& ServiceRoom::handlers()
{
    // Built at the first call and shared by all rooms of this class, since the static handles()
    // asks it without a room. A handler left out of the chain is never reached, even though it is
    // declared.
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

// A client is outdated only if it sent a readable version below the limit: with an oldest version
// of 12, "11" is outdated and "12" is not. A missing or unreadable version passes.
bool ServiceRoom::isOutdated(const Member& member) const
{
    const auto version = member.joinData.find("version");
    const auto number = version == member.joinData.end() ? std::nullopt : wholeNumber(version->second);
    return number && *number < m_context.rules().access.oldestVersion;
}

// Stores what the join data tells of the player, by two rules: an "fb" player gets only a name,
// while any other needs both a name and a gender of "male" or "female", or nothing is written.
void ServiceRoom::rememberGuest(const Member& member)
{
    const auto name = member.joinData.find("name");
    const auto gender = member.joinData.find("gender");
    if (member.player.starts_with("fb")) {
        // Friends' lists show the first name that the social network gave the player's client.
        const auto first = member.joinData.find("first_name");
        // Falls back to the full name when no first name came; it is the end iterator when both
        // are missing, hence the test below.
        const auto& shown = first != member.joinData.end() ? first : name;
        if (shown != member.joinData.end())
            m_context.services.database.run("UPDATE players SET name = ? WHERE id = ?",
                                            singleLine(shown->second, protocol::limits::NAME_BYTES), member.player);
        return;
    }
    // The missing fields are ruled out first, as the gender's iterator is read in the same
    // condition.
    if (name == member.joinData.end() || gender == member.joinData.end() ||
        (gender->second != "male" && gender->second != "female"))
        return;
    // A guest's match room hears its name and picture from here, since its join there carries neither.
    m_context.services.database.run("UPDATE players SET name = ?, gender = ? WHERE id = ?",
                                    singleLine(name->second, protocol::limits::NAME_BYTES), gender->second,
                                    member.player);
}

// Covers a room destroyed while still listed, whose pointer would otherwise dangle in the shared
// list. After onLeave the name is empty and nothing is left to do.
ServiceRoom::~ServiceRoom()
{
    if (!m_player.empty())
        std::erase(m_context.lobbies[m_player], this);
}

// The order matters: an outdated client gets no Init, and a banned one gets Init with its status
// but is not listed. In both cases m_player stays empty, which tells onLeave that there is nothing
// to undo.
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
    // The status is a set of bits, so it is masked rather than compared.
    if (reporting & Reports::BANNED)
        return;
    if (m_context.rules().access.maintenance)
        tell(member, service::OnMaintenanceMode{});
    // Asked before this room enters the list, so that a second login of the same player is not
    // announced to friends as a new arrival.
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
    // The player was never listed: its client was outdated or it was banned when it joined.
    if (m_player.empty())
        return;
    // Taken out before isOnline is asked, so that this room does not count as a login that
    // remains. Friends hear of the departure only when the last login goes.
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

void ServiceRoom::onMessage(const Member& member, const protocol::Message& message)
{
    // A banned player keeps the room, so that its lobby does not start over, but is answered nothing.
    if (m_context.reports.isBanned(member.player, now()))
        return;
    // Requests passed on by answerFor come this way too, so the ban check above holds for them as
    // well.
    handlers().dispatch(*this, member, message);
}

bool ServiceRoom::answerFor(const Member& elsewhere, const protocol::Message& request)
{
    // Compares the address of the link, not the player's name, because one player may have several
    // connections and only the one that asked should be answered.
    const auto member = std::ranges::find(members(), &elsewhere.link, [](const Member& each) { return &each.link; });
    if (member == members().end())
        return false;
    // Passes this room's own member, not the one from elsewhere, so that the handler replies
    // through the lobby.
    onMessage(*member, request);
    return true;
}

void ServiceRoom::answerInLobby(RoomContext& context, const Member& elsewhere, const protocol::Message& request)
{
    const auto lobbies = context.lobbies.find(elsewhere.player);
    // A list may also be found empty, since looking up an offline friend with [] creates one; the
    // loop below then does nothing.
    if (lobbies == context.lobbies.end())
        return;
    for (ServiceRoom* lobby : lobbies->second)
        if (lobby->answerFor(elsewhere, request))
            return;
}

std::int64_t ServiceRoom::today() const
{
    // Uses the same day count as RoomContext::recordGuess, so that days stored there can be
    // compared with this one.
    return Friends::dayOf(now());
}

void ServiceRoom::onGetUserData(const Member& member, const request::GetUserData&)
{
    // One read serves both gold and XP, so the two belong to the same moment.
    const auto state = m_context.wallet.state(member.player);
    const auto level = m_context.levels.at(state.xp);
    tell(member, service::UserData{state.gold, level.xp, level.xpToNext, level.progress, level.level});
}

void ServiceRoom::onGetRooms(const Member& member, const request::GetRooms&)
{
    // Level and goods are read once for the whole list. A room opens by either: one that needs
    // level 5 is available to a level 3 player who owns its key.
    const auto level = m_context.levelOf(member.player).level;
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

void ServiceRoom::onInformSoundState(const Member& member, const request::InformSoundState&)
{
    const auto state = m_context.wallet.state(member.player);
    tell(member, service::MusicChange{state.music});
    tell(member, service::SoundsChange{state.sounds});
}

void ServiceRoom::onToggleMusic(const Member& member, const request::ToggleMusic&)
{
    // The client is told the value that the wallet returns, so it need not work out the new state
    // itself.
    tell(member, service::MusicChange{m_context.wallet.toggle(member.player, Wallet::Switch::Music)});
}

void ServiceRoom::onToggleSound(const Member& member, const request::ToggleSound&)
{
    tell(member, service::SoundsChange{m_context.wallet.toggle(member.player, Wallet::Switch::Sounds)});
}

void ServiceRoom::onSetTutorialStep(const Member& member, const request::SetTutorialStep& step)
{
    // Masks from 0 to 255 are taken; -1 or 256 is dropped without an answer.
    if (step.mask < 0 || step.mask > TUTORIAL_BITS)
        return;
    // Stored before judging, so that the goals are judged on the new mask.
    m_context.wallet.setTutorial(member.player, step.mask);
    judge(member);
}

void ServiceRoom::onCheckVersion(const Member& member, const request::CheckVersion&)
{
    // A current client gets no answer at all; silence means that its version is accepted.
    if (isOutdated(member))
        tell(member, service::DeprecatedClientVersion{});
}

} // namespace server
