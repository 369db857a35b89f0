#include "server/rooms/ChallengeListRoom.h"

#include "protocol/messages/Challenges.h"

namespace server {
namespace {

protocol::Message emptyList()
{
    return protocol::toMessage(protocol::challenges::Challenges{R"({"challenges":[]})"});
}

} // namespace

void ChallengeListRoom::onJoin(const Member& member)
{
    // The client asks for nothing when it joins: the list is only shown once it is pushed.
    send(member, emptyList());
}

void ChallengeListRoom::onMessage(const Member& member, const protocol::Message& message)
{
    if (protocol::parse<protocol::challenges::request::GetChallenges>(message))
        send(member, emptyList());
}

} // namespace server
