#include "server/rooms/GuessingRoom.h"

#include "server/rooms/RoomContext.h"
#include "server/rules/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace server {
namespace {

namespace challenges = protocol::challenges;
namespace goods = protocol::goods;

std::string challengeOf(const Member& member)
{
    const auto id = member.joinData.find("challengeID");
    return id == member.joinData.end() ? std::string() : id->second;
}

} // namespace

GuessingRoom::GuessingRoom(Setup setup, RoomContext& context, ChallengeBook& book)
    : Room(std::move(setup)), m_context(context), m_book(book)
{
}

const GuessingRoom::MemberHandlers& GuessingRoom::handlers()
{
    static const auto table = [] {
        MemberHandlers table;
        table.on(&GuessingRoom::onInitChallenge)
            .on(&GuessingRoom::onGuess)
            .on(&GuessingRoom::onHint)
            .on(&GuessingRoom::onPlayerReport);
        return table;
    }();
    return table;
}

std::optional<Challenge> GuessingRoom::open(const Member& member)
{
    // The id comes from the client: only an invited or added player who has not finished may guess.
    auto challenge = m_book.find(challengeOf(member));
    if (!challenge || m_book.hasEnded(*challenge) || challenge->creator == member.player)
        return std::nullopt;
    const auto entrant = m_book.entrant(challenge->id, member.player);
    if (!entrant || entrant->hasFinished())
        return std::nullopt;
    return challenge;
}

void GuessingRoom::end(const Member& member, bool won)
{
    const auto level = m_context.levels.at(m_context.wallet.state(member.player).xp);
    send(member, protocol::toMessage(challenges::EndChallenge{won, level.xp, level.progress, 0}));
}

void GuessingRoom::onJoin(const Member& member)
{
    // A refusal is an ending, which also takes the client's loading popup away.
    if (!open(member)) {
        end(member, false);
        return disconnect(member);
    }
    send(member, protocol::toMessage(challenges::InitChallenge{}));
}

void GuessingRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

void GuessingRoom::onLeave(const Member& member)
{
    m_hints.erase(member.id);
    // Quitting is a bare disconnect, after which the client shows the list it is pushed.
    m_book.changed(challengeOf(member), member.player);
}

void GuessingRoom::onInitChallenge(const Member& member, const challenges::request::InitChallenge&)
{
    const auto challenge = open(member);
    if (!challenge)
        return end(member, false);
    m_book.start(challenge->id, member.player);
    const auto& prices = m_context.rules().prices;
    send(member, protocol::toMessage(challenges::WelcomeChallenge{
                     *m_book.picture(challenge->id), prices.phrase, prices.phraseForAll, prices.wordLength,
                     prices.firstLetter, prices.vowel, prices.addTime, prices.allSizes}));
    m_book.changed(challenge->id, member.player);
}

void GuessingRoom::onGuess(const Member& member, const challenges::request::Guess& guess)
{
    const auto challenge = open(member);
    if (!challenge)
        return end(member, false);
    const auto entrant = m_book.entrant(challenge->id, member.player);
    const int attempts = m_context.rules().challenges.attempts;
    const Word word{challenge->word, challenge->hint};
    // A double click sends nothing, and the clock runs only once the picture is shown: neither costs an attempt,
    // but the input waits for an answer all the same.
    if (!entrant->started || singleLine(guess.text, guess.text.size()).empty())
        return send(member,
                    protocol::toMessage(challenges::IncorrectGuess{entrant->attempts, attempts - entrant->attempts}));
    const auto after = m_book.guess(*challenge, member.player, word.isGuessedBy(guess.text));
    if (!after.hasFinished())
        return send(member, protocol::toMessage(challenges::IncorrectGuess{after.attempts, attempts - after.attempts}));
    end(member, after.standing == Standing::Won);
    m_book.changed(challenge->id, member.player);
}

void GuessingRoom::onHint(const Member& member, const goods::request::Hint& hint)
{
    const auto challenge = open(member);
    if (!challenge)
        return;
    static const std::map<std::string, int Rules::Prices::*, std::less<>> PRICES{
        {"HintPhrase", &Rules::Prices::phrase},
        {"HintNumberOfLetters", &Rules::Prices::wordLength},
        {"HintLetter", &Rules::Prices::firstLetter},
        {"HintVowel", &Rules::Prices::vowel},
    };
    const auto price = PRICES.find(hint.itemKey);
    const bool isVowel = hint.itemKey == "HintVowel";
    if (price == PRICES.end() || (isVowel && (!hint.vowel || hint.vowel->size() != 1 ||
                                              std::string_view("aeiou").find(*hint.vowel) == std::string_view::npos)))
        return;
    const auto purchase = isVowel ? hint.itemKey + *hint.vowel : hint.itemKey;
    auto& bought = m_hints[member.id];
    if (bought.contains(purchase))
        return;
    const auto gold = m_context.wallet.spend(member.player, m_context.rules().prices.*price->second);
    if (!gold)
        return send(member, protocol::toMessage(goods::NoMoney{hint.itemKey, isVowel ? hint.vowel : std::nullopt}));
    bought.insert(purchase);

    // "-1" is the guesser's own id, which lets the top bar follow the balance.
    const std::string yours = "-1";
    const auto& word = challenge->word;
    if (hint.itemKey == "HintPhrase")
        return send(member, protocol::toMessage(goods::HintPhrase{challenge->hint, *gold, yours}));
    if (hint.itemKey == "HintNumberOfLetters")
        return send(member,
                    protocol::toMessage(goods::HintNumberOfLetters{static_cast<int>(word.size()), *gold, yours}));
    if (hint.itemKey == "HintLetter")
        return send(member, protocol::toMessage(goods::HintLetter{word.substr(0, 1), *gold, yours}));
    std::vector<std::string> indices;
    for (std::size_t index = 0; index < word.size(); ++index) {
        if (word[index] == hint.vowel->front())
            indices.push_back(std::to_string(index));
    }
    if (indices.empty())
        return send(member, protocol::toMessage(goods::HintVowelNotFound{*hint.vowel, *gold, yours}));
    send(member,
         protocol::toMessage(goods::HintVowel{*hint.vowel, fmt::format("{}", fmt::join(indices, "|")), *gold, yours}));
}

void GuessingRoom::onPlayerReport(const Member& member, const challenges::request::PlayerReport& report)
{
    // Always acknowledged: the client leaves the room only then.
    const auto acknowledge = [&] { send(member, protocol::toMessage(challenges::PlayerReported{})); };
    const auto challenge = m_book.find(challengeOf(member));
    if (!challenge || !m_book.entrant(challenge->id, member.player) || !m_context.reports.isPicture(report.picture))
        return acknowledge();
    m_book.report(challenge->id, member.player);
    m_context.report(member.player, challenge->creator, report.picture, now());
    acknowledge();
    m_book.changed(challenge->id, member.player);
}

} // namespace server
