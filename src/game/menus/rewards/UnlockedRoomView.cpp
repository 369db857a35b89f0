/*
 * Turns a press on either of the popup's two buttons into a plain event for its listeners, and
 * fills in the unlocked room's name and picture. initialize comes first, since it wires the
 * buttons, and the setters look up children of the popup's container.
 */
#include "game/menus/rewards/UnlockedRoomView.h"

#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

void UnlockedRoomView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    // Both buttons act as the pointer goes down on them.
    popup.child<vantorix::UIButton>("playnowBtn")->addListener(runtime::PointerEvent::PRESS, this, [this] {
        dispatch(PLAYNOW);
    });
    popup.child<vantorix::UIButton>("btmBtn")->addListener(runtime::PointerEvent::PRESS, this,
                                                           [this] { dispatch(CLOSE); });
}

void UnlockedRoomView::setRoomName(const std::string& name)
{
    uiContainer()->child<vantorix::UILabel>("newRoom_label")->setText(name);
}

void UnlockedRoomView::setRoomImage(std::shared_ptr<vantorix::UIContainer> image)
{
    // The picture is held as a member for as long as it is shown; null drops that hold and adds
    // nothing to the holder.
    m_roomImage = std::move(image);
    if (m_roomImage)
        uiContainer()->addChildByPath(*m_roomImage, "imageHolder");
}

} // namespace game
