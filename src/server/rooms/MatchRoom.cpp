/*
 * Seats players at a match table, brings newcomers up to date and keeps the table informed as
 * members come and go. A login passes through two steps: onJoin checks it and gives it a seat, and
 * the client's Init request then makes that seat ready, after which it gets broadcasts and its
 * other requests are heard. The context's map of seats, shared between rooms, leads from a player
 * to its latest login, so that a new login can end an older one elsewhere. Each change of who is
 * seated or ready must raise m_seatsChanged, on which the cached list of receivers depends.
 */
#include "server/rooms/MatchRoom.h"

#include "protocol/Limits.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Text.h"
#include "server/storage/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server {
namespace {

namespace match = protocol::match;
namespace request = protocol::match::request;

// Stored avatar codes count only when above 0, so these negative codes cannot be mistaken for one.
// dress() falls back on them when no avatar was chosen.
constexpr int SOCIAL_PICTURE = -1;
constexpr int GUEST_MALE = -2;
constexpr int GUEST_FEMALE = -3;

// Throws instead of returning null, because the constructor calls it in its initializer list: a
// room without a lobby room never comes into being.
const LobbyRoom& lobbyRoomOf(const protocol::Pairs& data, const Catalogue& catalogue)
{
    const auto id = data.find("gameRoomId");
    const LobbyRoom* room = id == data.end() ? nullptr : catalogue.room(id->second);
    if (!room)
        throw Refusal("No such lobby room");
    return *room;
}

std::string joinValue(const Member& member, const std::string& key)
{
    const auto value = member.joinData.find(key);
    return value == member.joinData.end() ? std::string() : value->second;
}

/// Drawing is relayed as it comes, outside the table of requests.
bool isDrawing(std::string_view type)
{
    namespace drawing = protocol::drawing;
    return type == drawing::LineDraw::TYPE || type == drawing::StencilDraw::TYPE ||
           type == drawing::SetBackground::TYPE || type == drawing::Clear::TYPE;
}

bool isSocial(const std::string& player)
{
    return player.starts_with("fb");
}

} // namespace

// The base must take the setup first, since data() is read from it for the lobby room.
MatchRoom::MatchRoom(Setup setup, RoomContext& context)
    : Room(std::move(setup)),
      m_context(context),
      m_room(lobbyRoomOf(data(), context.catalogue())),
      m_goods(context),
      m_sketch(context.rules().drawing)
{
}

MatchRoom::~MatchRoom()
{
    // Only entries that still point to this room go: a player who has since logged in elsewhere
    // keeps the newer one. An entry left behind would give onJoin of another room a pointer to a
    // destroyed one.
    for (const Seat& seat : m_seats)
        if (const auto entry = m_context.seats.find(seat.member->player);
            entry != m_context.seats.end() && entry->second.room == this)
            m_context.seats.erase(entry);
}

const MatchRoom::SeatHandlers& MatchRoom::handlers()
{
    static const auto table = [] {
        SeatHandlers table;
        table.on(&MatchRoom::onInit)
            .on(&MatchRoom::onChooseWord)
            .on(&MatchRoom::onGuess)
            .on(&MatchRoom::onAddTime)
            .on(&MatchRoom::onSkipRound)
            .on(&MatchRoom::onInRoundPlay)
            .on(&MatchRoom::onPlayAgain)
            .on(&MatchRoom::onGetRewardId)
            .on(&MatchRoom::onChangeAvatar)
            .on(&MatchRoom::onHint)
            .on(&MatchRoom::onGetProducts)
            .on(&MatchRoom::onGetColors)
            .on(&MatchRoom::onBuy)
            .on(&MatchRoom::onGetUserData)
            .on(&MatchRoom::onCheckStoreAchievements)
            .on(&MatchRoom::onPlayerReport);
        return table;
    }();
    return table;
}

// Null when the member holds no seat, as after a refused join, so callers must test the result.
MatchRoom::Seat* MatchRoom::seat(int memberId)
{
    const auto found = std::ranges::find_if(m_seats, [&](const Seat& seat) { return seat.id() == memberId; });
    return found == m_seats.end() ? nullptr : &*found;
}

int MatchRoom::count(bool (Seat::*test)() const) const
{
    // The test is a pointer to a member function of Seat, which the algorithm calls on each seat.
    return static_cast<int>(std::ranges::count_if(m_seats, test));
}

int MatchRoom::playersNeeded() const
{
    // With a minimum of 3 and 2 ready seats this gives 1; with 5 ready seats the difference of -2
    // is raised to 0.
    return std::max(m_context.rules().match.minPlayers - count(&Seat::isReady), 0);
}

bool MatchRoom::matchRuns() const
{
    // The pause after a turn still belongs to the match; waiting for players and the intermission
    // do not.
    return m_phase == Phase::Choosing || m_phase == Phase::Drawing || m_phase == Phase::AfterTurn;
}

double MatchRoom::secondsLeft() const
{
    // Stays at 0 when the phase is past its end but its timer has not yet fired.
    return std::max((m_phaseEnds - now()).count(), 0.0);
}

void MatchRoom::tellAll(const protocol::Message& message, int exceptId) const
{
    // The list of links is rebuilt only when the seats or the member left out have changed, since
    // strokes and the like are sent far more often than players come and go. Whoever changes a
    // seat's readiness or removes a seat without raising m_seatsChanged leaves a stale list,
    // perhaps with a pointer to a link that is gone.
    if (m_receiversAt != m_seatsChanged || m_receiversLeaveOut != exceptId) {
        m_receivers.clear();
        for (const Seat& seat : m_seats)
            if (seat.id() != exceptId && seat.isReady())
                m_receivers.push_back(&seat.member->link);
        m_receiversAt = m_seatsChanged;
        m_receiversLeaveOut = exceptId;
    }
    broadcastTo(message, m_receivers);
}

void MatchRoom::schedule(Seconds delay, void (MatchRoom::*step)())
{
    // The end of the phase and the timer come from the same delay, so that secondsLeft() tells
    // clients the time at which the step will run.
    m_phaseEnds = now() + delay;
    m_timer = after(delay, [this, step] { (this->*step)(); });
}

// Gives the first reason that applies, or nothing when the member may join. It changes no state,
// so onJoin can ask before it touches any seat.
std::optional<std::string> MatchRoom::refusal(const Member& member) const
{
    const auto& rules = m_context.rules();
    if (rules.access.maintenance)
        return std::string(MAINTENANCE);
    const auto version = wholeNumber(joinValue(member, "version"));
    if (version && *version < rules.access.oldestVersion)
        return std::string(OUTDATED);
    const auto state = m_context.wallet.state(member.player);
    // A level that is too low can be made up for by owning the room's item: a player of level 3
    // enters a room of level 5 only with it.
    if (m_context.levels.at(state.xp).level < m_room.level && !m_context.wallet.owns(member.player, m_room.itemKey()))
        return std::string(LOCKED_ROOM);
    if (state.tickets < m_room.tickets)
        return std::string(NO_TICKETS);
    return std::nullopt;
}

// Also serves a member who was refused before getting a seat; then just the notice and the
// disconnect remain.
void MatchRoom::kick(const Member& member, std::string_view reason)
{
    // The member stays until the running handler is over, but counts no more.
    if (Seat* kicked = seat(member.id)) {
        // From here on onMessage ignores the member, although the seat stays in the list until
        // onLeave removes it.
        kicked->gone = true;
        ++m_seatsChanged;
    }
    send(member, protocol::toMessage(match::Kick{std::string(reason)}));
    disconnect(member);
}

void MatchRoom::endSession(int memberId)
{
    // Does nothing when that login has no seat here any more.
    if (const Seat* older = seat(memberId))
        kick(*older->member, MULTISESSION);
}

void MatchRoom::refreshGoods(int memberId)
{
    // The seat holds a copy of the goods taken on joining, which has to be renewed when the
    // wallet's goods change.
    if (Seat* found = seat(memberId))
        found->goods = m_context.wallet.goods(found->member->player);
}

void MatchRoom::onJoin(const Member& member)
{
    if (const auto reason = refusal(member))
        return kick(member, *reason);
    // A player who comes back takes over the seat of its older login.
    const auto other = m_context.seats.find(member.player);
    const bool returns = other != m_context.seats.end() && other->second.room == this;
    // The seat of the older login is about to be freed and must not count: at a full table of 8
    // the returning player sees 8 - 1 = 7 taken and gets in.
    if (std::ssize(m_seats) - (returns ? 1 : 0) >= m_context.rules().match.maxPlayers)
        return send(member, protocol::Message("fullroom"));

    // The older login is ended before its entry is overwritten, as the entry is what tells which
    // room and member to end.
    if (other != m_context.seats.end())
        other->second.room->endSession(other->second.member);
    // When the older member's onLeave runs later, it finds another member id in this entry and
    // leaves it alone.
    m_context.seats[member.player] = {this, member.id};

    Seat& seat = m_seats.emplace_back(Seat{.member = &member, .memberId = member.id});
    ++m_seatsChanged;
    // The name, user id and avatar must be set before Init is built from them.
    dress(seat);
    seat.goods = m_context.wallet.goods(member.player);

    const auto state = m_context.wallet.state(member.player);
    const auto level = m_context.levels.at(state.xp);
    tell(seat, match::Init{member.id, seat.name, level.xp, level.level, level.xpToNext, seat.avatar, ownUserId(seat),
                           state.gold});
}

std::string MatchRoom::ownUserId(const Seat& seat)
{
    // The others see a guest by an opaque id; its own rows carry the id that it logged in with.
    return isSocial(seat.member->player) ? seat.userId : seat.member->loginId;
}

void MatchRoom::dress(Seat& seat) const
{
    const Member& member = *seat.member;
    auto profile =
        m_context.services.database.query("SELECT name, gender, avatar FROM players WHERE id = ?", member.player);
    const bool known = profile.executeStep();
    const int avatar = known ? profile.getColumn(2).getInt() : 0;
    // The name sent with the join comes first, cut to the limit; then the stored one; then
    // "Guest".
    seat.name = singleLine(joinValue(member, "first_name"), protocol::limits::NAME_BYTES);
    if (seat.name.empty())
        seat.name = known && !profile.getColumn(0).getString().empty() ? profile.getColumn(0).getString() : "Guest";
    if (isSocial(member.player)) {
        seat.userId = member.player;
        // A stored avatar wins over the default for social players and guests alike.
        seat.avatar = avatar > 0 ? avatar : SOCIAL_PICTURE;
        return;
    }
    // The others need only tell guests apart, not know their accounts.
    seat.userId = fmt::format("guest{}", member.id);
    // Only the first letter counts, in either case, so "F" and "female" both match. A missing row
    // or another value leads to the male default.
    const bool female = known && lowerCase(profile.getColumn(1).getString()).starts_with("f");
    seat.avatar = avatar > 0 ? avatar : female ? GUEST_FEMALE : GUEST_MALE;
}

bool MatchRoom::handles(std::string_view messageType)
{
    // Drawing types have to be named separately because they are not in the table.
    return isDrawing(messageType) || handlers().handles(messageType);
}

void MatchRoom::onMessage(const Member& member, const protocol::Message& message)
{
    Seat* sender = seat(member.id);
    // A seat that was kicked may still have messages on the way; they must not act on the match.
    if (!sender || sender->gone)
        return;
    if (sender->ready && isDrawing(message.type()))
        return onDrawing(*sender, message);
    // Before it is ready, a seat can do nothing but send Init, so the other handlers may rely on a
    // ready sender.
    if (sender->ready || message.type() == request::Init::TYPE)
        handlers().dispatch(*this, *sender, message);
}

void MatchRoom::onLeave(const Member& member)
{
    const auto found = std::ranges::find_if(m_seats, [&](const Seat& seat) { return seat.member == &member; });
    if (found == m_seats.end())
        return;
    // The member id is compared too: after a second login to this same room the entry already
    // belongs to the newer member and must stay.
    if (const auto entry = m_context.seats.find(member.player);
        entry != m_context.seats.end() && entry->second.room == this && entry->second.member == member.id)
        m_context.seats.erase(entry);
    const bool wasReady = found->ready;
    // A seat that was put out has stopped counting already, but the match has not yet dealt with its going.
    const bool wasPlaying = found->ready && found->playing;
    // Whatever is needed from the seat is read before the erase below, after which the iterator is
    // no longer valid.
    const bool wasDrawer = isDrawer(*found);
    const match::Left left{member.id, found->name, found->userId};
    m_seats.erase(found);
    ++m_seatsChanged;
    // A seat that never became ready was not announced with Join, so its going is not announced
    // either.
    if (wasReady)
        tellAll(left);
    afterLeaving(wasPlaying, wasDrawer);
}

void MatchRoom::onInit(Seat& seat, const request::Init&)
{
    if (seat.ready)
        return;
    // Must come before welcome(), which lists ready seats only and would otherwise leave the
    // newcomer out of its own list.
    seat.ready = true;
    ++m_seatsChanged;
    // Whoever arrives while anything but the wait for players is going on starts as waiting.
    seat.waiting = m_phase != Phase::Waiting;
    welcome(seat);
    tellAll(match::Join{seat.id(), seat.name, 0, m_context.levelOf(seat.member->player).level, seat.avatar, 0,
                        seat.userId, static_cast<double>(matchRuns() ? 0 : playersNeeded()), seat.waiting},
            seat.id());

    switch (m_phase) {
    case Phase::Waiting:
        // The newcomer counts already: with a minimum of 2, the second ready seat brings the need
        // to 0 and starts the match.
        if (playersNeeded() == 0)
            startMatch();
        break;
    case Phase::Choosing:
        tell(seat, match::Turn{m_turn.drawer, secondsLeft(), m_lastWord, m_lastToDraw, drawer()->userId, 0});
        break;
    case Phase::Drawing:
        // A latecomer gets the drawing so far in one message, together with the time left, and a
        // background other than 0 after it.
        send(*seat.member, protocol::toMessage(m_sketch.replay(secondsLeft(), m_turn.hardness, m_turn.drawer)));
        if (m_sketch.background() != 0)
            tell(seat, protocol::drawing::SetBackground{m_sketch.background()});
        break;
    case Phase::AfterTurn:
        break;
    case Phase::Intermission:
        // Rounded up to whole seconds, so 3.2 seconds left are shown as 4 and the countdown does
        // not reach 0 early.
        tell(seat, match::Waiting{std::ceil(secondsLeft())});
        break;
    }
    // While the word is chosen the next drawer's notice covers the canvas; the offer to join comes with "start".
    if (matchRuns() && !seat.playing && m_phase != Phase::Choosing)
        tell(seat, roundInfo());
}

protocol::match::Player MatchRoom::row(const Seat& seat) const
{
    const auto level = m_context.levelOf(seat.member->player);
    return {seat.id(), seat.name, seat.score,  level.level, level.progress,
            0,         level.xp,  seat.avatar, seat.userId, seat.waiting};
}

void MatchRoom::welcome(Seat& seat)
{
    const auto& prices = m_context.rules().prices;
    match::Welcome welcome{.enoughPlayers = m_phase != Phase::Waiting || playersNeeded() == 0,
                           .inGame = matchRuns(),
                           .playersNeeded = static_cast<double>(playersNeeded()),
                           .clockId = m_context.wallet.state(seat.member->player).clock,
                           .prices = {prices.phrase, prices.phraseForAll, prices.wordLength, prices.firstLetter,
                                      prices.vowel, prices.addTime, prices.allSizes}};
    for (const Seat& other : m_seats) {
        if (!other.isReady())
            continue;
        welcome.players.push_back(row(other));
        // The entry just added is the receiver's own. A guest with member id 7 is "guest7" to the
        // others but finds its login id here.
        if (&other == &seat)
            welcome.players.back().userId = ownUserId(seat);
    }
    tell(seat, welcome);
}

void MatchRoom::onChangeAvatar(Seat& seat, const request::ChangeAvatar& request)
{
    const Product* avatar = m_context.catalogue().product(request.key);
    // Ownership is read from the wallet and not from the seat's copy. Only the seat changes here;
    // storing the choice is done by GoodsDesk::choose().
    if (!avatar || avatar->type != ProductType::AVATAR ||
        !m_goods.owns(m_context.wallet.goods(seat.member->player), avatar->type, avatar->orderId))
        return;
    seat.avatar = avatar->orderId;
    tellAll(match::AvatarChanged{seat.id(), seat.userId, seat.avatar});
}

void MatchRoom::onPlayerReport(Seat& seat, const protocol::challenges::request::PlayerReport& report)
{
    // The report names nobody: it is of the drawing on screen, whose drawer may have left since. While the next
    // drawer still chooses a word, that is still the last turn's drawing, not the chooser's.
    if (!m_shownArtist.empty() && m_shownArtist != seat.member->player &&
        m_context.report(seat.member->player, m_shownArtist, report.picture, now()) == Reports::Outcome::Warning)
        warnAbout(m_shownArtist);
    send(*seat.member, protocol::toMessage(protocol::challenges::PlayerReported{}));
}

void MatchRoom::warnAbout(const std::string& player)
{
    // Everyone at the table learns who was warned; one who has left is named to nobody.
    const auto warned = std::ranges::find_if(
        m_seats, [&](const Seat& seat) { return seat.isReady() && seat.member->player == player; });
    if (warned != m_seats.end())
        tellAll(match::Warn{warned->id(), m_context.reports.warningsLeft(player), warned->userId});
}

} // namespace server
