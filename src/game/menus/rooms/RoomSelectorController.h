#pragma once

#include "game/mvc/RoomBaseController.h"

namespace game {

/// Holds the main menu's rooms carousel as its view, so that the main menu's teardown destroys the carousel too.
class RoomSelectorController : public RoomBaseController {
public:
    /// Nothing to bind: the rooms controller feeds the carousel.
    void initialize(const std::shared_ptr<vantorix::Room>& room);
};

} // namespace game
