#pragma once

#include "game/gameplay/indications/ITimerView.h"
#include "game/layout/Popup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vantorix {
class UILabel;
}

namespace game {

class Player;

/// The countdown to the next match, with the player's gold and tickets and the other players in the room.
class WaitingGameView : public Popup, public ITimerView {
public:
    static constexpr auto ADD_GOLD = "addgold";
    static constexpr auto ADD_TICKETS = "addtickets";
    static constexpr int SLOTS = 10;

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    double time() const override { return m_clockValue; }
    /// Never below 0.
    void setTime(double seconds) override;
    void subtractSecond() override;
    /// The first ten players fill the slots; the rest are not shown.
    void setData(int gold, int tickets, const std::vector<std::shared_ptr<Player>>& players);

private:
    void showClock();

    std::shared_ptr<vantorix::UILabel> m_timer;
    std::int32_t m_clockValue = 0;
};

} // namespace game
