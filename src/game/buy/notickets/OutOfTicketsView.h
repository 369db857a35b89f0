#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The notice that the player's tickets do not cover what was asked, with a way to the add-tickets offer.
class OutOfTicketsView : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view ADD_TICKETS = "addtickets";

    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
