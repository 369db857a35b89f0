/*
 * Opens and closes one popup for a subclass, which supplies the view through createView(), while
 * open() builds its container from the symbol and asset and has the layout manager centre it on
 * the chosen layer.
 */
#include "game/buy/BuyPopupController.h"

#include "game/layout/PopupLayoutManager.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

BuyPopupController::BuyPopupController(Placement placement, std::shared_ptr<vantorix::ContentAsset> asset)
    : m_placement(std::move(placement)), m_asset(std::move(asset))
{
}

void BuyPopupController::open()
{
    if (isOpen() && !m_placement.replaces)
        return;
    // Comes before createView(), so that a replaced popup is taken down before the new one is
    // shown.
    close();
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    if (!popups || !ui)
        return;
    auto popup = createView();
    popup->initialize(ui->factory()->createUIContainer(m_asset.get(), m_placement.symbol));
    m_popup = popup;
    popups->centerPopup(nullptr, popup, PopupLayoutManager::ALIGN_CENTER_CENTER, m_placement.overlay, 0, 0, false,
                        m_placement.layer);
}

void BuyPopupController::close()
{
    PopupLayoutManager::close(m_popup, this);
}

void BuyPopupController::destroy()
{
    // Closes before the base class's destroy(), while the controller is still intact.
    close();
    Controller::destroy();
}

} // namespace game
