#pragma once

#include "game/buy/BuyPopupController.h"

namespace game {

/// The out-of-tickets notice: shown once while it lies on the screen; its button asks for the add-tickets offer.
class OutOfTicketsController : public BuyPopupController {
public:
    static constexpr std::string_view ADD_TICKETS = "addtickets";

    explicit OutOfTicketsController(std::shared_ptr<vantorix::ContentAsset> ticketsBundle);

protected:
    std::shared_ptr<Popup> createView() override;
};

} // namespace game
