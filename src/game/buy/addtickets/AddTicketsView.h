#pragma once

#include "game/buy/PackOfferView.h"

namespace game {

/// The offer of five packs of tickets; its buttons want a whole click.
class AddTicketsView : public PackOfferView {
public:
    /// Tickets of the packs, by toggle from the first.
    static constexpr Packs PACKS = {160, 80, 40, 20, 6};
    static constexpr std::string_view BUY_TICKETS = "buytickets";
    static constexpr std::string_view CLOSE = "close";

    AddTicketsView() : PackOfferView({PACKS, "buyTickets_btn", BUY_TICKETS, CLOSE, Buttons::ON_CLICK}) {}

    /// The store's combo number of the chosen pack (5 for the first), or -1 with none.
    int selectedCombo() const;
};

} // namespace game
