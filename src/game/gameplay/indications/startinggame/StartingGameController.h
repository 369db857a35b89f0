#pragma once

#include "game/gameplay/indications/IndicationController.h"
#include "runtime/core/Timer.h"

namespace game {

class StartingGameView;

/// Shows who draws next while that player chooses a word, and ticks the match's one-second clock meanwhile.
class StartingGameController : public IndicationController {
public:
    /// Dispatched once a second while the countdown runs, after its seconds went down.
    static constexpr auto CLOCK_TICK = "clockTick";
    static constexpr runtime::Milliseconds TICK = 1000;

    void destroy() override;

    /// The seconds left on the shown countdown, or -1 without one.
    double time() const;
    bool isCounting() const { return m_timer.running(); }

private:
    void addHandlers() override;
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
    runtime::Timer m_timer;
    bool m_readyToStart = false;
};

} // namespace game
