/*
 * Shows one of two labels as the reason and reports the button's click as an event.
 */
#include "game/menus/noconnect/NoConnectAdviceView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void NoConnectAdviceView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& notice = *uiContainer();
    notice.child<vantorix::UIComponent>("multisession_label")->setVisible(false);
    notice.child<vantorix::UIComponent>("unlockedRoom_label")->setVisible(false);
    notice.onClick("backMenu_btn", this, [this] { dispatch(GOTO_MAIN_MENU); });
}

void NoConnectAdviceView::setIsMultisessionAdvice(bool multisession)
{
    // Both labels are set on each call, so the two never show together, and calling again with the
    // other value swaps them.
    uiContainer()->child<vantorix::UIComponent>("multisession_label")->setVisible(multisession);
    uiContainer()->child<vantorix::UIComponent>("unlockedRoom_label")->setVisible(!multisession);
}

} // namespace game
