/*
 * Shows two notices, one for a client that must be updated and one for maintenance, and acts on
 * their buttons. Each handler hides the loading view, logs, and returns if its notice is already
 * on a layer or no popup manager exists. Otherwise it closes the earlier popup, builds a new one
 * and listens for its button, which leads to `onUpdate` or `onReload`.
 */
#include "game/menus/maintenance/MaintenanceController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/maintenance/NoticePopup.h"
#include "game/menus/preloader/LoadingViewBase.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/services/Links.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

namespace {

std::shared_ptr<vantorix::UIContainer> symbol(int slot, const std::string& name)
{
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(slot) : nullptr;
    return vantorix::services().getUIManager()->factory()->createUIContainer(bundle.get(), name);
}

void hideLoading()
{
    if (auto* loading = LoadingViewBase::i())
        loading->hide();
}

} // namespace

MaintenanceController::MaintenanceController() = default;

MaintenanceController::~MaintenanceController() = default;

void MaintenanceController::handleDeprecatedClient()
{
    hideLoading();
    vantorix::services().getLogger().print(MenusManager::instance(), "deprecated client");
    auto* popups = PopupLayoutManager::instance();
    // A repeated call must not stack a second notice, but the loading view is hidden even then,
    // since that comes before this test.
    if (updateShown() || !popups)
        return;
    PopupLayoutManager::close(m_updatePopup, this);
    m_updatePopup = popups->createPopup<DeprecatedClientPopup>(
        nullptr, symbol(AssetManager::UI_ASSETS, "updateVersion"), PopupLayoutManager::ALIGN_CENTER_CENTER, false,
        false, PopupLayoutManager::POPUP_LAYER_7);
    m_updatePopup->addListener(DeprecatedClientPopup::UPDATE, this, &MaintenanceController::onUpdate);
}

void MaintenanceController::handleOnMaintenance()
{
    hideLoading();
    vantorix::services().getLogger().print(MenusManager::instance(), "on maintenance");
    auto* popups = PopupLayoutManager::instance();
    if (maintenanceShown() || !popups)
        return;
    PopupLayoutManager::close(m_maintenancePopup, this);
    // Below the popups, so that the notice's overlay covers the bar too.
    if (auto* lobby = MenusManager::instance(); lobby && lobby->topBarView()->uiContainer())
        lobby->topBarView()->moveToLayer(vantorix::UILayers::LAYER_FOREGROUND);
    m_maintenancePopup = popups->createPopup<OnMaintenancePopup>(
        nullptr, symbol(AssetManager::MAINTENANCE_ASSETS, "maintenancePopUp"), PopupLayoutManager::ALIGN_CENTER_CENTER,
        true, false, PopupLayoutManager::POPUP_LAYER_3);
    m_maintenancePopup->addListener(OnMaintenancePopup::RELOAD, this, &MaintenanceController::onReload);
}

bool MaintenanceController::maintenanceShown() const
{
    // The pointer alone does not tell: a popup can still be held after it has left its layer, and
    // then a new one may be built.
    return m_maintenancePopup && m_maintenancePopup->isOnLayer();
}

bool MaintenanceController::updateShown() const
{
    return m_updatePopup && m_updatePopup->isOnLayer();
}

void MaintenanceController::onReload()
{
    // Closed before the callback, so that a reload that meets maintenance again can show the
    // notice anew. Without a callback the button only closes it.
    PopupLayoutManager::close(m_maintenancePopup, this);
    if (m_onReload)
        m_onReload();
}

void MaintenanceController::onUpdate()
{
    const auto* lobby = MenusManager::instance();
    // Only a lobby known not to run on iOS takes the page route; on iOS, or with no lobby, the
    // store page is used instead, and an empty address opens nothing.
    if (lobby && !lobby->isIOS()) {
        // The page forgets what it kept of this version and loads the new one.
        runtime::callHostPage("console.log", "clearData");
        // Comes last because `history.go` with 0 reloads the page.
        runtime::callHostPage("history.go", 0);
        return;
    }
    const auto url = vantorix::services().applicationData()["storePageUrl"].toText();
    if (!url.empty())
        runtime::openLink(url);
}

} // namespace game
