#pragma once

#include "game/gameplay/display/strokes/TexturedStroke.h"

namespace game {

/// A stamp of bristles that leave parallel streaks.
class BrushStroke : public TexturedStroke {
public:
    BrushStroke(runtime::Point begin, runtime::Point end);

    /// Made at the first piece of the kind and kept for the program's life.
    static const Textures& textures();

protected:
    const Textures& getTextures() const override { return textures(); }
};

} // namespace game
