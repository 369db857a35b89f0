#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"
#include "runtime/core/Timer.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class StartingGameView;

/// Shows who draws next while that player chooses a word, and ticks the match's one-second clock meanwhile.
class StartingGameController : public RoomBaseController {
public:
    /// Dispatched once a second while the countdown runs, after its seconds went down.
    static constexpr auto CLOCK_TICK = "clockTick";
    static constexpr runtime::Milliseconds TICK = 1000;

    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

    /// The seconds left on the shown countdown, or -1 without one.
    double time() const;
    bool isCounting() const { return m_timer.running(); }

private:
    void onTurn(const vantorix::MultiplayerMessage& message);
    void onDraw();
    void onRoundStarted();
    void onReset();
    void onSkip();
    void onTick();

    void showPlain(const vantorix::MultiplayerMessage& message);
    void showAfterSkip(const vantorix::MultiplayerMessage& message);
    void fill(StartingGameView& view, const vantorix::MultiplayerMessage& message);
    /// Stops the clock and takes off the popup; a gentle removal leaves the form after a refusal.
    void remove(bool forced);

    std::shared_ptr<StartingGameView> m_indicationsView;
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Timer m_timer;
    runtime::Weak<IndicationsDelegate> m_delegate;
    bool m_readyToStart = false;
};

} // namespace game
