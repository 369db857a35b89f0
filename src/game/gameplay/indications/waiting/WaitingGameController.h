#pragma once

#include "game/gameplay/indications/IndicationController.h"
#include "runtime/core/Timer.h"

namespace game {

class WaitingGameView;

/// Counts down to the next match in the same room, and offers more gold and tickets meanwhile.
class WaitingGameController : public IndicationController {
public:
    static constexpr runtime::Milliseconds TICK = 1000;

    /// Takes the popup's symbol from the asset manager's "NewMatchStart" bundle.
    void initialize(std::shared_ptr<vantorix::Room> room);
    using IndicationController::initialize;
    void destroy() override;

    /// The seconds left, or -1 without a popup.
    double time() const;
    bool isCounting() const { return m_timer.running(); }

private:
    void addHandlers() override;
    void onWaiting(const vantorix::MultiplayerMessage& message);
    void onTick();
    void onAddGold();
    void onAddTickets();
    void remove();

    std::shared_ptr<WaitingGameView> m_indicationsView;
    runtime::Timer m_timer;
};

} // namespace game
