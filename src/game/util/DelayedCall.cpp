#include "game/util/DelayedCall.h"

#include "vantorix/util/ProcessManager.h"

namespace game {

std::shared_ptr<DelayedCall> DelayedCall::create(double time, vantorix::DoneCallback callback, bool useFrames)
{
    auto call = std::make_shared<DelayedCall>(Token{}, time, std::move(callback), useFrames);
    call->m_self = call;
    vantorix::ProcessManager::i().addAnimatedObject(call.get());
    return call;
}

DelayedCall::DelayedCall(Token, double time, vantorix::DoneCallback callback, bool useFrames)
    : m_time(time), m_useFrames(useFrames), m_callback(std::move(callback))
{
}

void DelayedCall::destroy()
{
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    m_timer.stop();
    m_callback = nullptr;
    m_self = nullptr;
}

void DelayedCall::onFrame(double elapsed)
{
    if (m_end)
        return;
    m_time -= m_useFrames ? 1 : elapsed;
    if (m_time > 0)
        return;
    m_end = true;
    // The callback runs outside the frame loop's round, so that it may add objects to the loop.
    m_timer.once(1, this, &DelayedCall::onTimer);
}

void DelayedCall::onTimer()
{
    const auto keep = m_self;
    runtime::callOnce(m_callback);
    destroy();
}

} // namespace game
