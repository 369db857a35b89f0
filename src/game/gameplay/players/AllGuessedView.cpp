/*
 * Starts the congratulation movie from frame 1 as soon as the popup is initialized; it needs no
 * further data.
 */
#include "game/gameplay/players/AllGuessedView.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void AllGuessedView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->child<vantorix::UIMovie>("congratsAllGuessedWord")->gotoAndPlay(1);
}

} // namespace game
