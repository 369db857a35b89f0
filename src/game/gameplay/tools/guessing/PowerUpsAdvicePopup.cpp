/*
 * Turns a press on "closeBtn" into a `CLOSE` event; the popup stays open until a listener removes
 * it.
 */
#include "game/gameplay/tools/guessing/PowerUpsAdvicePopup.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void PowerUpsAdvicePopup::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    uiContainer()->onClick("closeBtn", this, [this] { dispatch(CLOSE); });
}

} // namespace game
