#pragma once

#include "protocol/messages/Challenges.h"
#include "server/host/Room.h"
#include "server/rooms/Handlers.h"

namespace server {

class ChallengeBook;
struct RoomContext;

/// One challenge's leaderboard, where its players collect their rewards and its creator invites more friends.
class ChallengeRoom : public Room {
public:
    static constexpr std::string_view TYPE = "ChallengeRoomV010300";

    /// Whether a message of this type reaches a handler here; any other is dropped.
    static bool handles(std::string_view messageType) { return handlers().handles(messageType); }

    ChallengeRoom(Setup setup, RoomContext& context, ChallengeBook& book);

protected:
    void admit(const Member& candidate) override;
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;

private:
    using MemberHandlers = Handlers<ChallengeRoom, const Member>;
    static const MemberHandlers& handlers();

    bool maySee(const Member& member, const std::string& id);
    void show(const Member& member, const std::string& id, bool collect);

    void onGetChallengeData(const Member& member, const protocol::challenges::request::GetChallengeData& request);
    void onInviteToChallenge(const Member& member, const protocol::challenges::request::InviteToChallenge& request);

    RoomContext& m_context;
    ChallengeBook& m_book;
};

} // namespace server
