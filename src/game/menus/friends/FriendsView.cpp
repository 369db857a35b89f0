#include "game/menus/friends/FriendsView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void FriendsView::initialize(vantorix::UIContainer& menu)
{
    if (auto panel = menu.optionalChild<vantorix::UIContainer>("friends"))
        View::initialize(std::move(panel));
}

} // namespace game
