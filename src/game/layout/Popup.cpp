/*
 * Tells whether a popup is on a layer by checking its content for a parent.
 */
#include "game/layout/Popup.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIContainer.h"

namespace game {

bool Popup::isOnLayer() const
{
    const auto clip = uiContainer() ? uiContainer()->content() : nullptr;
    return clip && clip->parent();
}

} // namespace game
