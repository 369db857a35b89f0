#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

namespace game {

class WaitingGameView;

/// Counts down to the next match in the same room, and offers more gold and tickets meanwhile.
class WaitingGameController : public RoomBaseController {
public:
    static constexpr runtime::Milliseconds TICK = 1000;

    /// Takes the popup's symbol from the asset manager's "NewMatchStart" bundle.
    void initialize(std::shared_ptr<vantorix::Room> room);
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

    /// The seconds left, or -1 without a popup.
    double time() const;
    bool isCounting() const { return m_timer.running(); }

private:
    void onWaiting(const vantorix::MultiplayerMessage& message);
    void onTick();
    void onAddGold();
    void onAddTickets();
    void remove();

    std::shared_ptr<WaitingGameView> m_indicationsView;
    runtime::Timer m_timer;
    runtime::Weak<IndicationsDelegate> m_delegate;
};

} // namespace game
