/*
 * Turns a click on the popup's close button into CLOSE and leaves the closing to the listener.
 */
#include "game/menus/challenge/DrawChallengeView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void DrawChallengeView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("close_btn", this, [this] { dispatch(CLOSE); });
}

} // namespace game
