#pragma once

#include "protocol/messages/Challenges.h"
#include "server/host/Room.h"
#include "server/rooms/Handlers.h"

namespace server {

class ChallengeBook;

/// The lobby's list of the player's challenges, pushed again whenever one of them changes.
class ChallengeListRoom : public Room {
public:
    static constexpr std::string_view TYPE = "ChallengesRoomV010300";

    /// Whether a message of this type reaches a handler here; any other is dropped.
    static bool handles(std::string_view messageType) { return handlers().handles(messageType); }

    ChallengeListRoom(Setup setup, ChallengeBook& book);
    ~ChallengeListRoom() override;

protected:
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;

private:
    using MemberHandlers = Handlers<ChallengeListRoom, const Member>;
    static const MemberHandlers& handlers();

    void push(const std::string& player);
    void tellList(const Member& member);

    void onGetChallenges(const Member& member, const protocol::challenges::request::GetChallenges&);
    void onAddToChallenge(const Member& member, const protocol::challenges::request::AddToChallenge& request);

    ChallengeBook& m_book;
};

} // namespace server
