/*
 * Shows the seconds to the next match, the player's gold and tickets and a set of player slots,
 * and turns clicks on its two buttons into events for its listeners. The clock is kept as whole
 * seconds and written out after each change, whereas setData writes its values to the widgets and
 * keeps none. Both need initialize to have run.
 */
#include "game/gameplay/indications/waiting/WaitingGameView.h"

#include "game/gameplay/players/Player.h"

#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

void WaitingGameView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    // The name "timer" implies no kind, so the label's interface is named.
    m_timer = widget.child<vantorix::UILabel>("timer");
    widget.onClick("gold.addgold_Btn", this, [this] { dispatch(ADD_GOLD); });
    widget.onClick("tickets.addtickets_Btn", this, [this] { dispatch(ADD_TICKETS); });
}

void WaitingGameView::destroy()
{
    m_timer = nullptr;
    Popup::destroy();
}

void WaitingGameView::setTime(double seconds)
{
    // Fractions are cut off, and negative, infinite or NaN times become 0: 12.9 gives 12 and -5
    // gives 0.
    const double whole = std::trunc(std::isfinite(seconds) ? std::max(seconds, 0.0) : 0);
    // Capped while still a double, because the cast is undefined beyond the 32-bit range.
    m_clockValue = static_cast<std::int32_t>(std::min<double>(whole, INT32_MAX));
    showClock();
}

void WaitingGameView::subtractSecond()
{
    // Stops at 1, so the label keeps saying "1 seconds" until the popup goes.
    if (m_clockValue > 1)
        --m_clockValue;
    showClock();
}

void WaitingGameView::setData(int gold, int tickets, const std::vector<std::shared_ptr<Player>>& players)
{
    auto& widget = *uiContainer();
    widget.child<vantorix::UILabel>("gold.addgoldLabel")->setText(vantorix::DecimalFormat("###,###,###").format(gold));
    widget.child<vantorix::UILabel>("tickets.addticketsLabel")->setText(std::to_string(tickets));
    for (int slot = 0; slot < SLOTS; ++slot) {
        // The symbol numbers its slots from 01 with two digits: index 0 is users.slot01 and index
        // 9 is users.slot10.
        auto cell = widget.child<vantorix::UIContainer>(fmt::format("users.slot{:02}", slot + 1));
        // Hidden slots are skipped before the list is read, as it has no entry for them: three
        // players leave slots 04 to 10 hidden.
        const bool filled = slot < static_cast<int>(players.size());
        cell->setVisible(filled);
        if (!filled)
            continue;
        const Player& player = *players[static_cast<std::size_t>(slot)];
        cell->child<vantorix::UILabel>("nameLabel")->setText(player.name());
        if (!player.imageURL().empty())
            cell->child<vantorix::UIImageHolder>("userImageHolder")->loadImageFromURL(nullptr, player.imageURL(), true);
    }
}

void WaitingGameView::showClock()
{
    m_timer->setText(std::to_string(m_clockValue) + " seconds");
}

} // namespace game
