#pragma once

namespace runtime {

/// How a change is spread over its time. `Hold` keeps the old value to the end; `Back` overshoots; `Bounce` lands.
enum class Easing { Linear, Hold, In, Out, InOut, Back, Bounce };

/// The share of the change that is done when this share of the time, from 0 to 1, has passed.
double ease(Easing easing, double time);

} // namespace runtime
