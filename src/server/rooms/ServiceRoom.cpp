#include "server/rooms/ServiceRoom.h"

#include "protocol/Limits.h"
#include "server/rooms/RoomContext.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Text.h"
#include "server/storage/Database.h"

namespace server {
namespace {

namespace service = protocol::service;
namespace request = protocol::service::request;

constexpr double SECONDS_PER_DAY = 86'400;
constexpr Seconds MAINTENANCE_CHECK{5};
/// Past the last step of the store's tour, which the client counts from 0 to 3.
constexpr int STORE_TOUR_DONE = 4;
/// The bits that the client sets in the tutorial mask.
constexpr int TUTORIAL_BITS = 0xFF;

bool isTicketPack(const StoreOffer& offer)
{
    return offer.tickets > 0;
}

bool isAnything(const StoreOffer&)
{
    return true;
}

} // namespace

ServiceRoom::ServiceRoom(Setup setup, RoomContext& context)
    : Room(std::move(setup)), m_context(context), m_goods(context), m_maintenance(context.rules().access.maintenance)
{
    watchMaintenance();
}

void ServiceRoom::watchMaintenance()
{
    m_maintenanceCheck = after(MAINTENANCE_CHECK, [this] {
        const bool maintenance = m_context.rules().access.maintenance;
        if (maintenance && !m_maintenance)
            broadcast(protocol::toMessage(service::OnMaintenanceMode{}));
        m_maintenance = maintenance;
        watchMaintenance();
    });
}

const ServiceRoom::MemberHandlers& ServiceRoom::handlers()
{
    static const auto table = [] {
        MemberHandlers table;
        table.on(&ServiceRoom::onAddFriends)
            .on(&ServiceRoom::onGetWeeklyProgressData)
            .on(&ServiceRoom::onGetUserData)
            .on(&ServiceRoom::onGetRooms)
            .on(&ServiceRoom::onGetPlayerTickets)
            .on(&ServiceRoom::onCheckPayVaultTickets)
            .on(&ServiceRoom::onGetDailyTickets)
            .on(&ServiceRoom::onGetGiftMessage)
            .on(&ServiceRoom::onInformSoundState)
            .on(&ServiceRoom::onToggleMusic)
            .on(&ServiceRoom::onToggleSound)
            .on(&ServiceRoom::onStoreVisited)
            .on(&ServiceRoom::onSetTutorialStep)
            .on(&ServiceRoom::onCheckBuyRoom)
            .on(&ServiceRoom::onCheckVersion)
            .on(&ServiceRoom::onGetStoreTutorialStep)
            .on(&ServiceRoom::onBuyBasicPalette)
            .on(&ServiceRoom::onValidateTicketsCredit)
            .on(&ServiceRoom::onCheckAndroidPurchases)
            .on(&ServiceRoom::onGetProducts)
            .on(&ServiceRoom::onGetColors)
            .on(&ServiceRoom::onBuy);
        return table;
    }();
    return table;
}

bool ServiceRoom::isOutdated(const Member& member) const
{
    const auto version = member.joinData.find("version");
    const auto number = version == member.joinData.end() ? std::nullopt : wholeNumber(version->second);
    return number && *number < m_context.rules().access.oldestVersion;
}

void ServiceRoom::rememberGuest(const Member& member)
{
    const auto name = member.joinData.find("name");
    const auto gender = member.joinData.find("gender");
    if (member.player.starts_with("fb") || name == member.joinData.end() || gender == member.joinData.end() ||
        (gender->second != "male" && gender->second != "female"))
        return;
    // A guest's match room hears its name and picture from here, since its join there carries neither.
    m_context.services.database.run("UPDATE players SET name = ?, gender = ? WHERE id = ?",
                                    singleLine(name->second, protocol::limits::NAME_BYTES), gender->second,
                                    member.player);
}

void ServiceRoom::onJoin(const Member& member)
{
    rememberGuest(member);
    // The connection stays open after either notice: a client that lost it would only come straight back.
    if (isOutdated(member))
        return tell(member, service::DeprecatedClientVersion{});
    const auto state = m_context.wallet.state(member.player);
    tell(member, service::Init{state.tutorial, 0, state.matches == 0, m_context.rules().match.matchmakingThreshold,
                               state.storeVisited});
    if (m_context.rules().access.maintenance)
        tell(member, service::OnMaintenanceMode{});
}

void ServiceRoom::onMessage(const Member& member, const protocol::Message& message)
{
    handlers().dispatch(*this, member, message);
}

void ServiceRoom::onAddFriends(const Member& member, const request::AddFriends&)
{
    // Nobody is reported yet, so the count of friends still to come is 0 at once.
    tell(member, service::FriendOffline{0});
}

void ServiceRoom::onGetWeeklyProgressData(const Member& member, const request::GetWeeklyProgressData&)
{
    service::WeeklyProgressData data;
    for (const auto& bonus : m_context.rules().teamBonus)
        data.bonuses.push_back({bonus.friends, bonus.gold});
    tell(member, data);
}

void ServiceRoom::onGetUserData(const Member& member, const request::GetUserData&)
{
    const auto state = m_context.wallet.state(member.player);
    const auto level = m_context.levels.at(state.xp);
    tell(member, service::UserData{state.gold, level.xp, level.xpToNext, level.progress, level.level});
}

void ServiceRoom::onGetRooms(const Member& member, const request::GetRooms&)
{
    const auto level = m_context.levels.at(m_context.wallet.state(member.player).xp).level;
    const auto goods = m_context.wallet.goods(member.player);
    service::RoomsData data;
    for (const LobbyRoom& room : m_context.catalogue().rooms()) {
        data.rooms.push_back({.id = std::to_string(room.index),
                              .name = room.name,
                              .description = room.name,
                              .payout = room.payout,
                              .cost = room.tickets,
                              .neededXp = m_context.levels.xpToReach(room.level),
                              .available = level >= room.level || goods.contains(room.itemKey()),
                              .buyPrice = room.storePrice});
    }
    tell(member, data);
}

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
    const auto day = static_cast<std::int64_t>(now().count() / SECONDS_PER_DAY);
    const auto& grant = m_context.rules().daily;
    if (m_context.wallet.grantDaily(member.player, day, grant))
        tell(member, service::DailyTickets{grant.tickets, 0, grant.gold});
}

void ServiceRoom::onGetGiftMessage(const Member& member, const request::GetGiftMessage&)
{
    tell(member, service::GiftMessage{});
}

void ServiceRoom::onInformSoundState(const Member& member, const request::InformSoundState&)
{
    const auto state = m_context.wallet.state(member.player);
    tell(member, service::MusicChange{state.music});
    tell(member, service::SoundsChange{state.sounds});
}

void ServiceRoom::onToggleMusic(const Member& member, const request::ToggleMusic&)
{
    tell(member, service::MusicChange{m_context.wallet.toggle(member.player, Wallet::Switch::Music)});
}

void ServiceRoom::onToggleSound(const Member& member, const request::ToggleSound&)
{
    tell(member, service::SoundsChange{m_context.wallet.toggle(member.player, Wallet::Switch::Sounds)});
}

void ServiceRoom::onStoreVisited(const Member& member, const request::StoreVisited&)
{
    m_context.wallet.setStoreVisited(member.player);
}

void ServiceRoom::onSetTutorialStep(const Member& member, const request::SetTutorialStep& step)
{
    if (step.mask >= 0 && step.mask <= TUTORIAL_BITS)
        m_context.wallet.setTutorial(member.player, step.mask);
}

void ServiceRoom::onCheckBuyRoom(const Member& member, const request::CheckBuyRoom& request)
{
    const LobbyRoom* room = m_context.catalogue().room(request.room);
    if (!room)
        return;
    m_context.wallet.applyPurchases(member.player, m_context.catalogue(), isAnything);
    // The client knows no refusal: a room that is not paid for stays locked without a word.
    if (m_context.wallet.owns(member.player, room->itemKey()))
        tell(member, service::BuyRoom{room->index, m_context.wallet.state(member.player).gold});
}

void ServiceRoom::onCheckVersion(const Member& member, const request::CheckVersion&)
{
    if (isOutdated(member))
        tell(member, service::DeprecatedClientVersion{});
}

void ServiceRoom::onGetStoreTutorialStep(const Member& member, const request::GetStoreTutorialStep&)
{
    // Until the shop has been seen the tour begins again on every trip home; after that it is done.
    tell(member, service::StoreTutorialStep{m_context.wallet.state(member.player).storeVisited ? STORE_TOUR_DONE : 0});
}

void ServiceRoom::onBuyBasicPalette(const Member& member, const request::BuyBasicPalette&)
{
    const auto sets = m_context.catalogue().products(ProductType::COLOR);
    m_context.wallet.grant(member.player, sets.front()->key);
    tell(member, service::BasicPaletteGiven{});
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
    tell(member, service::PurchasesApplied{});
}

void ServiceRoom::onGetProducts(const Member& member, const protocol::goods::request::GetProducts& request)
{
    send(member, m_goods.products(member.player, request.productType));
}

void ServiceRoom::onGetColors(const Member& member, const protocol::goods::request::GetColors&)
{
    send(member, m_goods.colors(member.player));
}

void ServiceRoom::onBuy(const Member& member, const protocol::goods::request::Buy& request)
{
    send(member, m_goods.buy(member.player, request.itemKey));
}

} // namespace server
