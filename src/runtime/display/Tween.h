#pragma once

#include "runtime/core/Timer.h"
#include "runtime/display/Easing.h"

#include <vector>

namespace runtime {

/// Moves numbers of one object to new values over time. It runs on a timer, outside the frame event, and ends with its
/// target.
///
/// `Tween::on(row, 0.5).to(&Node::y, &Node::setY, 120).then(bound(this, &Players::onSorted))`
class Tween : public Object {
public:
    /// A tween under construction; it is already running.
    template <class Target>
    struct Of {
        Target& target;
        Tween& tween;

        template <class Getter, class Setter>
        Of to(Getter get, Setter set, double end) const
        {
            const double begin = std::invoke(get, target);
            tween.m_steps.push_back([&target = target, set, begin, end](double share) {
                std::invoke(set, target, share == 1 ? end : begin + (end - begin) * share);
            });
            return *this;
        }
        /// Quadratic ease-out, unless this says otherwise.
        Of eased(Easing easing) const
        {
            tween.m_easing = easing;
            return *this;
        }
        Of then(std::function<void()> completion) const
        {
            tween.m_completion = std::move(completion);
            return *this;
        }
        operator Weak<Tween>() const { return &tween; }
    };

    template <class Target>
    static Of<Target> on(Target& target, double seconds)
    {
        return {target, start(target, seconds)};
    }

    /// A tween that moves nothing, so that `cancelAll` and `cancelAllOf` reach it too.
    static Weak<Tween> delayedCall(const Object& owner, double seconds, std::function<void()> call);

    /// Values stay where they are, and the completion does not run.
    void cancel();
    static void cancelAllOf(const Object& target);
    static void cancelAll();

private:
    static Tween& start(const Object& target, double seconds);
    void step();

    Lifetime m_target;
    Milliseconds m_begin = 0;
    double m_duration = 0;
    Easing m_easing = Easing::Out;
    std::vector<std::function<void(double)>> m_steps;
    std::function<void()> m_completion;
    Timer m_timer;
};

} // namespace runtime
