/*
 * Turns a press on the popup's "gobackBtn_large" button into the GOHOME event, on which
 * FullRoomController closes the popup and leaves.
 */
#include "game/gameplay/indications/fullroom/FullRoomView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void FullRoomView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    uiContainer()
        ->child<vantorix::UIComponent>("gobackBtn_large")
        ->addListener(runtime::PointerEvent::PRESS, this, [this] { dispatch(GOHOME); });
}

} // namespace game
