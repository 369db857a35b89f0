/*
 * Names the player that a report was about, and offers two buttons that both dispatch the same
 * CLOSE event, so a listener can't tell them apart. setPlayerName() looks its label up in the
 * container, so initialize() comes first.
 */
#include "game/menus/reporting/ReportProcessedPopup.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void ReportProcessedPopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("close_btn", this, [this] { dispatch(CLOSE); });
    uiContainer()->onClick("continueBtn", this, [this] { dispatch(CLOSE); });
}

void ReportProcessedPopup::setPlayerName(const std::string& name)
{
    uiContainer()->child<vantorix::UILabel>("playerName")->setText(name);
}

} // namespace game
