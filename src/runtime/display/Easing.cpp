/*
 * Turns a share of time into a share of change, along curves that reach exactly 1 at the end.
 */
#include "runtime/display/Easing.h"

namespace runtime {
namespace {

/// A fall and three ever smaller hops.
double bounce(double time)
{
    const double t = time * 2.75;
    const auto arc = [t](double middle, double top) { return (t - middle) * (t - middle) + top; };
    // Neighbouring arcs meet at 1: where t is 2, they give 0.25 + 0.75 and 0.0625 + 0.9375.
    if (t < 1)
        return arc(0, 0);
    if (t < 2)
        return arc(1.5, 0.75);
    return t < 2.5 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

} // namespace

double ease(Easing easing, double time)
{
    // This also ends `Hold`, which gives 0 at any earlier time.
    if (time >= 1)
        return 1;
    const double left = 1 - time;
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::Hold:
        return 0;
    case Easing::In:
        return time * time;
    case Easing::Out:
        return 1 - left * left;
    case Easing::InOut:
        return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
    case Easing::Back:
        // Halfway this is 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the goal.
        return 1 - left * left * (2.7 * left - 1.7);
    case Easing::Bounce:
        return bounce(time);
    }
    return time;
}

} // namespace runtime
