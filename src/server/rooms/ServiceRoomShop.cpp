// What the player buys and chooses in the lobby: tickets, rooms, store purchases, goods, the avatar and the clock, and
// the store's tour.

#include "server/rooms/ServiceRoom.h"

#include "server/rooms/MatchRoom.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/storage/Database.h"

namespace server {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;

/// The store's tour, which the client counts from 0 to 3: the shop was seen, so the colours are next.
constexpr int STORE_TOUR_COLORS = 1;
/// Past the tour's last step.
constexpr int STORE_TOUR_DONE = 4;

bool isTicketPack(const StoreOffer& offer)
{
    return offer.tickets > 0;
}

bool isAnything(const StoreOffer&)
{
    return true;
}

} // namespace

void ServiceRoom::onGetPlayerTickets(const Member& member, const request::GetPlayerTickets&)
{
    tell(member, service::PlayerTickets{0, m_context.wallet.state(member.player).tickets});
}

void ServiceRoom::onCheckPayVaultTickets(const Member& member, const request::CheckPayVaultTickets&)
{
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isTicketPack);
    onGetPlayerTickets(member, {});
}

void ServiceRoom::onGetDailyTickets(const Member& member, const request::GetDailyTickets&)
{
    const auto day = today();
    const auto& grant = m_context.rules().daily;
    if (m_context.wallet.grantDaily(member.player, day, grant))
        tell(member, service::DailyTickets{grant.tickets, 0, grant.gold});
}

void ServiceRoom::onCheckBuyRoom(const Member& member, const request::CheckBuyRoom& request)
{
    const LobbyRoom* room = m_context.catalogue().room(request.room);
    if (!room)
        return;
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isAnything);
    if (!m_context.wallet.owns(member.player, room->itemKey()))
        m_context.wallet.buy(member.player, room->goldPrice, {room->itemKey()});
    // A room that the player's gold does not pay for stays locked, and the lobby offers more gold.
    if (m_context.wallet.owns(member.player, room->itemKey()))
        tell(member, service::BuyRoom{room->index, m_context.wallet.state(member.player).gold});
    else
        tell(member, protocol::goods::NoMoney{});
    judge(member);
}

void ServiceRoom::onValidateTicketsCredit(const Member& member, const request::ValidateTicketsCredit& request)
{
    const LobbyRoom* room = m_context.catalogue().room(request.room);
    if (room && m_context.wallet.state(member.player).tickets >= room->tickets)
        return tell(member, service::TicketsCreditValid{request.room});
    tell(member, protocol::goods::NoEnoughTickets{});
}

void ServiceRoom::onCheckAndroidPurchases(const Member& member, const request::CheckAndroidPurchases&)
{
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isAnything);
    // The shop is open during a match too, and what it sold is drawn with at once.
    if (const auto seat = m_context.seats.find(member.player); seat != m_context.seats.end())
        seat->second.room->refreshGoods(seat->second.member);
    tell(member, service::PurchasesApplied{});
    judge(member);
}

void ServiceRoom::onGetProducts(const Member& member, const protocol::goods::request::GetProducts& request)
{
    send(member, m_goods.products(member.player, request.productType, GoodsDesk::Till::Shop));
}

void ServiceRoom::onGetColors(const Member& member, const protocol::goods::request::GetColors&)
{
    send(member, m_goods.colors(member.player));
}

void ServiceRoom::onBuy(const Member& member, const protocol::goods::request::Buy& request)
{
    send(member, m_goods.buy(member.player, request.itemKey));
}

void ServiceRoom::onSetAvatar(const Member& member, const request::SetAvatar& request)
{
    m_goods.choose(member.player, ProductType::AVATAR, request.key);
}

void ServiceRoom::onSetClock(const Member& member, const request::SetClock& request)
{
    m_goods.choose(member.player, ProductType::CLOCK, request.key);
}

void ServiceRoom::onGetRewardId(const Member& member, const protocol::goods::request::GetRewardId&)
{
    tell(member, protocol::goods::RewardId{m_context.newRewardId()});
}

void ServiceRoom::onStoreVisited(const Member& member, const request::StoreVisited&)
{
    m_context.wallet.setStoreVisited(member.player);
    m_context.wallet.advanceStoreTour(member.player, STORE_TOUR_COLORS);
}

void ServiceRoom::onGetStoreTutorialStep(const Member& member, const request::GetStoreTutorialStep&)
{
    // The tour waits while the shop is closed for maintenance.
    if (!m_context.rules().access.maintenance)
        tell(member, service::StoreTutorialStep{m_context.wallet.state(member.player).storeTour});
}

void ServiceRoom::onBuyBasicPalette(const Member& member, const request::BuyBasicPalette&)
{
    const auto sets = m_context.catalogue().products(ProductType::COLOR);
    m_context.services.database.transaction([&] {
        m_context.wallet.grant(member.player, sets.front()->key);
        m_context.wallet.advanceStoreTour(member.player, STORE_TOUR_DONE);
    });
    tell(member, service::BasicPaletteGiven{});
}

} // namespace server
