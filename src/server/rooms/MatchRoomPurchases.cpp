// What a seat buys in the match: hints, more time and the drawing tools.

#include "server/rooms/MatchRoom.h"

#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"

#include <fmt/format.h>

namespace server {
namespace {

namespace match = protocol::match;
namespace request = protocol::match::request;

} // namespace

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

void MatchRoom::onHint(Seat& seat, const protocol::goods::request::Hint& hint)
{
    if (m_phase != Phase::Drawing)
        return;
    if (hint.itemKey == "HintPhraseAll")
        return sellPhraseForAll(seat);
    if (seat.isPlaying() && !isDrawer(seat) && !seat.guessed)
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

} // namespace server
