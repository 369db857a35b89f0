#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

/// The advice on who guessed the last word and who draws next.
class NextDrawingAdviceController : public IndicationController {};

} // namespace game
