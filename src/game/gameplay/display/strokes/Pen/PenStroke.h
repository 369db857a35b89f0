#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of a clean, even disc.
class PenStroke : public TexturedStroke {
public:
    PenStroke(runtime::Point begin, runtime::Point end);

    /// Made at the first piece of the kind and kept for the program's life.
    static const Textures& textures();

protected:
    const Textures& getTextures() const override { return textures(); }
};

} // namespace game
