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

// The kick reasons that the client knows; any other text only makes it leave.
constexpr std::string_view MULTISESSION = "multisession";
constexpr std::string_view LOCKED_ROOM = "unlockedroom";
constexpr std::string_view NO_TICKETS = "noenoughtickets";
constexpr std::string_view OUTDATED = "outdated";
constexpr std::string_view MAINTENANCE = "maintenance";

constexpr int SOCIAL_PICTURE = -1;
constexpr int GUEST_MALE = -2;
constexpr int GUEST_FEMALE = -3;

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

bool isReady(const auto& seat)
{
    return seat.ready && !seat.gone;
}

bool isPlaying(const auto& seat)
{
    return isReady(seat) && seat.playing;
}

} // namespace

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
            .on(&MatchRoom::onPlayerReport);
        return table;
    }();
    return table;
}

MatchRoom::Seat* MatchRoom::seat(int memberId)
{
    const auto found = std::ranges::find_if(m_seats, [&](const Seat& seat) { return seat.id() == memberId; });
    return found == m_seats.end() ? nullptr : &*found;
}

int MatchRoom::count(bool (*test)(const Seat&)) const
{
    return static_cast<int>(std::ranges::count_if(m_seats, test));
}

int MatchRoom::playersNeeded() const
{
    return std::max(m_context.rules().match.minPlayers - count(isReady), 0);
}

bool MatchRoom::matchRuns() const
{
    return m_phase == Phase::Choosing || m_phase == Phase::Drawing || m_phase == Phase::AfterTurn;
}

double MatchRoom::secondsLeft() const
{
    return std::max((m_phaseEnds - now()).count(), 0.0);
}

void MatchRoom::tellAll(const protocol::Message& message, int exceptId) const
{
    if (m_receiversAt != m_seatsChanged || m_receiversLeaveOut != exceptId) {
        m_receivers.clear();
        for (const Seat& seat : m_seats)
            if (seat.id() != exceptId && isReady(seat))
                m_receivers.push_back(&seat.member->link);
        m_receiversAt = m_seatsChanged;
        m_receiversLeaveOut = exceptId;
    }
    broadcastTo(message, m_receivers);
}

void MatchRoom::schedule(Seconds delay, void (MatchRoom::*step)())
{
    m_phaseEnds = now() + delay;
    m_timer = after(delay, [this, step] { (this->*step)(); });
}

std::optional<std::string> MatchRoom::refusal(const Member& member) const
{
    const auto& rules = m_context.rules();
    if (rules.access.maintenance)
        return std::string(MAINTENANCE);
    const auto version = wholeNumber(joinValue(member, "version"));
    if (version && *version < rules.access.oldestVersion)
        return std::string(OUTDATED);
    const auto state = m_context.wallet.state(member.player);
    if (m_context.levels.at(state.xp).level < m_room.level && !m_context.wallet.owns(member.player, m_room.itemKey()))
        return std::string(LOCKED_ROOM);
    if (state.tickets < m_room.tickets)
        return std::string(NO_TICKETS);
    return std::nullopt;
}

void MatchRoom::kick(const Member& member, std::string_view reason)
{
    // The member stays until the running handler is over, but counts no more.
    if (Seat* kicked = seat(member.id)) {
        kicked->gone = true;
        ++m_seatsChanged;
    }
    send(member, protocol::toMessage(match::Kick{std::string(reason)}));
    disconnect(member);
}

void MatchRoom::endSession(int memberId)
{
    if (const Seat* older = seat(memberId))
        kick(*older->member, MULTISESSION);
}

void MatchRoom::refreshGoods(int memberId)
{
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
    if (std::ssize(m_seats) - (returns ? 1 : 0) >= m_context.rules().match.maxPlayers)
        return send(member, protocol::Message("fullroom"));

    if (other != m_context.seats.end())
        other->second.room->endSession(other->second.member);
    m_context.seats[member.player] = {this, member.id};

    Seat& seat = m_seats.emplace_back(Seat{.member = &member, .memberId = member.id});
    ++m_seatsChanged;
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
    seat.name = singleLine(joinValue(member, "first_name"), protocol::limits::NAME_BYTES);
    if (seat.name.empty())
        seat.name = known && !profile.getColumn(0).getString().empty() ? profile.getColumn(0).getString() : "Guest";
    if (isSocial(member.player)) {
        seat.userId = member.player;
        seat.avatar = avatar > 0 ? avatar : SOCIAL_PICTURE;
        return;
    }
    // The others need only tell guests apart, not know their accounts.
    seat.userId = fmt::format("guest{}", member.id);
    const bool female = known && lowerCase(profile.getColumn(1).getString()).starts_with("f");
    seat.avatar = avatar > 0 ? avatar : female ? GUEST_FEMALE : GUEST_MALE;
}

bool MatchRoom::handles(std::string_view messageType)
{
    return isDrawing(messageType) || handlers().handles(messageType);
}

void MatchRoom::onMessage(const Member& member, const protocol::Message& message)
{
    Seat* sender = seat(member.id);
    if (!sender || sender->gone)
        return;
    if (sender->ready && isDrawing(message.type()))
        return onDrawing(*sender, message);
    if (sender->ready || message.type() == request::Init::TYPE)
        handlers().dispatch(*this, *sender, message);
}

void MatchRoom::onLeave(const Member& member)
{
    const auto found = std::ranges::find_if(m_seats, [&](const Seat& seat) { return seat.member == &member; });
    if (found == m_seats.end())
        return;
    if (const auto entry = m_context.seats.find(member.player);
        entry != m_context.seats.end() && entry->second.room == this && entry->second.member == member.id)
        m_context.seats.erase(entry);
    const bool wasReady = found->ready;
    // A seat that was put out has stopped counting already, but the match has not yet dealt with its going.
    const bool wasPlaying = found->ready && found->playing;
    const bool wasDrawer = isDrawer(*found);
    const match::Left left{member.id, found->name, found->userId};
    m_seats.erase(found);
    ++m_seatsChanged;
    if (wasReady)
        tellAll(left);
    afterLeaving(wasPlaying, wasDrawer);
}

void MatchRoom::onInit(Seat& seat, const request::Init&)
{
    if (seat.ready)
        return;
    seat.ready = true;
    ++m_seatsChanged;
    seat.waiting = m_phase != Phase::Waiting;
    welcome(seat);
    tellAll(match::Join{seat.id(), seat.name, 0,
                        m_context.levels.at(m_context.wallet.state(seat.member->player).xp).level, seat.avatar, 0,
                        seat.userId, static_cast<double>(matchRuns() ? 0 : playersNeeded()), seat.waiting},
            seat.id());

    switch (m_phase) {
    case Phase::Waiting:
        if (playersNeeded() == 0)
            startMatch();
        break;
    case Phase::Choosing:
        tell(seat, match::Turn{m_turn.drawer, secondsLeft(), m_lastWord, m_lastToDraw, drawer()->userId, 0});
        break;
    case Phase::Drawing:
        send(*seat.member, protocol::toMessage(m_sketch.replay(secondsLeft(), m_turn.hardness, m_turn.drawer)));
        if (m_sketch.background() != 0)
            tell(seat, protocol::drawing::SetBackground{m_sketch.background()});
        break;
    case Phase::AfterTurn:
        break;
    case Phase::Intermission:
        tell(seat, match::Waiting{std::ceil(secondsLeft())});
        break;
    }
    if (matchRuns() && !seat.playing)
        tell(seat, match::RoundInfo{m_turnsDone, m_turnsTotal, m_turnsTotal - m_turnsDone});
}

protocol::match::Player MatchRoom::row(const Seat& seat) const
{
    const auto level = m_context.levels.at(m_context.wallet.state(seat.member->player).xp);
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
        if (!isReady(other))
            continue;
        welcome.players.push_back(row(other));
        if (&other == &seat)
            welcome.players.back().userId = ownUserId(seat);
    }
    tell(seat, welcome);
}

bool MatchRoom::seatPlayers()
{
    for (Seat& seat : m_seats) {
        seat.playing = false;
        if (isReady(seat) && m_context.wallet.state(seat.member->player).tickets < m_room.tickets)
            kick(*seat.member, NO_TICKETS);
    }
    if (m_context.rules().access.maintenance || playersNeeded() > 0)
        return false;
    // Nobody pays for a match that cannot begin.
    for (Seat& seat : m_seats) {
        if (!isReady(seat) ||
            (m_room.tickets > 0 && !m_context.wallet.takeTickets(seat.member->player, m_room.tickets)))
            continue;
        if (m_room.tickets > 0)
            tell(seat, protocol::goods::UpdateTickets{m_context.wallet.state(seat.member->player).tickets});
        seat.playing = true;
    }
    return true;
}

void MatchRoom::startMatch()
{
    m_timer.reset();
    m_advice.reset();
    const bool fromWaiting = m_phase == Phase::Waiting;
    m_phase = Phase::Waiting;
    if (!seatPlayers()) {
        for (Seat& seat : m_seats)
            seat.waiting = false;
        if (!fromWaiting) {
            tellAll(match::Reset{count(isReady), 1});
            tellAll(match::NoPlayers{static_cast<double>(std::max(playersNeeded(), 1))});
        }
        return;
    }
    const auto& rules = m_context.rules().match;
    std::vector<int> players;
    for (const Seat& seat : m_seats) {
        if (isPlaying(seat))
            players.push_back(seat.id());
    }
    m_order.clear();
    const int rounds = std::ssize(players) <= rules.smallMatchPlayers ? rules.smallMatchRounds : rules.largeMatchRounds;
    for (int round = 0; round < rounds; ++round)
        m_order.insert(m_order.end(), players.begin(), players.end());

    match::WaitingPlayersJoined admitted;
    for (Seat& seat : m_seats) {
        seat.score = 0;
        seat.wordsGuessed = 0;
        seat.powerUps = 0;
        if (seat.playing && seat.waiting)
            admitted.ids.push_back(seat.id());
        seat.waiting = false;
    }
    if (!admitted.ids.empty())
        tellAll(admitted);
    m_turnsDone = 0;
    m_turnsTotal = static_cast<int>(m_order.size());
    m_firstTurn = true;
    m_dealt.clear();
    m_lastWord.clear();
    m_lastToDraw = 0;
    m_winner.clear();
    m_phase = Phase::AfterTurn;
    nextTurn();
}

void MatchRoom::nextTurn()
{
    m_timer.reset();
    m_advice.reset();
    if (count(isPlaying) < m_context.rules().match.minPlayers)
        return stopMatch();
    while (!m_order.empty() && !(seat(m_order.front()) && isPlaying(*seat(m_order.front()))))
        m_order.pop_front();
    if (m_order.empty())
        return finishMatch();

    m_turn = Turn{.drawer = m_order.front()};
    m_order.pop_front();
    m_sketch = Sketch(m_context.rules().drawing);
    for (Seat& seat : m_seats) {
        seat.guessed = false;
        seat.hints.clear();
    }
    tellAll(match::Reset{count(isPlaying), m_firstTurn ? 1 : 0});
    m_firstTurn = false;

    const auto& rules = m_context.rules();
    m_turn.offer = m_room.words.deal(m_context.services.random, m_dealt);
    const auto word = [&](int hardness) {
        return match::Word{m_turn.offer[hardness]->text, m_turn.offer[hardness]->hint};
    };
    const Seat& next = *drawer();
    tell(next, match::Draw{word(0), word(1), word(2), rules.times.choose, m_lastWord, m_lastToDraw, next.id(), 0});
    tellAll(match::Turn{next.id(), rules.times.choose, m_lastWord, m_lastToDraw, next.userId, 0}, next.id());
    m_phase = Phase::Choosing;
    schedule(Seconds(rules.times.choose), &MatchRoom::passTurn);
}

void MatchRoom::passTurn()
{
    // The client names the one who let the turn go as the last to draw.
    m_lastToDraw = m_turn.drawer;
    ++m_turnsDone;
    nextTurn();
}

void MatchRoom::onChooseWord(Seat& seat, const request::ChooseWord& choice)
{
    if (m_phase != Phase::Choosing || !isDrawer(seat) || choice.hardness < 0 || choice.hardness >= HARDNESSES)
        return;
    startDrawing(choice.hardness);
}

void MatchRoom::startDrawing(int hardness)
{
    const auto& times = m_context.rules().times;
    m_turn.hardness = hardness;
    m_turn.word = m_turn.offer[hardness];
    const Seat& artist = *drawer();
    m_shownArtist = artist.member->player;
    m_context.progress.count(artist.member->player, counters::DRAWINGS, 1);
    if (hardness == HARDNESSES - 1)
        m_context.progress.count(artist.member->player, counters::HARD_WORDS, 1);
    tellAll(match::Hardness{hardness, artist.id(), artist.userId}, artist.id());
    tellAll(match::Start{times.draw, times.choose});
    // The turn's end took the offer to join away; it comes back once the next drawer's notice has gone, so that it
    // does not lie under that notice while the word is chosen.
    for (const Seat& seat : m_seats) {
        if (isReady(seat) && !seat.playing)
            tell(seat, match::RoundInfo{m_turnsDone, m_turnsTotal, m_turnsTotal - m_turnsDone});
    }
    m_phase = Phase::Drawing;
    schedule(Seconds(times.draw), &MatchRoom::endTurn);
    m_advice = after(Seconds(times.hintAdvice), [this] {
        if (m_phase != Phase::Drawing || m_turn.guesses > 0)
            return;
        for (const Seat& seat : m_seats) {
            if (isPlaying(seat) && !isDrawer(seat))
                tell(seat, match::NobodyGuess{});
        }
    });
}

void MatchRoom::endTurn()
{
    m_timer.reset();
    m_advice.reset();
    const auto& times = m_context.rules().times;
    m_lastWord = m_turn.word ? m_turn.word->text : "";
    m_lastToDraw = m_turn.drawer;
    if (const Seat* artist = drawer(); artist && !m_turn.colors.empty())
        m_context.progress.count(artist->member->player, counters::COLORS_IN_ONE_DRAWING,
                                 static_cast<int>(m_turn.colors.size()));
    ++m_turnsDone;
    tellAll(match::TimeOver{m_lastWord, times.afterTurn});
    // However the turn ended, its clock reads nothing left under the notice, rather than the seconds it was given.
    tellAll(match::SetClockTime{0});
    m_phase = Phase::AfterTurn;
    schedule(Seconds(times.afterTurn), &MatchRoom::nextTurn);
}

void MatchRoom::onSkipRound(Seat& seat, const request::SkipRound&)
{
    if (!isDrawer(seat) || (m_phase != Phase::Choosing && m_phase != Phase::Drawing))
        return;
    tellAll(match::Skip{seat.id()});
    if (m_phase == Phase::Choosing)
        return passTurn();
    endTurn();
}

void MatchRoom::afterLeaving(bool wasPlaying, bool wasDrawer)
{
    if (!matchRuns() || !wasPlaying)
        return;
    if (count(isPlaying) < m_context.rules().match.minPlayers)
        return stopMatch();
    if (wasDrawer && m_phase == Phase::Choosing)
        return passTurn();
    if (wasDrawer && m_phase == Phase::Drawing)
        return endTurn();
    endIfAllGuessed();
}

void MatchRoom::endIfAllGuessed()
{
    const bool allGuessed = std::ranges::all_of(
        m_seats, [&](const Seat& seat) { return !isPlaying(seat) || isDrawer(seat) || seat.guessed; });
    if (m_phase == Phase::Drawing && m_turn.guesses > 0 && allGuessed) {
        // The one named sees no animation of its own, and the last guesser has just seen one. Those play out before
        // the turn ends and its notice shows the word, rather than under it.
        tellAll(match::AllGuessed{m_turn.lastGuesser});
        m_advice.reset();
        m_phase = Phase::AfterTurn;
        schedule(Seconds(m_context.rules().times.allGuessed), &MatchRoom::endTurn);
    }
}

void MatchRoom::stopMatch()
{
    m_timer.reset();
    m_advice.reset();
    m_order.clear();
    for (Seat& seat : m_seats) {
        seat.score = 0;
        seat.playing = false;
        seat.waiting = false;
    }
    m_phase = Phase::Waiting;
    // The clock and the tool bar only hear "reset", and "noPlayers" takes down what is left.
    tellAll(match::Reset{count(isReady), 1});
    tellAll(match::NoPlayers{static_cast<double>(std::max(playersNeeded(), 1))});
    // Those who waited for the next match may be enough to begin it.
    if (playersNeeded() == 0)
        startMatch();
}

void MatchRoom::finishMatch()
{
    m_timer.reset();
    m_advice.reset();
    const auto& rules = m_context.rules();
    std::vector<Seat*> ranked;
    for (Seat& seat : m_seats) {
        if (isPlaying(seat))
            ranked.push_back(&seat);
    }
    std::ranges::stable_sort(ranked, std::greater(), &Seat::score);
    const bool scored = std::ranges::any_of(ranked, [](const Seat* seat) { return seat->score > 0; });
    const auto byPlace = [&](const std::vector<int>& amounts, int place) {
        return static_cast<int>(std::lround(amounts[std::min<std::size_t>(place, amounts.size() - 1)] * m_room.payout));
    };

    match::Win win{.timeBeforeNextRound = static_cast<int>(rules.times.betweenMatches),
                   .lastWord = m_lastWord,
                   .lastToDraw = m_lastToDraw};
    std::vector<std::pair<const Seat*, match::LevelUp>> levelUps;
    m_context.services.database.transaction([&] {
        int place = 0;
        for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
            const Seat& seat = *ranked[rank];
            if (rank > 0 && seat.score < ranked[rank - 1]->score)
                place = static_cast<int>(rank);
            MatchPay pay;
            if (scored)
                pay = {byPlace(rules.rewards.gold, place), byPlace(rules.rewards.xp, place),
                       rank == 0 ? rules.rewards.winnerTickets : 0};
            const auto& player = seat.member->player;
            m_context.wallet.pay(player, pay);
            countMatch(seat, place, scored, static_cast<int>(ranked.size()), pay.gold);
            const auto now = m_context.levels.at(m_context.wallet.state(player).xp);
            if (const auto up = payLevels(player))
                levelUps.emplace_back(&seat, *up);
            m_context.progress.judge(player);
            win.results.push_back({seat.id(), seat.score, pay.xp, now.progress, place + 1, seat.name, seat.userId,
                                   static_cast<double>(pay.gold), static_cast<double>(now.level), pay.tickets});
        }
    });
    for (const auto& [seat, up] : levelUps)
        tell(*seat, up);
    tellAll(win);

    m_winner = scored ? ranked.front()->member->player : "";
    m_rewardId = m_context.newRewardId();
    m_phase = Phase::Intermission;
    schedule(Seconds(rules.times.betweenMatches), &MatchRoom::startMatch);
}

void MatchRoom::countMatch(const Seat& seat, int place, bool scored, int players, int gold)
{
    using namespace counters;
    auto& progress = m_context.progress;
    const auto& player = seat.member->player;
    progress.count(player, PLAYS, 1, m_room.index);
    if (scored)
        progress.count(player, place == 0 ? WINS : LOSSES, 1);
    progress.count(player, OPPONENTS, players - 1);
    progress.count(player, GOLD_IN_ONE_MATCH, gold, m_room.index);
    progress.count(player, WORDS_IN_ONE_MATCH, seat.wordsGuessed, m_room.index);
    progress.count(player, POWER_UPS_IN_ONE_GAME, seat.powerUps);
}

std::optional<match::LevelUp> MatchRoom::payLevels(const std::string& player)
{
    const auto state = m_context.wallet.state(player);
    const auto now = m_context.levels.at(state.xp);
    if (now.level <= state.levelPaid)
        return std::nullopt;
    // XP from achievements counts as well, so the levels are those since the last that was paid.
    match::LevelUp up{now.level, now.xp, now.xpToNext, now.progress, 0, 0, 0};
    for (int level = state.levelPaid + 1; level <= now.level; ++level)
        up.gold += m_context.levels.goldFor(level);
    for (const LobbyRoom& room : m_context.catalogue().rooms()) {
        if (room.level > state.levelPaid && room.level <= now.level)
            up.room = room.index + 1;
    }
    if (!m_context.wallet.payLevels(player, now.level, up.gold))
        return std::nullopt;
    return up;
}

void MatchRoom::onGuess(Seat& seat, const request::Guess& guess)
{
    const auto line = singleLine(guess.text, m_context.rules().maxChatLineLength);
    if (line.empty())
        return;
    if (m_phase == Phase::Drawing) {
        if (isPlaying(seat) && !isDrawer(seat) && !seat.guessed && m_turn.word->isGuessedBy(line))
            return correct(seat);
        if (m_turn.word->isGivenAwayBy(line))
            return;
    }
    if (m_phase == Phase::Choosing && isDrawer(seat) &&
        std::ranges::any_of(m_turn.offer, [&](const Word* word) { return word->isGivenAwayBy(line); }))
        return;
    tellAll(match::Chat{seat.id(), line, seat.name, seat.userId}, seat.id());
}

void MatchRoom::correct(Seat& guesser)
{
    const auto& rules = m_context.rules();
    const int hardness = m_turn.hardness;
    const int points =
        std::max(rules.points.firstGuess[hardness] - rules.points.laterGuessStep * m_turn.guesses, rules.points.least);
    const int award = rules.points.drawer[hardness];
    Seat& artist = *drawer();
    guesser.guessed = true;
    guesser.score += points;
    ++guesser.wordsGuessed;
    artist.score += award;
    m_context.progress.count(guesser.member->player, counters::WORDS_GUESSED, 1, m_room.index);
    m_context.progress.count(guesser.member->player, counters::SECONDS_LEFT_AT_GUESS,
                             static_cast<int>(std::ceil(secondsLeft())));
    m_context.progress.count(artist.member->player, counters::PEOPLE_WHO_GUESSED, 1);
    m_turn.lastGuesser = guesser.id();
    if (++m_turn.guesses == 1 && secondsLeft() > rules.times.afterFirstGuess)
        schedule(Seconds(rules.times.afterFirstGuess), &MatchRoom::endTurn);

    const int duration = static_cast<int>(rules.times.draw);
    const int left = static_cast<int>(secondsLeft());
    tell(guesser, match::Correct{points, guesser.score, award, duration, left, guesser.id(), m_turn.word->text, false});
    tellAll(match::Guessed{guesser.id(), points, guesser.score, award, duration, left, guesser.userId}, guesser.id());
    tell(artist, match::CorrectGuess{award, artist.score, duration, left, artist.id(), guesser.name, points,
                                     guesser.score, guesser.id()});
    endIfAllGuessed();
}

void MatchRoom::onAddTime(Seat& seat, const request::AddTime&)
{
    if (m_phase != Phase::Drawing || !isDrawer(seat) || m_turn.extended || m_turn.guesses > 0)
        return;
    const auto gold = m_context.wallet.spend(seat.member->player, m_context.rules().prices.addTime);
    if (!gold)
        return tell(seat, protocol::goods::NoMoney{});
    m_turn.extended = true;
    const int added = m_context.rules().times.added;
    schedule(Seconds(secondsLeft() + added), &MatchRoom::endTurn);
    const int left = static_cast<int>(secondsLeft());
    tell(seat, match::AddTime{left, added, *gold});
    tellAll(match::AddTime{left, added, 0}, seat.id());
}

void MatchRoom::onInRoundPlay(Seat& seat, const request::InRoundPlay&)
{
    if (!matchRuns())
        return;
    if (!seat.playing) {
        // Joining the running match is beginning one, and costs the room's tickets as much.
        const auto& player = seat.member->player;
        if (m_room.tickets > 0 && !m_context.wallet.takeTickets(player, m_room.tickets))
            return tell(seat, protocol::goods::NoEnoughTickets{});
        if (m_room.tickets > 0)
            tell(seat, protocol::goods::UpdateTickets{m_context.wallet.state(player).tickets});
        seat.playing = true;
        m_order.push_back(seat.id());
        ++m_turnsTotal;
    }
    if (m_phase == Phase::Drawing)
        tell(seat, match::InRoundPlay{m_turn.drawer, m_turn.hardness, secondsLeft()});
    else if (m_phase == Phase::Choosing)
        tell(seat, match::InRoundPlay{m_turn.drawer, 0, m_context.rules().times.draw});
    if (seat.waiting) {
        // In the round, the player waits no more: every list shows its points, and its own list everyone's. It hears
        // this after its admission, which ends a wait for the next match that it may have chosen before.
        seat.waiting = false;
        match::WaitingPlayersJoined admitted;
        admitted.ids.push_back(seat.id());
        tellAll(admitted);
    }
}

void MatchRoom::onPlayAgain(Seat& seat, const request::PlayAgain&)
{
    // The countdown counts whole seconds, as the clock beside it shows them: rounded up.
    if (m_phase == Phase::Intermission)
        tell(seat, match::Waiting{std::ceil(secondsLeft())});
}

void MatchRoom::onGetRewardId(Seat& seat, const protocol::goods::request::GetRewardId&)
{
    if (!m_winner.empty() && seat.member->player == m_winner)
        tell(seat, protocol::goods::RewardId{m_rewardId});
}

void MatchRoom::onChangeAvatar(Seat& seat, const request::ChangeAvatar& request)
{
    const Product* avatar = m_context.catalogue().product(request.key);
    if (!avatar || avatar->type != ProductType::AVATAR ||
        !m_goods.owns(m_context.wallet.goods(seat.member->player), avatar->type, avatar->orderId))
        return;
    seat.avatar = avatar->orderId;
    tellAll(match::AvatarChanged{seat.id(), seat.userId, seat.avatar});
}

void MatchRoom::onHint(Seat& seat, const protocol::goods::request::Hint& hint)
{
    if (m_phase != Phase::Drawing)
        return;
    if (hint.itemKey == "HintPhraseAll")
        return sellPhraseForAll(seat);
    if (isPlaying(seat) && !isDrawer(seat) && !seat.guessed)
        sellHint(seat, hint.itemKey, hint.vowel);
}

void MatchRoom::sellHint(Seat& seat, const std::string& kind, const std::optional<std::string>& vowel)
{
    using namespace protocol::goods;
    static const std::map<std::string, int Rules::Prices::*, std::less<>> PRICES{
        {"HintPhrase", &Rules::Prices::phrase},
        {"HintNumberOfLetters", &Rules::Prices::wordLength},
        {"HintLetter", &Rules::Prices::firstLetter},
        {"HintVowel", &Rules::Prices::vowel},
    };
    const auto price = PRICES.find(kind);
    const bool isVowel = kind == "HintVowel";
    if (price == PRICES.end() ||
        (isVowel && (!vowel || vowel->size() != 1 || std::string_view("aeiou").find(*vowel) == std::string_view::npos)))
        return;
    const auto purchase = isVowel ? kind + *vowel : kind;
    if (seat.hints.contains(purchase))
        return;
    const auto gold = m_context.wallet.spend(seat.member->player, m_context.rules().prices.*price->second);
    if (!gold)
        return tell(seat, NoMoney{kind, isVowel ? vowel : std::nullopt});
    seat.hints.insert(purchase);
    ++seat.powerUps;

    const std::string yours = "-1";
    const auto& word = m_turn.word->text;
    if (kind == "HintPhrase")
        return tell(seat, HintPhrase{m_turn.word->hint, *gold, yours});
    if (kind == "HintNumberOfLetters")
        return tell(seat, HintNumberOfLetters{static_cast<int>(word.size()), *gold, yours});
    if (kind == "HintLetter")
        return tell(seat, HintLetter{word.substr(0, 1), *gold, yours});
    std::vector<std::string> indices;
    for (std::size_t index = 0; index < word.size(); ++index) {
        if (word[index] == vowel->front())
            indices.push_back(std::to_string(index));
    }
    if (indices.empty())
        return tell(seat, HintVowelNotFound{*vowel, *gold, yours});
    tell(seat, HintVowel{*vowel, fmt::format("{}", fmt::join(indices, "|")), *gold, yours});
}

void MatchRoom::sellPhraseForAll(Seat& artist)
{
    using namespace protocol::goods;
    if (!isDrawer(artist) || m_turn.phraseForAll)
        return;
    const auto gold = m_context.wallet.spend(artist.member->player, m_context.rules().prices.phraseForAll);
    if (!gold)
        return tell(artist, NoMoney{"HintPhraseAll", std::nullopt});
    m_turn.phraseForAll = true;
    ++artist.powerUps;
    tell(artist, HintPhrase{m_turn.word->hint, *gold, "-1"});
    // Any other id keeps the guessers from taking the gold for their own balance.
    tellAll(HintPhrase{m_turn.word->hint, 0, std::to_string(artist.id())}, artist.id());
}

void MatchRoom::onGetProducts(Seat& seat, const protocol::goods::request::GetProducts& request)
{
    send(*seat.member, m_goods.products(seat.member->player, request.productType, GoodsDesk::Till::Match));
}

void MatchRoom::onGetColors(Seat& seat, const protocol::goods::request::GetColors&)
{
    send(*seat.member, m_goods.colors(seat.member->player));
}

void MatchRoom::onBuy(Seat& seat, const protocol::goods::request::Buy& request)
{
    auto answer = m_goods.buy(seat.member->player, request.itemKey);
    seat.goods = m_context.wallet.goods(seat.member->player);
    send(*seat.member, answer);
}

void MatchRoom::onGetUserData(Seat& seat, const protocol::service::request::GetUserData&)
{
    tell(seat, protocol::goods::UpdateMoney{m_context.wallet.state(seat.member->player).gold});
}

void MatchRoom::onDrawing(Seat& seat, const protocol::Message& message)
{
    if (m_phase == Phase::Drawing && isDrawer(seat) && accept(seat, message))
        tellAll(message, seat.id());
}

bool MatchRoom::accept(Seat& seat, const protocol::Message& message)
{
    namespace drawing = protocol::drawing;
    if (const auto line = protocol::parse<drawing::LineDraw>(message)) {
        const bool brushOwned =
            line->brush == -1 || (line->brush >= 0 && m_goods.owns(seat.goods, ProductType::BRUSH, line->brush));
        if (!brushOwned || !m_sketch.add(*line))
            return false;
        m_turn.colors.insert(line->color);
        return true;
    }
    if (const auto stencil = protocol::parse<drawing::StencilDraw>(message))
        return m_goods.owns(seat.goods, ProductType::STENCIL, stencil->stencil) && m_sketch.add(*stencil);
    if (const auto background = protocol::parse<drawing::SetBackground>(message)) {
        if (!m_goods.owns(seat.goods, ProductType::CANVAS, background->background))
            return false;
        m_sketch.setBackground(background->background);
        return true;
    }
    if (!protocol::parse<drawing::Clear>(message))
        return false;
    m_sketch.clear();
    return true;
}

void MatchRoom::onPlayerReport(Seat& seat, const protocol::challenges::request::PlayerReport& report)
{
    // The report names nobody: it is of the drawing on screen, whose drawer may have left since. While the next
    // drawer still chooses a word, that is still the last turn's drawing, not the chooser's.
    if (!m_shownArtist.empty() && m_shownArtist != seat.member->player)
        m_context.report(seat.member->player, m_shownArtist, report.picture, now());
    send(*seat.member, protocol::toMessage(protocol::challenges::PlayerReported{}));
}

} // namespace server
