// The match from its first turn to its last: choosing, drawing and guessing, and what ends a turn or the match.

#include "server/rooms/MatchRoom.h"

#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Text.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

namespace match = protocol::match;
namespace request = protocol::match::request;

} // namespace

bool MatchRoom::seatPlayers()
{
    for (Seat& seat : m_seats) {
        seat.playing = false;
        if (seat.isReady() && m_context.wallet.state(seat.member->player).tickets < m_room.tickets)
            kick(*seat.member, NO_TICKETS);
    }
    if (m_context.rules().access.maintenance || playersNeeded() > 0)
        return false;
    // Nobody pays for a match that cannot begin.
    for (Seat& seat : m_seats) {
        if (!seat.isReady() ||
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
        if (!fromWaiting)
            tellNoMatch();
        return;
    }
    dealTurns();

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

void MatchRoom::dealTurns()
{
    const auto& rules = m_context.rules().match;
    std::vector<int> players;
    for (const Seat& seat : m_seats) {
        if (seat.isPlaying())
            players.push_back(seat.id());
    }
    m_order.clear();
    const int rounds = std::ssize(players) <= rules.smallMatchPlayers ? rules.smallMatchRounds : rules.largeMatchRounds;
    for (int round = 0; round < rounds; ++round)
        m_order.insert(m_order.end(), players.begin(), players.end());
}

void MatchRoom::tellNoMatch() const
{
    // The clock and the tool bar only hear "reset", and "noPlayers" takes down what is left.
    tellAll(match::Reset{count(&Seat::isReady), 1});
    tellAll(match::NoPlayers{static_cast<double>(std::max(playersNeeded(), 1))});
}

void MatchRoom::nextTurn()
{
    m_timer.reset();
    m_advice.reset();
    if (count(&Seat::isPlaying) < m_context.rules().match.minPlayers)
        return stopMatch();
    while (!m_order.empty() && !(seat(m_order.front()) && seat(m_order.front())->isPlaying()))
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
    tellAll(match::Reset{count(&Seat::isPlaying), m_firstTurn ? 1 : 0});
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
        if (seat.isReady() && !seat.playing)
            tell(seat, roundInfo());
    }
    m_phase = Phase::Drawing;
    schedule(Seconds(times.draw), &MatchRoom::endTurn);
    m_advice = after(Seconds(times.hintAdvice), [this] {
        if (m_phase != Phase::Drawing || m_turn.guesses > 0)
            return;
        for (const Seat& seat : m_seats) {
            if (seat.isPlaying() && !isDrawer(seat))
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
    // However else the turn ended, its clock reads nothing left under the notice, rather than the seconds it was
    // given; one that everybody guessed has taken its clock down already.
    if (!m_turn.clockHidden)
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

void MatchRoom::onGuess(Seat& seat, const request::Guess& guess)
{
    const auto line = singleLine(guess.text, m_context.rules().maxChatLineLength);
    if (line.empty())
        return;
    const bool guessing = m_phase == Phase::Drawing && seat.isPlaying() && !isDrawer(seat);
    if (guessing && !seat.guessed && m_turn.word->isGuessedBy(line))
        return correct(seat);
    const bool givesAway =
        (m_phase == Phase::Drawing && m_turn.word->isGivenAwayBy(line)) ||
        (m_phase == Phase::Choosing && isDrawer(seat) &&
         std::ranges::any_of(m_turn.offer, [&](const Word* word) { return word->isGivenAwayBy(line); }));
    // The sender sees its own line at once, so it learns here that the others did not.
    if (givesAway)
        return tell(seat, match::System{std::string(GIVEN_AWAY)});
    // A guess is a "chat" line; whatever else is said, by the drawer, between turns or while waiting, is spoken.
    if (guessing)
        tellAll(match::Chat{seat.id(), line, seat.name, seat.userId}, seat.id());
    else
        tellAll(match::Say{seat.id(), line, seat.name, seat.userId}, seat.id());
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

void MatchRoom::afterLeaving(bool wasPlaying, bool wasDrawer)
{
    if (!matchRuns() || !wasPlaying)
        return;
    if (count(&Seat::isPlaying) < m_context.rules().match.minPlayers)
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
        m_seats, [&](const Seat& seat) { return !seat.isPlaying() || isDrawer(seat) || seat.guessed; });
    if (m_phase == Phase::Drawing && m_turn.guesses > 0 && allGuessed) {
        // The one named sees no animation of its own, and the last guesser has just seen one. Those play out before
        // the turn ends and its notice shows the word, rather than under it.
        tellAll(match::AllGuessed{m_turn.lastGuesser});
        // The turn ends sooner than its clock says.
        tellAll(match::HideClock{});
        m_turn.clockHidden = true;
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
    tellNoMatch();
    // Those who waited for the next match may be enough to begin it.
    if (playersNeeded() == 0)
        startMatch();
}

} // namespace server
