/*
 * Connects the popup's continue button to the event its owner listens for: initialize attaches the
 * press listener, destroy detaches it before the base class tears down.
 */
#include "game/gameplay/tools/guessing/WarningSentView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void WarningSentView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()
        ->child<vantorix::UIButton>("continueBtn")
        ->addListener(runtime::PointerEvent::PRESS, this, &WarningSentView::onContinue);
}

void WarningSentView::destroy()
{
    // Both lookups may come back empty, so a view without a container or button goes straight to
    // the base cleanup.
    if (const auto& notice = uiContainer())
        if (const auto button = notice->optionalChild<vantorix::UIButton>("continueBtn"))
            button->removeListener(runtime::PointerEvent::PRESS, this, &WarningSentView::onContinue);
    Popup::destroy();
}

} // namespace game
