#pragma once

#include "protocol/messages/Goods.h"
#include "protocol/messages/Service.h"
#include "server/host/Room.h"
#include "server/rooms/GoodsDesk.h"
#include "server/rooms/Handlers.h"

#include <set>

namespace server {

struct Achievement;
struct RoomContext;

/// The lobby's own room, one for each client: the player's balances, settings, rooms and purchases.
class ServiceRoom : public Room {
public:
    static constexpr std::string_view TYPE = "ServiceRoom9";

    /// Whether a message of this type reaches a handler here; any other is dropped.
    static bool handles(std::string_view messageType) { return handlers().handles(messageType); }

    ServiceRoom(Setup setup, RoomContext& context);
    ~ServiceRoom() override;

    /// A player came into the lobby or left it; its friends who listed it hear of it.
    void friendChanged(const std::string& player, bool online);
    /// Answers here a request that came on another room of one of its members' connections, so that what the lobby
    /// shows follows a change made there; false when the connection is not in this room.
    bool answerFor(const Member& elsewhere, const protocol::Message& request);
    /// The same in whichever lobby room the member's connection is in; nothing when it is in none.
    static void answerInLobby(RoomContext& context, const Member& elsewhere, const protocol::Message& request);

protected:
    void onJoin(const Member& member) override;
    void onMessage(const Member& member, const protocol::Message& message) override;
    void onLeave(const Member& member) override;

private:
    using MemberHandlers = Handlers<ServiceRoom, const Member>;
    static const MemberHandlers& handlers();

    template <class Layout>
    void tell(const Member& member, const Layout& layout) const
    {
        send(member, protocol::toMessage(layout));
    }

    // Joining, leaving and the player's settings (ServiceRoom.cpp).
    bool isOutdated(const Member& member) const;
    /// The host may switch maintenance on at any time; the lobby hears of it within a few seconds.
    void watchMaintenance();
    void rememberGuest(const Member& member);
    std::int64_t today() const;
    void onGetUserData(const Member& member, const protocol::service::request::GetUserData&);
    void onGetRooms(const Member& member, const protocol::service::request::GetRooms&);
    void onInformSoundState(const Member& member, const protocol::service::request::InformSoundState&);
    void onToggleMusic(const Member& member, const protocol::service::request::ToggleMusic&);
    void onToggleSound(const Member& member, const protocol::service::request::ToggleSound&);
    void onSetTutorialStep(const Member& member, const protocol::service::request::SetTutorialStep& step);
    void onCheckVersion(const Member& member, const protocol::service::request::CheckVersion&);

    // Friends, requests, gifts and reports (ServiceRoomFriends.cpp).
    bool isOnline(const std::string& player) const;
    /// What the member's lobby shows of a friend.
    protocol::service::FriendRecord recordOf(const Member& member, const std::string& friendId, int left) const;
    void tellFriend(const Member& member, const protocol::service::FriendRecord& record, bool online) const;
    void onAddFriends(const Member& member, const protocol::service::request::AddFriends&);
    void onGetWeeklyTeamBonus(const Member& member, const protocol::service::request::GetWeeklyTeamBonus&);
    void onGetWeeklyProgressData(const Member& member, const protocol::service::request::GetWeeklyProgressData&);
    void onGetRoomForPlayer(const Member& member, const protocol::service::request::GetRoomForPlayer& request);
    void onGetFBRequestsOfDay(const Member& member, const protocol::service::request::GetFBRequestsOfDay& request);
    void onAddFBRequest(const Member& member, const protocol::service::request::AddFBRequest& request);
    void onAcceptGift(const Member& member, const protocol::service::request::AcceptGift& request);
    void onGetGiftMessage(const Member& member, const protocol::service::request::GetGiftMessage&);
    void onGetWarnData(const Member& member, const protocol::service::request::GetWarnData&);
    void onGetReportProcessedData(const Member& member, const protocol::service::request::GetReportProcessedData&);

    // Tickets, purchases, goods and the store's tour (ServiceRoomShop.cpp).
    void onGetPlayerTickets(const Member& member, const protocol::service::request::GetPlayerTickets&);
    void onCheckPayVaultTickets(const Member& member, const protocol::service::request::CheckPayVaultTickets&);
    void onGetDailyTickets(const Member& member, const protocol::service::request::GetDailyTickets&);
    void onCheckBuyRoom(const Member& member, const protocol::service::request::CheckBuyRoom& request);
    void onValidateTicketsCredit(const Member& member,
                                 const protocol::service::request::ValidateTicketsCredit& request);
    void onCheckAndroidPurchases(const Member& member, const protocol::service::request::CheckAndroidPurchases&);
    void onGetProducts(const Member& member, const protocol::goods::request::GetProducts& request);
    void onGetColors(const Member& member, const protocol::goods::request::GetColors&);
    void onBuy(const Member& member, const protocol::goods::request::Buy& request);
    void onSetAvatar(const Member& member, const protocol::service::request::SetAvatar& request);
    void onSetClock(const Member& member, const protocol::service::request::SetClock& request);
    void onGetRewardId(const Member& member, const protocol::goods::request::GetRewardId&);
    void onStoreVisited(const Member& member, const protocol::service::request::StoreVisited&);
    void onGetStoreTutorialStep(const Member& member, const protocol::service::request::GetStoreTutorialStep&);
    void onBuyBasicPalette(const Member& member, const protocol::service::request::BuyBasicPalette&);

    // Statistics, achievements and goals (ServiceRoomAchievements.cpp).
    std::string achievementsOf(const std::string& player, int room);
    /// Tells the player of the achievements that it has just won.
    void announce(const Member& member, const std::vector<const Achievement*>& won) const;
    /// Judges the player's goals after a change that may have met some.
    void judge(const Member& member);
    void onGetUserStatistics(const Member& member, const protocol::service::request::GetUserStatistics&);
    void onGetAchievements(const Member& member, const protocol::service::request::GetAchievements& request);
    void onGetGoals(const Member& member, const protocol::service::request::GetGoals& request);
    void onBuyGoal(const Member& member, const protocol::service::request::BuyGoal& request);
    void onPendingAchievementRewards(const Member& member,
                                     const protocol::service::request::PendingAchievementRewards&);
    void onCollectAchievementReward(const Member& member,
                                    const protocol::service::request::CollectAchievementReward& request);
    void onCheckStoreAchievements(const Member& member, const protocol::service::request::CheckStoreAchievements&);

    RoomContext& m_context;
    GoodsDesk m_goods;
    bool m_maintenance;
    Timer m_maintenanceCheck;
    /// The friends whom the member's lobby listed, once their first report is out.
    std::set<std::string> m_listedFriends;
    std::string m_player;
};

} // namespace server
