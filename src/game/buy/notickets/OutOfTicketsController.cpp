/*
 * Builds the out-of-tickets notice and turns its button into an ADD_TICKETS event of the
 * controller. It knows nothing of the add-tickets offer; whoever listens to that event has to open
 * it.
 */
#include "game/buy/notickets/OutOfTicketsController.h"

#include "game/buy/notickets/OutOfTicketsView.h"
#include "game/layout/PopupLayoutManager.h"

namespace game {

OutOfTicketsController::OutOfTicketsController(std::shared_ptr<vantorix::ContentAsset> ticketsBundle)
    : BuyPopupController({"outOfTickets", std::string(PopupLayoutManager::POPUP_LAYER_3), false, false},
                         std::move(ticketsBundle))
{
}

std::shared_ptr<Popup> OutOfTicketsController::createView()
{
    auto view = std::make_shared<OutOfTicketsView>();
    view->addListener(OutOfTicketsView::CLOSE, this, &OutOfTicketsController::close);
    view->addListener(OutOfTicketsView::ADD_TICKETS, this, [this] {
        // The view's event is passed on under the controller's own name only after the notice has
        // been closed.
        close();
        dispatch(ADD_TICKETS);
    });
    return view;
}

} // namespace game
