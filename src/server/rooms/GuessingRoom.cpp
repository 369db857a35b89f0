/*
 * Runs the guessing of one stored challenge, from the join through the guesses to the ending. The
 * member's join data names the challenge, and open() checks it again on joining, starting,
 * guessing and buying a hint, because the challenge may end or be finished between two messages.
 * Clock and attempts live in the ChallengeBook, while the room itself keeps just the hints bought.
 * The book is told of a change after the member's own answer has been sent.
 */
#include "server/rooms/GuessingRoom.h"

#include "protocol/messages/Match.h"

#include "server/rooms/RoomContext.h"
#include "server/rules/Text.h"

namespace server {
namespace {

namespace challenges = protocol::challenges;
namespace goods = protocol::goods;

// An absent id becomes an empty string, which then goes through the book's lookup like any other
// id.
std::string challengeOf(const Member& member)
{
    const auto id = member.joinData.find("challengeID");
    return id == member.joinData.end() ? std::string() : id->second;
}

} // namespace

// The context and the book are kept as references, so both must outlive the room.
GuessingRoom::GuessingRoom(Setup setup, RoomContext& context, ChallengeBook& book)
    : Room(std::move(setup)), m_context(context), m_book(book), m_goods(context)
{
}

const GuessingRoom::MemberHandlers& GuessingRoom::handlers()
{
    // Built on the first call and shared by all rooms of this class. It holds pointers to member
    // functions and no room, which is why dispatch() is given the room to act on.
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

// The checks run from the challenge to the player, and the first that fails gives the reason. The
// entrant must be known to exist before hasFinished() is asked. The reasons are string literals,
// so the view in refusal stays valid after the return.
std::optional<Challenge> GuessingRoom::open(const Member& member, std::string_view* refusal)
{
    const auto refused = [refusal](std::string_view why) -> std::optional<Challenge> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    // The id comes from the client: only an invited or added player who has not finished may guess.
    auto challenge = m_book.find(challengeOf(member));
    if (!challenge)
        return refused("No such challenge");
    if (m_book.hasEnded(*challenge))
        return refused("This challenge has ended");
    if (challenge->creator == member.player)
        return refused("Your own challenge is for others to guess");
    const auto entrant = m_book.entrant(challenge->id, member.player);
    if (!entrant)
        return refused("You are not in this challenge");
    if (entrant->hasFinished())
        return refused("You have played this challenge");
    return challenge;
}

void GuessingRoom::end(const Member& member, bool won)
{
    const auto level = m_context.levelOf(member.player);
    send(member, protocol::toMessage(challenges::EndChallenge{won, level.xp, level.progress, 0}));
}

void GuessingRoom::refuse(const Member& member, std::string_view why)
{
    send(member, protocol::toMessage(protocol::match::System{std::string(why)}));
    end(member, false);
}

void GuessingRoom::onJoin(const Member& member)
{
    // A refusal is an ending, which also takes the client's loading popup away.
    std::string_view why;
    // The refusal is sent before the disconnect, while the member can still receive it.
    if (!open(member, &why)) {
        refuse(member, why);
        return disconnect(member);
    }
    // This only invites the client to begin: the clock is started by its own InitChallenge
    // request, handled in onInitChallenge.
    send(member, protocol::toMessage(challenges::InitChallenge{}));
}

void GuessingRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

void GuessingRoom::onLeave(const Member& member)
{
    // Bought hints are tied to the member id of this stay, so a later join begins with an empty
    // set and pays for a hint again.
    m_hints.erase(member.id);
    // Quitting is a bare disconnect, after which the client shows the list it is pushed.
    m_book.changed(challengeOf(member), member.player);
}

void GuessingRoom::onInitChallenge(const Member& member, const challenges::request::InitChallenge&)
{
    std::string_view why;
    const auto challenge = open(member, &why);
    if (!challenge)
        return refuse(member, why);
    // Marks the entrant as started before the picture goes out; until then onGuess counts no
    // attempt.
    m_book.start(challenge->id, member.player);
    const auto& prices = m_context.rules().prices;
    send(member, protocol::toMessage(challenges::WelcomeChallenge{
                     *m_book.picture(challenge->id), prices.phrase, prices.phraseForAll, prices.wordLength,
                     prices.firstLetter, prices.vowel, prices.addTime, prices.allSizes}));
    m_book.changed(challenge->id, member.player);
}

void GuessingRoom::onGuess(const Member& member, const challenges::request::Guess& guess)
{
    std::string_view why;
    const auto challenge = open(member, &why);
    if (!challenge)
        return refuse(member, why);
    // The entrant can be read without a test because open() has just found it.
    const auto entrant = m_book.entrant(challenge->id, member.player);
    const int attempts = m_context.rules().challenges.attempts;
    const Word word{challenge->word, challenge->hint};
    // A double click sends nothing, and the clock runs only once the picture is shown: neither costs an attempt,
    // but the input waits for an answer all the same.
    if (!entrant->started || singleLine(guess.text, guess.text.size()).empty())
        return send(member,
                    protocol::toMessage(challenges::IncorrectGuess{entrant->attempts, attempts - entrant->attempts}));
    // The book stores the attempt and returns the entrant as it stands afterwards, so the answers
    // below must use this result and not the entrant read before.
    const auto after = m_book.guess(*challenge, member.player, word.isGuessedBy(guess.text));
    if (!after.hasFinished())
        return send(member, protocol::toMessage(challenges::IncorrectGuess{after.attempts, attempts - after.attempts}));
    // A finished entrant has either won or run out of chances, and both end here; the standing
    // tells them apart.
    end(member, after.standing == Standing::Won);
    m_book.changed(challenge->id, member.player);
}

void GuessingRoom::onHint(const Member& member, const goods::request::Hint& hint)
{
    // No reason is asked for, as a hint that cannot be sold here is dropped without an answer.
    const auto challenge = open(member);
    if (!challenge)
        return;
    // The member's set is created empty on the first order, and sellHint() adds each paid hint to
    // it. An empty result, such as for a hint bought already, sends nothing, whereas too little
    // gold does get an answer.
    if (const auto sale = m_goods.sellHint(member.player, hint.itemKey, hint.vowel,
                                           Word{challenge->word, challenge->hint}, m_hints[member.id]))
        send(member, sale->answer);
}

void GuessingRoom::onPlayerReport(const Member& member, const challenges::request::PlayerReport& report)
{
    // Always acknowledged: the client leaves the room only then.
    const auto acknowledge = [&] { send(member, protocol::toMessage(challenges::PlayerReported{})); };
    const auto challenge = m_book.find(challengeOf(member));
    // The book is asked directly instead of through open(), so that an entrant who has finished,
    // or whose challenge has ended, can still report the picture.
    if (!challenge || !m_book.entrant(challenge->id, member.player) || !m_context.reports.isPicture(report.picture))
        return acknowledge();
    m_book.report(challenge->id, member.player);
    m_context.report(member.player, challenge->creator, report.picture, now());
    acknowledge();
    m_book.changed(challenge->id, member.player);
}

} // namespace server
