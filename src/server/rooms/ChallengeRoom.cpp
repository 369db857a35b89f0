/*
 * Shows a challenge's leaderboard to those who take part in it, pays rewards and passes on
 * invitations. The challenge's id comes from the member's join data or from the request, and
 * maySee decides whether that member may look at it. Both ways of looking end in show, but only a
 * join can collect a reward. The challenges themselves live in the ChallengeBook, so the room
 * keeps no state of its own about them.
 */
#include "server/rooms/ChallengeRoom.h"

#include "server/rooms/ChallengeBook.h"
#include "server/rooms/RoomContext.h"

namespace server {
namespace {

namespace challenges = protocol::challenges;

// A missing key reads as an empty string, so a join without an "action" is a plain look that
// collects nothing.
std::string joinValue(const Member& member, const std::string& key)
{
    const auto value = member.joinData.find(key);
    return value == member.joinData.end() ? std::string() : value->second;
}

} // namespace

ChallengeRoom::ChallengeRoom(Setup setup, RoomContext& context, ChallengeBook& book)
    : Room(std::move(setup)), m_context(context), m_book(book)
{
}

const ChallengeRoom::MemberHandlers& ChallengeRoom::handlers()
{
    static const auto table = [] {
        MemberHandlers table;
        table.on(&ChallengeRoom::onGetChallengeData).on(&ChallengeRoom::onInviteToChallenge);
        return table;
    }();
    return table;
}

// True for the creator and for anyone the book has as an entrant, whatever their standing. An
// unknown id gives false before the challenge is dereferenced.
bool ChallengeRoom::maySee(const Member& member, const std::string& id)
{
    const auto challenge = m_book.find(id);
    return challenge && (challenge->creator == member.player || m_book.entrant(id, member.player));
}

// Checks the same join value that onJoin later shows, which is why onJoin does not check again.
void ChallengeRoom::admit(const Member& candidate)
{
    if (!maySee(candidate, joinValue(candidate, "challengeID")))
        throw Refusal("not a challenge of yours");
}

void ChallengeRoom::onJoin(const Member& member)
{
    show(member, joinValue(member, "challengeID"), joinValue(member, "action") == "collectRequest");
}

void ChallengeRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

// The id must have passed maySee for this member, because the result of find is dereferenced
// unchecked. A new caller has to make that check first, as admit and onGetChallengeData do.
void ChallengeRoom::show(const Member& member, const std::string& id, bool collect)
{
    const auto challenge = m_book.find(id);
    // A reward goes into the record once, on the collection that pays it; the client adds it to the top bar.
    const auto paid = collect ? m_book.collect(*challenge, member.player) : std::nullopt;
    const double progress = m_context.levelOf(member.player).progress;
    send(member, protocol::toMessage(challenges::ChallengeData{m_book.record(*challenge, member, paid),
                                                               *m_book.picture(id), progress}));
    // Only a collection that paid alters the player's list, so a plain look, or a second
    // collection, pushes nothing. The other players' lists are left alone.
    if (paid)
        m_book.changed(id, member.player);
}

void ChallengeRoom::onGetChallengeData(const Member& member, const challenges::request::GetChallengeData& request)
{
    if (maySee(member, request.challengeId))
        show(member, request.challengeId, false);
}

// An invitation the book turns down gets no answer. Otherwise the ids are recorded without their
// two-character prefix: "fb123" is invited as it stands but recorded as "123".
void ChallengeRoom::onInviteToChallenge(const Member& member, const challenges::request::InviteToChallenge& request)
{
    if (!m_book.invite(member.player, request.challengeId, request.players))
        return;
    std::vector<std::string> invited;
    for (const auto& guest : ChallengeBook::idsOf(request.players))
        invited.push_back(guest.substr(2));
    m_context.recordGuess(request.challengeId, member.player, invited, now());
    send(member, protocol::toMessage(challenges::Invited{}));
}

} // namespace server
