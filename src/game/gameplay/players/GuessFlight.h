#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"

#include <functional>

namespace runtime {
class Node;
class Tween;
} // namespace runtime

namespace game {

/// Tweens `node` so that its middle reaches `target`, a point in the stage's space, and then calls `then` when given;
/// `flight`, when given, holds the tween.
void flyMiddleTo(runtime::Node& node, runtime::Point target, double seconds, runtime::Weak<runtime::Tween>* flight,
                 std::function<void()> then);

} // namespace game
