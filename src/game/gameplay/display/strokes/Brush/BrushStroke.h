#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of bristles that leave parallel streaks.
class BrushStroke : public TexturedStroke {
public:
    BrushStroke(runtime::Point begin, runtime::Point end);

    static const Textures& textures();
};

} // namespace game
