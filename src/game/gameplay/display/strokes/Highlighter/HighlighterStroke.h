#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of a broad see-through wash.
class HighlighterStroke : public TexturedStroke {
public:
    HighlighterStroke(runtime::Point begin, runtime::Point end);

    static const Textures& textures();
};

} // namespace game
