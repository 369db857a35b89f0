/*
 * Turns the toggle index into a combo number that counts down: 0 gives 5, 4 gives 1, and no choice
 * gives -1.
 */
#include "game/buy/addtickets/AddTicketsView.h"

namespace game {

int AddTicketsView::selectedCombo() const
{
    const int index = selectedIndex();
    return index < 0 ? -1 : static_cast<int>(PACKS.size()) - index;
}

} // namespace game
