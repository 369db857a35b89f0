/*
 * Forwards clicks on the offer's two buttons as LOG_IN and CLOSE events; closing the popup is left
 * to the listener.
 */
#include "game/menus/ioslogin/RequestLoginDialogView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void RequestLoginDialogView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("fbBtn", this, &RequestLoginDialogView::onLogIn);
    uiContainer()->onClick("close_btn", this, &RequestLoginDialogView::onClose);
}

} // namespace game
