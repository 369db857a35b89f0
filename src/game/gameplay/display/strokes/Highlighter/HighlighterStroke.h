#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of a broad see-through wash.
class HighlighterStroke : public TexturedStroke {
public:
    HighlighterStroke(runtime::Point begin, runtime::Point end);

    /// Made at the first piece of the kind and kept for the program's life.
    static const Textures& textures();

protected:
    const Textures& getTextures() const override { return textures(); }
};

} // namespace game
