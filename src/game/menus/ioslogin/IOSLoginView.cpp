#include "game/menus/ioslogin/IOSLoginView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void IOSLoginView::initialize(std::shared_ptr<vantorix::UIContainer> container)
{
    Popup::initialize(std::move(container));
    m_uiContainer->onClick("signInBtn", this, &IOSLoginView::onSignIn);
    m_uiContainer->onClick("notNow_btn", this, &IOSLoginView::onNotNow);
}

} // namespace game
