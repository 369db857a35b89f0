#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of a clean, even disc.
class PenStroke : public TexturedStroke {
public:
    PenStroke(runtime::Point begin, runtime::Point end);

    static const Textures& textures();
};

} // namespace game
