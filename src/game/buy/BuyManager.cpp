#include "game/buy/BuyManager.h"

#include "game/AssetManager.h"
#include "game/buy/BuyPopupController.h"
#include "game/buy/PackOfferView.h"
#include "game/menus/MenusManager.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/pay/PayManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

constexpr auto OUT_OF_GOLD = "outofGold";
constexpr auto MORE_GOLD = "moreGold";
constexpr auto OUT_OF_TICKETS = "outOfTickets";
constexpr auto MORE_TICKETS = "moreTickets";

std::shared_ptr<Popup> plainPopup()
{
    return std::make_shared<Popup>();
}

std::string picture()
{
    return vantorix::contentURL("/facebook/buy/goldShare.jpg");
}

} // namespace

BuyManager::BuyManager() = default;

BuyManager::~BuyManager() = default;

void BuyManager::setContentAssets(std::shared_ptr<vantorix::ContentAsset> uiBundle,
                                  std::shared_ptr<vantorix::ContentAsset> inGameBundle)
{
    m_uiBundle = std::move(uiBundle);
    m_inGameBundle = std::move(inGameBundle);
}

void BuyManager::initialize(std::shared_ptr<vantorix::Room> serviceRoom)
{
    destroy();
    initRoom(std::move(serviceRoom));
    const auto* assets = AssetManager::instance();
    auto ticketsBundle = assets ? assets->getAsset(AssetManager::TICKETS) : nullptr;
    if (!ticketsBundle)
        ticketsBundle = m_uiBundle;

    m_noGold = std::make_shared<BuyPopupController>(
        BuyPopupController::Placement{OUT_OF_GOLD, "popup.layer.7", true, true}, plainPopup, [this](Popup& popup) {
            // The notice's buttons act as the pointer goes down on them.
            auto& notice = *popup.uiContainer();
            notice.child<vantorix::UIButton>("addGoldBtn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
                m_noGold->close();
                openAddGoldPopup();
            });
            notice.child<vantorix::UIButton>("close_btn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
                m_noGold->close();
            });
        });
    m_addGold = std::make_shared<BuyPopupController>(
        BuyPopupController::Placement{MORE_GOLD, "popup.layer.6", true, true},
        [] {
            return std::make_shared<PackOfferView>(PackOfferView::GOLD_PACKS, "buyGold_btn",
                                                   PackOfferView::Buttons::ON_PRESS);
        },
        [this](Popup& popup) {
            auto& offer = static_cast<PackOfferView&>(popup);
            offer.addListener(PackOfferView::BUY, this, [this, &offer] {
                if (const int amount = offer.selectedAmount(); amount > 0)
                    buyGold(amount);
            });
            offer.addListener(PackOfferView::CLOSE, this, [this] { m_addGold->close(); });
        });
    m_outOfTickets = std::make_shared<BuyPopupController>(
        BuyPopupController::Placement{OUT_OF_TICKETS, "popup", false, false}, plainPopup, [this](Popup& popup) {
            popup.uiContainer()->onClick("close_btn", this, [this] { m_outOfTickets->close(); });
            popup.uiContainer()->onClick("addTickets_btn", this, [this] {
                m_outOfTickets->close();
                addTicketsHandler();
            });
        });
    m_addTickets = std::make_shared<BuyPopupController>(
        BuyPopupController::Placement{MORE_TICKETS, "popup.layer.6", true, false},
        [] {
            return std::make_shared<PackOfferView>(PackOfferView::TICKET_PACKS, "buyTickets_btn",
                                                   PackOfferView::Buttons::ON_CLICK);
        },
        [this](Popup& popup) {
            auto& offer = static_cast<PackOfferView&>(popup);
            offer.addListener(PackOfferView::BUY, this, [this, &offer] {
                const int combo = offer.selectedCombo();
                const int amount = offer.selectedAmount();
                if (combo < 0)
                    return;
                m_addTickets->close();
                buyTickets(combo, amount);
            });
            offer.addListener(PackOfferView::CLOSE, this, [this] { m_addTickets->close(); });
        });
    m_noGold->setAsset(m_uiBundle);
    m_addGold->setAsset(m_uiBundle);
    m_outOfTickets->setAsset(ticketsBundle);
    m_addTickets->setAsset(ticketsBundle);

    addMessageHandler("getUserData", this, &BuyManager::onUserData);
    addMessageHandler("noMoney", this, [this] { outOfGoldHandler(); });
    addMessageHandler("noenoughtickets", this, [this] { openOutOfTicketsPopup(); });
}

void BuyManager::destroy()
{
    for (auto* controller : {&m_noGold, &m_addGold, &m_outOfTickets, &m_addTickets})
        if (const auto held = std::exchange(*controller, nullptr))
            held->destroy();
    RoomBaseController::destroy();
}

void BuyManager::onUserData(const vantorix::MultiplayerMessage& message)
{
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
                                       if (m_addGold)
                                           m_addGold->close();
                                       send("getUserData");
                                   }),
                    runtime::bound(this, [this] {
                        vantorix::services().getLogger().error(this, "onBuyErrorHandler", "error on buy gold");
                        if (m_addGold)
                            m_addGold->close();
                    }));
}

void BuyManager::buyTickets(int combo, int amount)
{
    const auto payManager = vantorix::services().getPayManager();
    if (!payManager)
        return;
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
