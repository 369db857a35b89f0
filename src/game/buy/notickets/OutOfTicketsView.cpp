/*
 * Translates clicks on the notice's two buttons into the view's own events, which its controller
 * listens to.
 */
#include "game/buy/notickets/OutOfTicketsView.h"

#include "vantorix/ui/components/UIContainer.h"

namespace game {

void OutOfTicketsView::initialize(std::shared_ptr<runtime::Container> container)
{
    // The base class takes the container first, because uiContainer() is used right after it.
    Popup::initialize(std::move(container));
    uiContainer()->onClick("close_btn", this, [this] { dispatch(CLOSE); });
    uiContainer()->onClick("addTickets_btn", this, [this] { dispatch(ADD_TICKETS); });
}

} // namespace game
