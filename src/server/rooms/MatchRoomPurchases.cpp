// What a seat buys in the match: hints, more time and the drawing tools.

#include "server/rooms/MatchRoom.h"

#include "server/rooms/RoomContext.h"
#include "server/rooms/ServiceRoom.h"
#include "server/rules/Catalogue.h"

namespace server {
namespace {

namespace match = protocol::match;
namespace request = protocol::match::request;

} // namespace

void MatchRoom::onAddTime(Seat& seat, const request::AddTime&)
{
    // Every test comes before the spending, so a refused request costs nothing. One extension fits
    // in a turn, as nextTurn starts a fresh Turn, and none after a right guess, when correct may
    // already have cut the clock.
    if (m_phase != Phase::Drawing || !isDrawer(seat) || m_turn.extended || m_turn.guesses > 0)
        return;
    const auto gold = m_context.wallet.spend(seat.member->player, m_context.rules().prices.addTime);
    if (!gold)
        return tell(seat, protocol::goods::NoMoney{});
    m_turn.extended = true;
    const int added = m_context.rules().times.added;
    // The end moves by what was bought: with 20 seconds left and 30 added, endTurn comes 50
    // seconds from now.
    schedule(Seconds(secondsLeft() + added), &MatchRoom::endTurn);
    const int left = static_cast<int>(secondsLeft());
    tell(seat, match::AddTime{left, added, *gold});
    tellAll(match::AddTime{left, added, 0}, seat.id());
}

void MatchRoom::onHint(Seat& seat, const protocol::goods::request::Hint& hint)
{
    if (m_phase != Phase::Drawing)
        return;
    // Picked out before the test for guessers, which would turn the drawer away; sellPhraseForAll
    // checks for the drawer itself.
    if (hint.itemKey == "HintPhraseAll")
        return sellPhraseForAll(seat);
    if (seat.isPlaying() && !isDrawer(seat) && !seat.guessed)
        sellHint(seat, hint.itemKey, hint.vowel);
}

void MatchRoom::sellHint(Seat& seat, const std::string& kind, const std::optional<std::string>& vowel)
{
    // The word is set here, because onHint sells only in the Drawing phase and startDrawing
    // chooses the word before entering it. The seat's hints last one turn: nextTurn clears them.
    const auto sale = m_goods.sellHint(seat.member->player, kind, vowel, *m_turn.word, seat.hints);
    if (!sale)
        return;
    // Only a paid sale counts towards the match's power-ups, but the answer goes out either way.
    if (sale->paid)
        ++seat.powerUps;
    send(*seat.member, sale->answer);
}

void MatchRoom::sellPhraseForAll(Seat& artist)
{
    using namespace protocol::goods;
    if (!isDrawer(artist) || m_turn.phraseForAll)
        return;
    const auto gold = m_context.wallet.spend(artist.member->player, m_context.rules().prices.phraseForAll);
    if (!gold)
        return tell(artist, NoMoney{"HintPhraseAll", std::nullopt});
    // Set only once the gold is spent, so a drawer who was short of it can ask again in the same
    // turn.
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
    // accept checks brushes, stencils and canvases against the seat's own copy of its goods.
    // Without reading it again, a tool bought just now would be refused in the drawing.
    seat.goods = m_context.wallet.goods(seat.member->player);
    send(*seat.member, answer);
}

void MatchRoom::onGetUserData(Seat& seat, const protocol::service::request::GetUserData&)
{
    tell(seat, protocol::goods::UpdateMoney{m_context.wallet.state(seat.member->player).gold});
}

void MatchRoom::onCheckStoreAchievements(Seat& seat, const protocol::service::request::CheckStoreAchievements& request)
{
    // What a purchase met is told where achievements are shown: in the lobby of the same connection.
    ServiceRoom::answerInLobby(m_context, *seat.member, protocol::toMessage(request));
}

} // namespace server
