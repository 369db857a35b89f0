/*
 * Supplies an initialize that does nothing with the room it gets.
 */
#include "game/menus/rooms/RoomSelectorController.h"

namespace game {

void RoomSelectorController::initialize(const std::shared_ptr<vantorix::Room>& /*room*/) {}

} // namespace game
