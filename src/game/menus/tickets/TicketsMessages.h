#pragma once

#include <string_view>

namespace game {

/// The service room's ticket messages. They travel exactly as spelled, "getDailyTickets" with its capitals too.
struct TicketsMessages {
    /// Asks for the ticket count; the answer of the same type holds it at position 1.
    static constexpr std::string_view GET_PLAYER_TICKETS = "getplayertickets";
    /// Asks whether the tickets suffice to enter a room's match; the server echoes it when they do.
    static constexpr std::string_view VALIDATE_TICKETS_CREDIT = "validateticketscredit";
    /// The player lacks tickets for what was asked.
    static constexpr std::string_view NO_ENOUGH_TICKETS = "noenoughtickets";
    /// Asks for the daily grant.
    static constexpr std::string_view GET_DAILY_TICKETS = "getDailyTickets";
};

} // namespace game
