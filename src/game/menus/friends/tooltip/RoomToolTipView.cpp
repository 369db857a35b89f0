/*
 * Wraps the tooltip clip: places and shows it on request, and passes its join button and pointer
 * rolls on as events of this view.
 */
#include "game/menus/friends/tooltip/RoomToolTipView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void RoomToolTipView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& tooltip = *uiContainer();
    tooltip.onClick("joinBtn", this, [this] { dispatch(JOIN_ROOM); });
    relay(tooltip, runtime::PointerEvent::ROLL_OUT);
    relay(tooltip, runtime::PointerEvent::ROLL_OVER);
    hide();
}

void RoomToolTipView::show(const std::string& /*name*/, const std::string& description, runtime::Point position)
{
    uiContainer()->child<vantorix::UILabel>("roomTitle2_label")->setText(description);
    // Text and place are set before the clip turns visible, so the previous tooltip is not seen at
    // the new spot.
    setPosition(position);
    setVisible(true);
}

void RoomToolTipView::hide()
{
    setVisible(false);
}

} // namespace game
