#pragma once

#include "protocol/messages/Challenges.h"
#include "protocol/messages/Drawing.h"
#include "protocol/messages/Goods.h"
#include "protocol/messages/Service.h"
#include "server/host/Room.h"
#include "server/rooms/GoodsDesk.h"
#include "server/rooms/Handlers.h"

namespace server {

class ChallengeBook;
struct RoomContext;

/// Where a player draws a challenge: the words to pick from, the tool bar's shop and the sending.
class DrawingRoom : public Room {
public:
    static constexpr std::string_view TYPE = "DrawingRoomV010300";

    /// Whether a message of this type reaches a handler here; any other is dropped.
    static bool handles(std::string_view messageType) { return handlers().handles(messageType); }

    DrawingRoom(Setup setup, RoomContext& context, ChallengeBook& book);

protected:
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;

private:
    using MemberHandlers = Handlers<DrawingRoom, const Member>;
    static const MemberHandlers& handlers();

    void onBuyWords(const Member& member, const protocol::challenges::request::BuyWords&);
    void onSendChallenge(const Member& member, const protocol::challenges::request::SendChallenge& request);
    void onGetProducts(const Member& member, const protocol::goods::request::GetProducts& request);
    void onGetColors(const Member& member, const protocol::goods::request::GetColors&);
    void onBuy(const Member& member, const protocol::goods::request::Buy& request);
    /// Nothing of a drawing is kept before it goes out whole, so a wiped canvas changes nothing here.
    void onClear(const Member& /*member*/, const protocol::drawing::Clear& /*request*/) {}
    /// The balance and the achievements after a purchase are the lobby's to show: it answers on its own room.
    void onGetUserData(const Member& member, const protocol::service::request::GetUserData& request);
    void onCheckStoreAchievements(const Member& member,
                                  const protocol::service::request::CheckStoreAchievements& request);
    void answerOnLobby(const Member& member, const protocol::Message& request);

    RoomContext& m_context;
    ChallengeBook& m_book;
    GoodsDesk m_goods;
};

} // namespace server
