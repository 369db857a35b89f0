/*
 * Builds the add-tickets offer and links its two events to this controller. A buy press stores the
 * chosen pack here and then announces BUY_TICKETS, leaving the purchase itself to a listener.
 */
#include "game/buy/addtickets/AddTicketsController.h"

#include "game/buy/addtickets/AddTicketsView.h"
#include "game/layout/PopupLayoutManager.h"

namespace game {

AddTicketsController::AddTicketsController(std::shared_ptr<vantorix::ContentAsset> ticketsBundle)
    : BuyPopupController({"moreTickets", std::string(PopupLayoutManager::POPUP_LAYER_6), true, false},
                         std::move(ticketsBundle))
{
}

std::shared_ptr<Popup> AddTicketsController::createView()
{
    auto view = std::make_shared<AddTicketsView>();
    view->addListener(AddTicketsView::CLOSE, this, &AddTicketsController::close);
    view->addListener(AddTicketsView::BUY_TICKETS, this, [this, &offer = *view] {
        // The pack is copied before the popup closes, so a BUY_TICKETS listener can read it from
        // the controller. The first toggle gives combo 5 and amount 160.
        m_selectedCombo = offer.selectedCombo();
        m_selectedAmount = offer.selectedAmount();
        close();
        dispatch(BUY_TICKETS);
    });
    return view;
}

} // namespace game
