#pragma once

#include "game/buy/BuyPopupController.h"

namespace game {

/// The add-tickets offer: shown once while it lies on the screen; its buy button keeps the chosen pack and asks for
/// its purchase.
class AddTicketsController : public BuyPopupController {
public:
    static constexpr std::string_view BUY_TICKETS = "buyTickets";

    explicit AddTicketsController(std::shared_ptr<vantorix::ContentAsset> ticketsBundle);

    /// The pack of the last buy press; 0 before the first.
    int selectedCombo() const { return m_selectedCombo; }
    int selectedAmount() const { return m_selectedAmount; }

protected:
    std::shared_ptr<Popup> createView() override;

private:
    int m_selectedCombo = 0;
    int m_selectedAmount = 0;
};

} // namespace game
