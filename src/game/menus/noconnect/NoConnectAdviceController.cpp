#include "game/menus/noconnect/NoConnectAdviceController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/noconnect/NoConnectAdviceView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

NoConnectAdviceController::~NoConnectAdviceController() = default;

void NoConnectAdviceController::open(bool multisession)
{
    close();
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::UI_ASSETS) : nullptr;
    if (!popups || !ui || !bundle)
        return;
    m_view = popups->createPopup<NoConnectAdviceView>(
        nullptr, ui->factory()->createUIContainer(bundle.get(), std::string(NoConnectAdviceView::SYMBOL)),
        PopupLayoutManager::ALIGN_CENTER_CENTER, true, false, PopupLayoutManager::POPUP_LAYER_7);
    m_view->setIsMultisessionAdvice(multisession);
    m_view->addListener(NoConnectAdviceView::GOTO_MAIN_MENU, this, &NoConnectAdviceController::close);
}

void NoConnectAdviceController::close()
{
    PopupLayoutManager::close(m_view, this);
}

} // namespace game
