#include "game/util/DelayedCall.h"

#include "vantorix/util/ProcessManager.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

/// The calls that wait, each until it has called back or is destroyed; those still waiting when the program ends go
/// with it.
std::vector<std::shared_ptr<DelayedCall>>& waiting()
{
    static std::vector<std::shared_ptr<DelayedCall>> calls;
    return calls;
}

} // namespace

std::shared_ptr<DelayedCall> DelayedCall::create(double time, vantorix::DoneCallback callback, bool useFrames)
{
    auto call = std::make_shared<DelayedCall>(Token{}, time, std::move(callback), useFrames);
    waiting().push_back(call);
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
    auto& calls = waiting();
    if (const auto found = std::ranges::find(calls, this, &std::shared_ptr<DelayedCall>::get); found != calls.end()) {
        // Let go only once nothing of this call is touched any more.
        const auto self = std::move(*found);
        calls.erase(found);
    }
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
    const auto keep = std::static_pointer_cast<DelayedCall>(shared_from_this());
    runtime::callOnce(m_callback);
    destroy();
}

} // namespace game
