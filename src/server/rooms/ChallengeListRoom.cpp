/*
 * Keeps a player's list of challenges up to date on the client. The room registers a callback with
 * the shared ChallengeBook when it is built and withdraws it when it is destroyed; in between, the
 * book calls push with a player's id and the room sends that player's list afresh. A join and an
 * explicit request send the same list through tellList. Joining a public challenge goes to the
 * book first, and its result decides which messages follow.
 */
#include "server/rooms/ChallengeListRoom.h"

#include "protocol/messages/Goods.h"
#include "server/rooms/ChallengeBook.h"

namespace server {
namespace {

namespace challenges = protocol::challenges;

} // namespace

ChallengeListRoom::ChallengeListRoom(Setup setup, ChallengeBook& book) : Room(std::move(setup)), m_book(book)
{
    // The callback holds a bare this, so the registration must not outlive the room: the
    // destructor's unwatch ends it.
    m_book.watch(*this, [this](const std::string& player) { push(player); });
}

ChallengeListRoom::~ChallengeListRoom()
{
    m_book.unwatch(*this);
}

const ChallengeListRoom::MemberHandlers& ChallengeListRoom::handlers()
{
    static const auto table = [] {
        MemberHandlers table;
        table.on(&ChallengeListRoom::onGetChallenges).on(&ChallengeListRoom::onAddToChallenge);
        return table;
    }();
    return table;
}

void ChallengeListRoom::tellList(const Member& member)
{
    send(member, protocol::toMessage(challenges::Challenges{m_book.list(member.player)}));
}

// Goes through all members without stopping at the first match, so a player who is present more
// than once gets the list on each membership. A player who is not here matches nobody and nothing
// is sent.
void ChallengeListRoom::push(const std::string& player)
{
    for (const Member& member : members()) {
        if (member.player == player)
            tellList(member);
    }
}

void ChallengeListRoom::onJoin(const Member& member)
{
    // The client asks for nothing when it joins: the list is only shown once it is pushed.
    tellList(member);
}

void ChallengeListRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

void ChallengeListRoom::onGetChallenges(const Member& member, const challenges::request::GetChallenges&)
{
    tellList(member);
}

void ChallengeListRoom::onAddToChallenge(const Member& member, const challenges::request::AddToChallenge& request)
{
    const auto result = m_book.joinPublic(member.player, request.name, request.gender);
    if (const auto* failure = std::get_if<ChallengeBook::JoinFailure>(&result)) {
        if (*failure == ChallengeBook::JoinFailure::NoMoney)
            return send(member, protocol::toMessage(protocol::goods::NoMoney{}));
        return send(member, protocol::toMessage(challenges::PublicChallengeNoAvailable{}));
    }
    // Both failures have returned above, so the variant can only hold Joined here and std::get
    // cannot throw.
    const auto& joined = std::get<ChallengeBook::Joined>(result);
    send(member, protocol::toMessage(challenges::AddedToChallenge{joined.id}));
    send(member, protocol::toMessage(challenges::CurrentMoney{joined.gold}));
    // Comes after the two answers, so the client knows the challenge's id and its new balance
    // before the book is told to push the list.
    m_book.changed(joined.id, member.player);
}

} // namespace server
