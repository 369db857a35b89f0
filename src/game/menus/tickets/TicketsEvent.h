#pragma once

#include "runtime/core/Event.h"

namespace game {

/// A screen learnt the player's new ticket count: the whole balance, not a difference.
class TicketsEvent : public runtime::Event {
public:
    static constexpr std::string_view UPDATE_TICKETS = "updatetickets";

    TicketsEvent(std::string_view type, int amount) : Event(type), m_amount(amount) {}

    int amount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

private:
    int m_amount;
};

} // namespace game
