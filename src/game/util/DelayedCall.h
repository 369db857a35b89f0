#pragma once

#include "runtime/core/Timer.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"

namespace game {

/// Calls back once after a delay counted on the frame loop, in seconds or in frames, unless it is destroyed first.
class DelayedCall : public runtime::Object, public vantorix::IAnimatedObject {
public:
    /// Counting starts at once; the call lives until it has called back or is destroyed, held or not.
    static std::shared_ptr<DelayedCall> create(double time, vantorix::DoneCallback callback, bool useFrames = false);

    /// After it, the callback never runs; safe at any time.
    void destroy();
    void onFrame(double elapsed) override;

private:
    struct Token {};

public:
    DelayedCall(Token, double time, vantorix::DoneCallback callback, bool useFrames);

private:
    void onTimer();

    double m_time;
    bool m_useFrames;
    vantorix::DoneCallback m_callback;
    bool m_end = false;
    runtime::Timer m_timer;
};

} // namespace game
