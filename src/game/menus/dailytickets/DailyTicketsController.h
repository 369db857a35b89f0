#pragma once

#include "game/mvc/RoomBaseController.h"

namespace game {

class DailyTicketsView;

/// Shows the server's daily grant and, once it has flown to the top bar, asks for the new counts.
class DailyTicketsController : public RoomBaseController {
public:
    /// Dispatched once the grant has flown and its popup is gone.
    static constexpr std::string_view CLOSED = "dailyticketsclosed";

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom);
    /// A "getDailyTickets" reply: tickets at 0, coins at 2. Ignored while a popup is held.
    void openDailyTicketPopup(const vantorix::MultiplayerMessage& reply);
    void destroy() override;
    const std::shared_ptr<DailyTicketsView>& popup() const { return m_popup; }
    /// Whether a popup is held and still lies on its layer.
    bool shown() const;

private:
    void close();

    std::shared_ptr<DailyTicketsView> m_popup;
};

} // namespace game
