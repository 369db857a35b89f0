#include "game/menus/ioslogin/RequestLoginDialogView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void RequestLoginDialogView::initialize(std::shared_ptr<vantorix::UIContainer> container)
{
    Popup::initialize(std::move(container));
    m_uiContainer->onClick("fbBtn", this, &RequestLoginDialogView::onLogIn);
    m_uiContainer->onClick("close_btn", this, &RequestLoginDialogView::onClose);
}

} // namespace game
