/*
 * Turns clicks on the popup's two buttons into LOGIN_AS_FACEBOOK and LOGIN_AS_GUEST events,
 * leaving the sign-in itself to the listener.
 */
#include "game/menus/ioslogin/IOSLoginView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void IOSLoginView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("signInBtn", this, &IOSLoginView::onSignIn);
    uiContainer()->onClick("notNow_btn", this, &IOSLoginView::onNotNow);
}

} // namespace game
