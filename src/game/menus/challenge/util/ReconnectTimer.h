#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"

namespace game {

/// A one-shot watchdog over a room join: "endTimer" 20 seconds after the last `reset`, so that its owner may try
/// again while it still holds no room.
class ReconnectTimer : public runtime::EventDispatcher {
public:
    static constexpr std::string_view END_TIMER = "endTimer";
    static constexpr runtime::Milliseconds WAIT = 20'000;

    /// Restarts the full wait; only one "endTimer" follows.
    void reset();
    void destroyTimer() { m_timer.stop(); }

private:
    runtime::Timer m_timer;
};

} // namespace game
