/*
 * Passes a click on the continue button on as the CONTINUE event; closing the popup is left to the
 * listener.
 */
#include "game/menus/reporting/SentReportPopup.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void SentReportPopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("continueBtn", this, [this] { dispatch(CONTINUE); });
}

} // namespace game
