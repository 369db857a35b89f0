/*
 * Moves tweens along on a repeating timer each: `start` registers one, `step` applies its share of
 * the way, and `cancel` takes it out of `s_running`, the list that owns it meanwhile.
 */
#include "runtime/display/Tween.h"

namespace runtime {
namespace {

constexpr Milliseconds STEP_INTERVAL = 16;

std::vector<std::shared_ptr<Tween>> s_running;

} // namespace

Weak<Tween> Tween::delayedCall(const Object& owner, double seconds, std::function<void()> call)
{
    return on(owner, seconds).then(std::move(call));
}

void Tween::cancel()
{
    // The list may hold the last reference, so this one keeps the tween alive until the erase is
    // over.
    const auto keepAlive = shared_from_this();
    m_timer.stop();
    std::erase(s_running, keepAlive);
}

void Tween::cancelAllOf(const Object& target)
{
    // Walks a copy, because `cancel` erases from `s_running`.
    for (const auto& tween : std::vector(s_running))
        if (tween->m_target.watches(&target))
            tween->cancel();
}

void Tween::cancelAll()
{
    for (const auto& tween : std::vector(s_running))
        tween->cancel();
}

Tween& Tween::start(const Object& target, double seconds)
{
    auto& tween = *s_running.emplace_back(std::make_shared<Tween>());
    tween.m_target = Lifetime(&target);
    tween.m_begin = Scheduler::instance().now();
    tween.m_duration = seconds * 1000;
    tween.m_timer.every(STEP_INTERVAL, &tween, &Tween::step);
    return tween;
}

void Tween::step()
{
    const auto hold = m_target.hold();
    const auto elapsed = static_cast<double>(Scheduler::instance().now() - m_begin);
    // Put as a negation so that a NaN duration ends the tween too; a zero duration finishes before
    // anything is divided by it.
    const bool finished = !(elapsed < m_duration);
    if (!hold || finished)
        cancel();
    if (!hold)
        return;
    for (const auto& apply : m_steps)
        apply(finished ? 1 : ease(m_easing, elapsed / m_duration));
    if (finished)
        callOnce(m_completion);
}

} // namespace runtime
