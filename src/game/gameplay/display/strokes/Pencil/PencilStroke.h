#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of grainy graphite.
class PencilStroke : public TexturedStroke {
public:
    PencilStroke(runtime::Point begin, runtime::Point end);

    static const Textures& textures();
};

} // namespace game
