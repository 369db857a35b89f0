#pragma once

#include "protocol/messages/Challenges.h"
#include "protocol/messages/Goods.h"
#include "server/host/Room.h"
#include "server/rooms/ChallengeBook.h"
#include "server/rooms/GoodsDesk.h"
#include "server/rooms/Handlers.h"

#include <set>

namespace server {

struct RoomContext;

/// Where one player guesses a challenge, with the hints for sale. The clock and the attempts are stored, so that
/// leaving and joining again resets neither.
class GuessingRoom : public Room {
public:
    static constexpr std::string_view TYPE = "GuessingRoomV010300";

    /// Whether a message of this type reaches a handler here; any other is dropped.
    static bool handles(std::string_view messageType) { return handlers().handles(messageType); }

    GuessingRoom(Setup setup, RoomContext& context, ChallengeBook& book);

protected:
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;
    void onLeave(const Member& member) override;

private:
    using MemberHandlers = Handlers<GuessingRoom, const Member>;
    static const MemberHandlers& handlers();

    /// The challenge of the member's join, if the member may still guess it; else why not, in `refusal`.
    std::optional<Challenge> open(const Member& member, std::string_view* refusal = nullptr);
    void end(const Member& member, bool won);
    /// Says why the member may not guess, for the client's log, and ends the challenge for it.
    void refuse(const Member& member, std::string_view why);

    void onInitChallenge(const Member& member, const protocol::challenges::request::InitChallenge&);
    void onGuess(const Member& member, const protocol::challenges::request::Guess& guess);
    void onHint(const Member& member, const protocol::goods::request::Hint& hint);
    void onPlayerReport(const Member& member, const protocol::challenges::request::PlayerReport& report);

    RoomContext& m_context;
    ChallengeBook& m_book;
    GoodsDesk m_goods;
    /// The hints each member bought here.
    std::map<int, std::set<std::string>> m_hints;
};

} // namespace server
