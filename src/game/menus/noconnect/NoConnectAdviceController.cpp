/*
 * Opens the notice on its popup layer, sets its reason, and closes it again when the player
 * chooses to go back to the main menu.
 */
#include "game/menus/noconnect/NoConnectAdviceController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/noconnect/NoConnectAdviceView.h"

namespace game {

NoConnectAdviceController::~NoConnectAdviceController() = default;

void NoConnectAdviceController::open(bool multisession)
{
    close();
    m_view = challenges::showPopup<NoConnectAdviceView>(
        AssetManager::UI_ASSETS, std::string(NoConnectAdviceView::SYMBOL), PopupLayoutManager::POPUP_LAYER_7);
    // Without a popup there is nothing to set up, and `shown` stays false.
    if (!m_view)
        return;
    m_view->setIsMultisessionAdvice(multisession);
    m_view->addListener(NoConnectAdviceView::GOTO_MAIN_MENU, this, &NoConnectAdviceController::close);
}

void NoConnectAdviceController::close()
{
    PopupLayoutManager::close(m_view, this);
}

} // namespace game
