#pragma once

#include "game/gameplay/indications/AdviceController.h"

namespace game {

/// The drawer's advice: the word to draw, and that spelling it is cheating.
class DrawingAdviceController : public AdviceController {};

} // namespace game
