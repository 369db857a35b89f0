/*
 * Wires the listed buttons of a tour step's popup to dispatch that step's one event, and starts
 * the arrow clip if the step is animated.
 */
#include "game/menus/storetutorial/StoreTutorialViews.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void StoreTutorialView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    for (const auto button : m_buttons)
        popup.onClick(button, this, [this] { dispatch(m_event); });
    if (m_animated)
        popup.child<vantorix::UIMovie>("arrow")->play();
}

} // namespace game
