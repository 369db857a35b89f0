#pragma once

#include "game/mvc/View.h"

#include <string>

namespace game {

/// The tooltip ("joinTooltip"): the room a friend plays in and the way into the friend's match. The pointer rolling
/// onto it and off it is told as its own events.
class RoomToolTipView : public View {
public:
    static constexpr std::string_view JOIN_ROOM = "joinRoom";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// The name is not shown.
    void show(const std::string& name, const std::string& description, runtime::Point position);
    void hide();
};

} // namespace game
