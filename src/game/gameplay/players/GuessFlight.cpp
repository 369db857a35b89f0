#include "game/gameplay/players/GuessFlight.h"

#include "runtime/display/Node.h"
#include "runtime/display/Tween.h"

namespace game {

namespace {

/// The position that puts the node's middle on a point given in the stage's space: our symbols keep their origin at
/// their top left, so the middle of what flies is what lands.
runtime::Point positionReaching(const runtime::Node& node, runtime::Point target)
{
    const auto bounds = node.boundsIn(node);
    const auto global = node.localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    return {node.x() + target.x - global.x, node.y() + target.y - global.y};
}

} // namespace

void flyMiddleTo(runtime::Node& node, runtime::Point target, double seconds, runtime::Weak<runtime::Tween>* flight,
                 std::function<void()> then)
{
    const auto end = positionReaching(node, target);
    auto tween = runtime::Tween::on(node, seconds)
                     .to(&runtime::Node::x, &runtime::Node::setX, end.x)
                     .to(&runtime::Node::y, &runtime::Node::setY, end.y);
    if (then)
        tween.then(std::move(then));
    if (flight)
        *flight = tween;
}

} // namespace game
