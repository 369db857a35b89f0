/*
 * Turns the quit question's three buttons into events and leaves their meaning to the listeners.
 */
#include "game/menus/challenge/guess/ui/ChallengeQuitConfirmPopup.h"

#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void ChallengeQuitConfirmPopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
    popup.onClick("continueBtn", this, [this] { dispatch(CONTINUE); });
    const auto report = popup.child<vantorix::UIButton>("reportPlayer_btn");
    report->onClick(this, [this, button = report.get()] {
        // Disabled before dispatching, so one opening reports once; the handler holds a plain
        // pointer to its own button.
        button->setEnabled(false);
        dispatch(REPORT);
    });
}

} // namespace game
