// The points of a right guess and what the match pays when it is over.

#include "server/rooms/MatchRoom.h"

#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/storage/Database.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

namespace match = protocol::match;

} // namespace

// Relies on the checks in onGuess: the phase is Drawing, and the guesser plays, is not the drawer
// and has not guessed yet. The drawer's seat must still be there; afterLeaving ends the drawing
// when the drawer goes.
void MatchRoom::correct(Seat& guesser)
{
    const auto& rules = m_context.rules();
    const int hardness = m_turn.hardness;
    // The count of guesses still leaves this one out, so the first guesser loses nothing. With 10
    // for the first, a step of 3 and a least of 2, guessers get 10, 7, 4, 2 and 2 again.
    const int points =
        std::max(rules.points.firstGuess[hardness] - rules.points.laterGuessStep * m_turn.guesses, rules.points.least);
    // The drawer earns this for each right guess, however late it comes.
    const int award = rules.points.drawer[hardness];
    Seat& artist = *drawer();
    guesser.guessed = true;
    guesser.score += points;
    ++guesser.wordsGuessed;
    artist.score += award;
    m_context.progress.count(guesser.member->player, counters::WORDS_GUESSED, 1, m_room.index);
    // Counted before the clock may be cut below, or the first guesser would be credited with the
    // shortened time. A part of a second counts as a whole one.
    m_context.progress.count(guesser.member->player, counters::SECONDS_LEFT_AT_GUESS,
                             static_cast<int>(std::ceil(secondsLeft())));
    m_context.progress.count(artist.member->player, counters::PEOPLE_WHO_GUESSED, 1);
    m_turn.lastGuesser = guesser.id();
    // The first right guess can only shorten the turn: with a limit of 30, a clock at 50 drops to
    // 30 and one at 20 runs on. The count goes up in the first operand, so later guesses are
    // counted too.
    if (++m_turn.guesses == 1 && secondsLeft() > rules.times.afterFirstGuess)
        schedule(Seconds(rules.times.afterFirstGuess), &MatchRoom::endTurn);

    const int duration = static_cast<int>(rules.times.draw);
    const int left = static_cast<int>(secondsLeft());
    // Only the guesser is sent the word. The drawer gets the general notice like the rest, and
    // then its own with the award.
    tell(guesser, match::Correct{points, guesser.score, award, duration, left, guesser.id(), m_turn.word->text, false});
    tellAll(match::Guessed{guesser.id(), points, guesser.score, award, duration, left, guesser.userId}, guesser.id());
    tell(artist, match::CorrectGuess{award, artist.score, duration, left, artist.id(), guesser.name, points,
                                     guesser.score, guesser.id()});
    // Comes last, so that the notices of this guess go out before the one that everybody has
    // guessed.
    endIfAllGuessed();
}

std::vector<const MatchRoom::Seat*> MatchRoom::ranking() const
{
    // The pointers lead into the seat list and hold only while those seats stay in it.
    std::vector<const Seat*> ranked;
    for (const Seat& seat : m_seats) {
        if (seat.isPlaying())
            ranked.push_back(&seat);
    }
    std::ranges::stable_sort(ranked, std::greater(), &Seat::score);
    return ranked;
}

MatchPay MatchRoom::payFor(int place, bool first) const
{
    const auto& rewards = m_context.rules().rewards;
    const auto byPlace = [&](const std::vector<int>& amounts) {
        // Places past the end of the table get its last amount, so the table needs at least one
        // entry. With amounts 50, 30 and 10 and a payout of 1.5, place 4 gets 15. The winner's
        // tickets are not scaled.
        return static_cast<int>(std::lround(amounts[std::min<std::size_t>(place, amounts.size() - 1)] * m_room.payout));
    };
    return {byPlace(rewards.gold), byPlace(rewards.xp), first ? rewards.winnerTickets : 0};
}

void MatchRoom::finishMatch()
{
    m_timer.reset();
    m_advice.reset();
    const auto& rules = m_context.rules();
    const auto ranked = ranking();
    const bool scored = std::ranges::any_of(ranked, [](const Seat* seat) { return seat->score > 0; });

    match::Win win{.timeBeforeNextRound = static_cast<int>(rules.times.betweenMatches),
                   .lastWord = m_lastWord,
                   .lastToDraw = m_lastToDraw};
    std::vector<std::pair<const Seat*, match::LevelUp>> levelUps;
    // All the pay and counts of the match go into one transaction. Level-ups are only collected
    // inside it and told afterwards.
    m_context.services.database.transaction([&] {
        int place = 0;
        for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
            const Seat& seat = *ranked[rank];
            // Equal scores share a place, and the next lower score skips the places taken: 40, 40
            // and 25 give 0, 0 and 2, shown as 1, 1 and 3. The tickets go by rank instead, so only
            // one of the tied gets them.
            if (rank > 0 && seat.score < ranked[rank - 1]->score)
                place = static_cast<int>(rank);
            const MatchPay pay = scored ? payFor(place, rank == 0) : MatchPay{};
            const auto& player = seat.member->player;
            // Paid before the level is read, so that this match's XP counts in the level shown and
            // in the levels paid.
            m_context.wallet.pay(player, pay);
            countMatch(seat, place, scored, static_cast<int>(ranked.size()), pay.gold);
            const auto now = m_context.levelOf(player);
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
    // Leaving Waiting matters to startMatch, which clears the screens of a match that cannot begin
    // only when it comes from another phase.
    m_phase = Phase::Intermission;
    schedule(Seconds(rules.times.betweenMatches), &MatchRoom::startMatch);
}

void MatchRoom::countMatch(const Seat& seat, int place, bool scored, int players, int gold)
{
    using namespace counters;
    auto& progress = m_context.progress;
    const auto& player = seat.member->player;
    progress.count(player, PLAYS, 1, m_room.index);
    // Everyone who shares the first place wins and the rest lose. A match without points counts as
    // played, but as neither.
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
    // With level 4 paid last and level 7 reached, this adds the gold for 5, 6 and 7.
    for (int level = state.levelPaid + 1; level <= now.level; ++level)
        up.gold += m_context.levels.goldFor(level);
    // Looks for a room whose level lies among those newly reached; of several, the last in the
    // catalogue's order stays. The index is sent one higher.
    for (const LobbyRoom& room : m_context.catalogue().rooms()) {
        if (room.level > state.levelPaid && room.level <= now.level)
            up.room = room.index + 1;
    }
    // When the wallet does not pay, no level-up is reported either.
    if (!m_context.wallet.payLevels(player, now.level, up.gold))
        return std::nullopt;
    return up;
}

void MatchRoom::onGetRewardId(Seat& seat, const protocol::goods::request::GetRewardId&)
{
    // Nobody else gets an answer. The winner stays empty after a match without points, and
    // startMatch clears it when the next one begins.
    if (!m_winner.empty() && seat.member->player == m_winner)
        tell(seat, protocol::goods::RewardId{m_rewardId});
}

} // namespace server
