#pragma once

#include "game/gameplay/indications/AdviceController.h"

namespace game {

/// The advice on who guessed the last word and who draws next.
class NextDrawingAdviceController : public AdviceController {};

} // namespace game
