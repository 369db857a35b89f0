/*
 * Leads the player through the store in steps, each with its own popup in m_popups, indexed by
 * step. Messages from the room arrive in onStep and onBasicPalette; these and the popups' own
 * events mostly lead to openStep, which closes the earlier step, shows the shop and opens the new
 * one. When the tour has to wait, m_askOnResume remembers it, and resume then asks the room for
 * the step again. initialize registers the message handlers, so it comes before any request.
 */
#include "game/menus/storetutorial/StoreTutorialController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/shop/ShopType.h"
#include "game/menus/storetutorial/StoreTutorialViews.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game {

namespace {

// Indexed by step, so the order has to follow the step constants.
constexpr std::array<std::string_view, StoreTutorialController::TOTAL_STEPS + 1> SYMBOLS{
    "StoreTutorial 01", "StoreTutorial 02", "StoreTutorial 03", "StoreTutorial 04"};

std::shared_ptr<StoreTutorialView> makeView(int step)
{
    switch (step) {
    case StoreTutorialController::STEP_1_VISIT_STORE:
        return std::make_shared<VisitStoreView>();
    case StoreTutorialController::STEP_2_SELECT_COLOR_STORE:
        return std::make_shared<SelectColorStoreView>();
    case StoreTutorialController::STEP_3_BUY_BASIC_PALETTE:
        return std::make_shared<BuyBasicPaletteView>();
    default:
        return std::make_shared<CongratulatePlayerView>();
    }
}

} // namespace

void StoreTutorialController::initialize(std::shared_ptr<vantorix::Room> room)
{
    closeAll();
    m_askOnResume = false;
    initRoom(std::move(room));
    addMessageHandler(GET_STORE_TUTORIAL_STEP, this, &StoreTutorialController::onStep);
    addMessageHandler(BUY_BASIC_PALETTE, this, &StoreTutorialController::onBasicPalette);
}

void StoreTutorialController::handleStoreTutorial()
{
    // Only asks; the answer arrives in onStep.
    send(GET_STORE_TUTORIAL_STEP);
}

void StoreTutorialController::handleSelectColorStore()
{
    openStep(STEP_2_SELECT_COLOR_STORE);
}

void StoreTutorialController::giveWay()
{
    // The search runs before closeAll, since afterwards no step would be found open and resume
    // would have nothing to take up.
    for (int step = 0; step <= TOTAL_STEPS; ++step)
        if (isOpen(step))
            m_askOnResume = true;
    closeAll();
}

void StoreTutorialController::resume()
{
    // The exchange clears the flag as it reads it, so one pause leads to one request at most.
    if (std::exchange(m_askOnResume, false))
        handleStoreTutorial();
}

bool StoreTutorialController::holdsBack()
{
    // Asked whenever a step would open, so a popup swept away unclosed holds nothing back.
    const bool busy = m_busy && m_busy();
    // Being held back counts as a pause, so a caller that gives up here is made good by resume.
    if (busy)
        m_askOnResume = true;
    return busy;
}

void StoreTutorialController::onStep(const vantorix::MultiplayerMessage& message)
{
    const int step = message.getInt(0);
    // A step past the last one means the tour is over. This is tested before holdsBack, so it is
    // reported even while something else is busy.
    if (step > TOTAL_STEPS) {
        dispatch(STORE_TUTORIAL_COMPLETE);
        return;
    }
    if (holdsBack())
        return;
    // The first step bypasses openStep, which would show the shop before the player has followed
    // GO_STORE.
    if (step == STEP_1_VISIT_STORE) {
        if (!isOpen(step))
            open(step);
        return;
    }
    if (step > 0)
        openStep(step);
}

void StoreTutorialController::onBasicPalette()
{
    if (isOpen(STEP_4_CONGRATULATE_PLAYER) || holdsBack())
        return;
    // The palette was just given: the colour list open under the tour still offers it for sale, so it is read anew.
    if (auto* lobby = MenusManager::instance())
        lobby->shopController()->closeList();
    // With the old list closed, showShop inside openStep can open a new one.
    openStep(STEP_4_CONGRATULATE_PLAYER);
}

void StoreTutorialController::openStep(int step)
{
    // isOpen is tested first, so a step already on screen does not set the resume flag.
    if (isOpen(step) || holdsBack())
        return;
    closeAll();
    showShop(step);
    open(step);
}

void StoreTutorialController::showShop(int step)
{
    auto* lobby = MenusManager::instance();
    if (!lobby)
        return;
    const auto& shop = lobby->shopController();
    shop->show();
    // The colour step shows the shop's front only, leaving the choice of category to the player;
    // later steps open the colour list themselves, unless a list is already open.
    if (step >= STEP_3_BUY_BASIC_PALETTE)
        shop->showShop(ShopType::COLOR_SHOP);
}

bool StoreTutorialController::isOpen(int step) const
{
    // The step is the index, so it must lie between 0 and TOTAL_STEPS.
    const auto& popup = m_popups[static_cast<std::size_t>(step)];
    return popup && popup->isOnLayer();
}

void StoreTutorialController::open(int step)
{
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::STORE_TUTORIAL) : nullptr;
    if (!popups || !ui || !bundle)
        return;
    auto& slot = m_popups[static_cast<std::size_t>(step)];
    // A popup swept off its layer can still sit in the slot; it is unhooked and destroyed before
    // its successor takes the place.
    if (slot) {
        slot->removeListeners(this);
        slot->destroy();
    }
    slot = makeView(step);
    slot->initialize(
        ui->factory()->createUIContainer(bundle.get(), std::string(SYMBOLS[static_cast<std::size_t>(step)])));
    switch (step) {
    case STEP_1_VISIT_STORE:
        slot->addListener(VisitStoreView::GO_STORE, this, [this] { openStep(STEP_2_SELECT_COLOR_STORE); });
        break;
    case STEP_2_SELECT_COLOR_STORE:
        slot->addListener(SelectColorStoreView::BUY_COLORS, this, [this] { openStep(STEP_3_BUY_BASIC_PALETTE); });
        break;
    case STEP_3_BUY_BASIC_PALETTE:
        // The button only sends the request. The next step opens once the room's message of the
        // same name reaches onBasicPalette.
        slot->addListener(BuyBasicPaletteView::BUY_BASIC_PALETTE, this, [this] { send(BUY_BASIC_PALETTE); });
        break;
    default:
        // Closing the last step ends the visit too, so the shop goes with it.
        slot->addListener(CongratulatePlayerView::CLOSE, this, [this] {
            closeAll();
            if (auto* lobby = MenusManager::instance())
                lobby->shopController()->hide();
        });
    }
    // Layer 7 puts the step above the shop's front on layer 5 and its product list on layer 6.
    popups->centerPopup(nullptr, slot, PopupLayoutManager::ALIGN_CENTER_CENTER, true, 0, 0, false,
                        PopupLayoutManager::POPUP_LAYER_7);
}

void StoreTutorialController::closeAll()
{
    for (auto& slot : m_popups)
        PopupLayoutManager::close(slot, this);
}

void StoreTutorialController::destroy()
{
    closeAll();
    // Without this, a resume after the teardown would still send a request.
    m_askOnResume = false;
    RoomBaseController::destroy();
}

} // namespace game
