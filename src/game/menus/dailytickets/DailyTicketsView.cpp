/*
 * Fills two labels with the granted amounts and, on the collect button, flies one ticket and one
 * coin from those labels to the lobby's counters. `initialize` must run first, since it finds the
 * labels that both `setData` and the flight use.
 */
#include "game/menus/dailytickets/DailyTicketsView.h"

#include "game/menus/MenusManager.h"
#include "game/menus/view/TopBarView.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"

namespace game {

namespace {

constexpr double TICKET_SWING = 15;
constexpr double COIN_SWING = 5;

// The label's corner in global coordinates, where its flight starts.
runtime::Point topLeft(const vantorix::UILabel& label)
{
    const auto rectangle = label.globalRectangle();
    return {rectangle.x, rectangle.y};
}

} // namespace

void DailyTicketsView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    m_tickets = popup.child<vantorix::UILabel>("ticketsCounter_label");
    m_coins = popup.child<vantorix::UILabel>("coinsCounter_label");
    // The order matters: `startAnimation` gives its start and end points by position, ticket first
    // and coin second.
    m_flight.add("ticketAnim", TICKET_SWING);
    m_flight.add("coinAnim", COIN_SWING);
    popup.onClick("collectBtn", this, [this] {
        // Listeners hear of the click before the flight begins.
        dispatch(COLLECT);
        startAnimation();
    });
}

void DailyTicketsView::setData(int tickets, int coins)
{
    m_tickets->setText("Tickets +" + std::to_string(tickets));
    m_coins->setText("Coins +" + std::to_string(coins));
}

void DailyTicketsView::startAnimation()
{
    auto* lobby = MenusManager::instance();
    // Both ends stay empty without a lobby, and the flight is started all the same.
    std::optional<runtime::Point> ticketsEnd;
    std::optional<runtime::Point> goldEnd;
    if (lobby) {
        ticketsEnd = lobby->ticketsLabelPosition();
        goldEnd = lobby->goldLabelPosition();
    }
    m_flight.start({{topLeft(*m_tickets), ticketsEnd}, {topLeft(*m_coins), goldEnd}},
                   runtime::bound(this, [this] { dispatch(ANIMATION_END); }));
}

} // namespace game
