/*
 * Passes a click on the notice's button on as the event that the subclass chose at construction; a
 * layout without the button gets no handler.
 */
#include "game/menus/maintenance/NoticePopup.h"

#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

void NoticePopup::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    if (const auto button = uiContainer() ? uiContainer()->optionalChild<vantorix::UIButton>("reloadBtn") : nullptr)
        button->onClick(this, [this] { dispatch(m_event); });
}

} // namespace game
