/*
 * Writes the reached level into two labels and reports clicks as events. Continue and close both
 * dispatch CONTINUE, so the listener treats them alike, while share has its own event. The popup
 * doesn't close itself.
 */
#include "game/menus/rewards/NewLevelView.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void NewLevelView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    popup.onClick("continueBtn", this, [this] { dispatch(CONTINUE); });
    popup.onClick("close_btn", this, [this] { dispatch(CONTINUE); });
    popup.onClick("shareBtn", this, [this] { dispatch(SHARE); });
}

void NewLevelView::setLevel(int level)
{
    uiContainer()
        ->child<vantorix::UILabel>("lvlReached1_label")
        ->setText("You have reached level " + std::to_string(level) + "!");
    uiContainer()->child<vantorix::UILabel>("lvlReached2_label")->setText(std::to_string(level));
}

} // namespace game
