#include "game/menus/weekly/ProgressView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void ProgressView::initialize(vantorix::UIContainer& menu)
{
    if (auto bar = menu.optionalChild<vantorix::UIContainer>("friends.days"))
        View::initialize(std::move(bar));
}

} // namespace game
