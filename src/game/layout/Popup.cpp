#include "game/layout/Popup.h"

#include "runtime/display/Container.h"

namespace game {

bool Popup::isOnLayer() const
{
    return display() && display()->parent();
}

} // namespace game
