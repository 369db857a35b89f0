#pragma once

#include "runtime/geometry/Geometry.h"

#include <optional>

namespace game {

class Friend;
class RoomTooltipController;

/// What the owner of the room tooltip supplies.
class RoomToolTipDelegate {
public:
    virtual ~RoomToolTipDelegate() = default;

    /// The point, in layer space, above which the tooltip stands; none when the friend's row is out of view.
    virtual std::optional<runtime::Point> toolTipPositionForFriend(RoomTooltipController& tooltip,
                                                                   const Friend& friendRecord) = 0;
    virtual void joinRoomButtonPressed(RoomTooltipController& tooltip) = 0;
};

} // namespace game
