#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

/// The drawer's advice: the word to draw, and that spelling it is cheating.
class DrawingAdviceController : public IndicationController {};

} // namespace game
