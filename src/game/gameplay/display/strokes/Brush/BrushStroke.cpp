/*
 * Loads the brush textures when the first piece is constructed and shares that one set among later
 * pieces.
 */
#include "game/gameplay/display/strokes/Brush/BrushStroke.h"

namespace game {

BrushStroke::BrushStroke(runtime::Point begin, runtime::Point end) : TexturedStroke(begin, end)
{
    textures();
}

const TexturedStroke::Textures& BrushStroke::textures()
{
    // If loading throws, the static stays unset and the next call tries again.
    static const Textures s_textures = loadTextures("brush");
    return s_textures;
}

} // namespace game
