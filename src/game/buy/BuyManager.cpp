/*
 * Runs the purchase of gold and tickets from the shortage to the new balance. Messages from the
 * service room open the out-of-gold or out-of-tickets notice, the notices lead on to the offers of
 * packs, and the chosen pack goes to the pay manager. After a successful purchase this class only
 * sends the room a message and changes no balance itself. Between destroy() and the next
 * initialize(), requests for popups and messages to the room do nothing.
 */
#include "game/buy/BuyManager.h"

#include "game/AssetManager.h"
#include "game/buy/addgold/AddGoldController.h"
#include "game/buy/addtickets/AddTicketsController.h"
#include "game/buy/nogold/NoGoldController.h"
#include "game/buy/notickets/OutOfTicketsController.h"
#include "game/menus/MenusManager.h"
#include "game/menus/tickets/TicketsMessages.h"
#include "game/menus/view/TopBarView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/multiplayer/Room.h"
#include "vantorix/pay/PayManager.h"

#include <array>

namespace game {

namespace {

std::string picture()
{
    return vantorix::contentURL("/facebook/buy/goldShare.jpg");
}

} // namespace

BuyManager::BuyManager() = default;

BuyManager::~BuyManager() = default;

// The UI bundle has to be set before initialize(), which passes it to the controllers; a later
// change reaches them only through another initialize().
void BuyManager::setContentAssets(std::shared_ptr<vantorix::ContentAsset> uiBundle,
                                  std::shared_ptr<vantorix::ContentAsset> inGameBundle)
{
    m_uiBundle = std::move(uiBundle);
    m_inGameBundle = std::move(inGameBundle);
}

void BuyManager::initialize(std::shared_ptr<vantorix::Room> serviceRoom)
{
    // Clears the previous set-up first, so a second call with the same room does not leave its
    // handlers registered twice.
    destroy();
    m_serviceRoom = std::move(serviceRoom);
    const auto* assets = AssetManager::instance();
    auto ticketsBundle = assets ? assets->getAsset(AssetManager::TICKETS) : nullptr;
    // Without a tickets bundle from the asset manager, the ticket popups are built from the UI
    // bundle.
    if (!ticketsBundle)
        ticketsBundle = m_uiBundle;
    m_noGold = std::make_shared<NoGoldController>(m_uiBundle, *this);
    m_addGold = std::make_shared<AddGoldController>(m_uiBundle, *this);
    m_outOfTickets = std::make_shared<OutOfTicketsController>(ticketsBundle);
    m_addTickets = std::make_shared<AddTicketsController>(ticketsBundle);
    m_outOfTickets->addListener(OutOfTicketsController::ADD_TICKETS, this, &BuyManager::addTicketsHandler);
    m_addTickets->addListener(AddTicketsController::BUY_TICKETS, this, &BuyManager::buyTickets);

    if (m_serviceRoom) {
        m_serviceRoom->addMessageHandler("getUserData", this, &BuyManager::onUserData);
        m_serviceRoom->addMessageHandler("noMoney", this, &BuyManager::onNoMoney);
        m_serviceRoom->addMessageHandler(TicketsMessages::NO_ENOUGH_TICKETS, this, &BuyManager::onNoEnoughTickets);
    }
}

void BuyManager::destroy()
{
    // The members are emptied before any controller is destroyed, so a call that comes back into
    // this class meanwhile finds null and opens nothing, and a second destroy() has no effect.
    const std::array<std::shared_ptr<BuyPopupController>, 4> controllers{
        std::exchange(m_noGold, nullptr), std::exchange(m_addGold, nullptr), std::exchange(m_outOfTickets, nullptr),
        std::exchange(m_addTickets, nullptr)};
    for (const auto& controller : controllers)
        if (controller) {
            // Goes before destroy(), which closes an open popup, so that no event from the closing
            // reaches this manager.
            controller->removeListeners(this);
            controller->destroy();
        }
    if (const auto room = std::exchange(m_serviceRoom, nullptr)) {
        room->removeMessageHandler("getUserData", this, &BuyManager::onUserData);
        room->removeMessageHandler("noMoney", this, &BuyManager::onNoMoney);
        room->removeMessageHandler(TicketsMessages::NO_ENOUGH_TICKETS, this, &BuyManager::onNoEnoughTickets);
    }
}

void BuyManager::onNoMoney()
{
    outOfGoldHandler();
}

void BuyManager::onNoEnoughTickets()
{
    openOutOfTicketsPopup();
}

// A store callback may arrive after destroy(); its message is then dropped.
void BuyManager::send(std::string_view type) const
{
    if (m_serviceRoom)
        m_serviceRoom->send(type);
}

void BuyManager::closeAddGold()
{
    if (m_addGold)
        m_addGold->close();
}

void BuyManager::onUserData(const vantorix::MultiplayerMessage& message)
{
    // The balance is the message's first value. It is dropped while there is no lobby to show it.
    if (auto* lobby = MenusManager::instance())
        lobby->topBarView()->setInitialGold(message.getInt(0));
}

void BuyManager::openAddGoldPopup()
{
    if (m_addGold)
        m_addGold->open();
}

void BuyManager::addTicketsHandler()
{
    if (m_addTickets)
        m_addTickets->open();
}

void BuyManager::outOfGoldHandler()
{
    if (m_noGold)
        m_noGold->open();
}

void BuyManager::openOutOfTicketsPopup()
{
    if (m_outOfTickets)
        m_outOfTickets->open();
}

// The item is "gold" for every pack and the size travels in the data: 500 gives the amount 500 and
// the title "Gold - 500 coins". Without a pay manager nothing happens and the offer stays open.
void BuyManager::buyGold(int amount)
{
    const auto payManager = vantorix::services().getPayManager();
    if (!payManager)
        return;
    const runtime::Record data{{"amount", amount},
                               {"title", "Gold - " + std::to_string(amount) + " coins"},
                               {"description", "Gold description"},
                               {"imageURL", picture()},
                               {"productURL", picture()}};
    payManager->buy(payManager->createItem("gold", data),
                    runtime::bound(this,
                                   [this] {
                                       vantorix::services().getLogger().info(this, "onBuyHandler", "buy gold success");
                                       closeAddGold();
                                       // Asks for the balance after the purchase; the room's
                                       // message of the same name comes to onUserData(), which
                                       // shows it.
                                       send("getUserData");
                                   }),
                    runtime::bound(this, [this] {
                        vantorix::services().getLogger().error(this, "onBuyErrorHandler", "error on buy gold");
                        closeAddGold();
                    }));
}

void BuyManager::buyTickets()
{
    const auto payManager = vantorix::services().getPayManager();
    if (!payManager || !m_addTickets)
        return;
    // The combo number picks the store item, while the amount appears only in the title: combo 2
    // with 50 tickets gives the item "Tickets_Combo2" and the title "50 Tickets".
    const int combo = m_addTickets->selectedCombo();
    const int amount = m_addTickets->selectedAmount();
    const runtime::Record data{{"title", std::to_string(amount) + " Tickets"},
                               {"description", "Tickets description"},
                               {"imageURL", picture()},
                               {"productURL", picture()}};
    payManager->buy(payManager->createItem("Tickets_Combo" + std::to_string(combo), data),
                    runtime::bound(this, [this] { send("checkPayVaultTickets"); }), runtime::bound(this, [this] {
                        vantorix::services().getLogger().error(this, "onBuyTicketErrorHandler", "error on buy tickets");
                    }));
}

} // namespace game
