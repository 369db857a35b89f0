#include "game/buy/nogold/NoGoldView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void NoGoldView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    // The notice's buttons act as the pointer goes down on them.
    auto& notice = *uiContainer();
    notice.child<vantorix::UIButton>("addGoldBtn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
        dispatch(ADD_GOLD);
    });
    notice.child<vantorix::UIButton>("close_btn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
        dispatch(CLOSE);
    });
}

} // namespace game
